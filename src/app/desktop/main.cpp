/*
 * Puts the platform's services on the stack, hands them to the client and runs the event loop
 * until the application quits.
 */
#include "app/Main.h"
#include "app/Deployment.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/SystemAudio.h"
#include "platform/desktop/SystemKeyStore.h"

#include <QGuiApplication>
#include <QStandardPaths>

/// The desktop client. Its one optional argument is a launch link.
int main(int argc, char** argv) {
    Main::prepareProcess();
    const QGuiApplication application(argc, argv);
    // The path ends in the organization and application names, which prepareProcess() has set by
    // now.
    const QString storageDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);

    DesktopDevice device(QGuiApplication::arguments().mid(1));
    SystemTime time;
    SystemAudio audio;
    SystemKeyStore keyStore(storageDir);
    NoSocialNetwork socialNetwork;
    const Platform platform{.device = device,
                            .time = time,
                            .audio = audio,
                            .keyStore = keyStore,
                            .socialNetwork = socialNetwork,
                            .applicationDir = QGuiApplication::applicationDirPath(),
                            .storageDir = storageDir};

    // Built last and so destroyed first, while the services it was given still exist.
    Main client(platform, deploymentSettings());
    client.window().show();
    return QGuiApplication::exec();
}
