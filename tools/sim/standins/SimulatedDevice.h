#pragma once

#include "platform/Device.h"

#include <QUrl>

namespace sim {

/// One of the simulator's five devices. It remembers what the client asked of it.
class SimulatedDevice : public Device {
    Q_OBJECT

public:
    /// Throws std::runtime_error for a name that is none of `names()`.
    SimulatedDevice(const QString& name, QStringList launchArguments);

    [[nodiscard]] static QStringList names();

    void openInBrowser(const QUrl& url) override;
    void exit() override;

    QList<QUrl> browsed;
    bool exited = false;

signals:
    void browserAsked(const QUrl& url);
    void exitAsked();
};

} // namespace sim
