/*
 * Describes the host and passes on the links that the system starts the application with.
 * _heldInvoke is set from construction, even without a link, and holds invokes back until the
 * first listener has been served; later ones are emitted directly.
 */
#include "platform/Device.h"

#include <QLocale>
#include <QSysInfo>

DeviceInfo DeviceInfo::ofHost(const QString& manufacturer, QSize screenPixels, double dpi) {
    return {.manufacturer = manufacturer,
            .screenPixels = screenPixels,
            .dpi = dpi,
            .os = QSysInfo::kernelType() + u' ' + QSysInfo::kernelVersion(),
            .runtimeVersion = QString("Qt ") + qVersion(),
            .cpuArchitecture = QSysInfo::currentCpuArchitecture(),
            .supports32Bit = QSysInfo::WordSize == 32,
            .supports64Bit = QSysInfo::WordSize == 64,
            .language = QLocale::system().name().section(u'_', 0, 0)};
}

Device::Device(DeviceInfo info, QStringList launchArguments)
    : _info(std::move(info)), _heldInvoke(std::move(launchArguments)) {}

void Device::invoke(const QStringList& arguments) {
    if (!_heldInvoke)
        emit invoked(arguments);
    else if (!arguments.isEmpty())
        _heldInvoke = arguments;
}

void Device::listenToInvokes(QObject* owner, const InvokeListener& listener) {
    connect(this, &Device::invoked, owner, listener);
    if (!_heldInvoke)
        return;
    // Queued, so that the listener's owner has finished setting itself up.
    const auto handOver = [this] {
        // Emptied before emitting, so that of several queued hand-overs only the first emits. If
        // its owner dies earlier, the link stays for the next listener.
        if (const auto held = std::exchange(_heldInvoke, std::nullopt))
            emit invoked(*held);
    };
    QMetaObject::invokeMethod(owner, handOver, Qt::QueuedConnection);
}
