/*
 * Presents a desktop window as a device, hands links to the system's browser, and refuses social
 * network logins and queries with an error.
 */
#include "platform/desktop/Desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace {
// At this density the longer side is 1136 / 326, about 3.5 inches, which StageMetrics counts as a
// phone.
constexpr QSize WINDOW_PIXELS(1136, 640);
constexpr double WINDOW_DPI = 326;
const QString UNSUPPORTED = "Not available on this device";
} // namespace

DesktopDevice::DesktopDevice(QStringList launchArguments)
    : Device(DeviceInfo::ofHost("Desktop", WINDOW_PIXELS, WINDOW_DPI), std::move(launchArguments)) {}

void DesktopDevice::openInBrowser(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

void DesktopDevice::exit() {
    QCoreApplication::exit();
}

void NoSocialNetwork::logIn(const QStringList&, std::function<void(const LoginResult&)> done) {
    const auto refuse = [done = std::move(done)] { done({.error = UNSUPPORTED}); };
    // Queued, so that the answer comes after this call has returned; it is dropped if this object
    // goes first.
    QMetaObject::invokeMethod(this, refuse, Qt::QueuedConnection);
}

void NoSocialNetwork::graphGet(const QString&, const QVariantMap&, std::function<void(const GraphAnswer&)> done) {
    const auto refuse = [done = std::move(done)] { done({{}, "{errorCode:0, errorMessage:" + UNSUPPORTED + u'}'}); };
    QMetaObject::invokeMethod(this, refuse, Qt::QueuedConnection);
}
