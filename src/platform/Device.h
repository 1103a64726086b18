#pragma once

#include <QObject>
#include <QSize>
#include <QStringList>

#include <functional>
#include <optional>

class QUrl;

/// What the system says about the device.
struct DeviceInfo {
    /// Known on Android only.
    struct Hardware {
        QString manufacturer;
        QString brand;
        QString product;
        QString model;
        QString device;
    };

    /// The runtime's manufacturer text: it contains "Android" or "iOS" on those systems.
    QString manufacturer;
    QSize screenPixels;
    double dpi = 0;
    QString os{};
    QString runtimeVersion{};
    QString cpuArchitecture{};
    bool supports32Bit = false;
    bool supports64Bit = false;
    QString language{};
    std::optional<Hardware> hardware{};

    /// This machine's system, processor and language, with the given maker and screen.
    [[nodiscard]] static DeviceInfo ofHost(const QString& manufacturer, QSize screenPixels, double dpi);
};

/// The device and the application's life cycle on it.
class Device : public QObject {
    Q_OBJECT

public:
    using InvokeListener = std::function<void(const QStringList& arguments)>;

    /// `launchArguments` holds the link that started the application, if one did.
    explicit Device(DeviceInfo info, QStringList launchArguments = {});

    [[nodiscard]] const DeviceInfo& info() const { return _info; }
    [[nodiscard]] bool isAndroid() const { return _info.manufacturer.contains("Android"); }
    [[nodiscard]] bool isIOS() const { return _info.manufacturer.contains("iOS"); }
    [[nodiscard]] bool isMobile() const { return isAndroid() || isIOS(); }
    /// Whether the device has a system back key, whose untaken press leaves the app.
    [[nodiscard]] bool hasBackKey() const { return isAndroid(); }

    virtual void keepAwake() {}
    /// Lets our sounds mix with other applications' audio.
    virtual void useAmbientAudio() {}
    virtual void openInBrowser(const QUrl& url) = 0;
    virtual void exit() = 0;

    /// The system started or woke the application, with a link or without.
    void invoke(const QStringList& arguments);
    /// The launch's own invoke event comes long before anyone listens, so the first listener is handed it too.
    void listenToInvokes(QObject* owner, const InvokeListener& listener);

signals:
    void activated();
    void deactivated();
    void invoked(const QStringList& arguments);

private:
    DeviceInfo _info;
    std::optional<QStringList> _heldInvoke;
};
