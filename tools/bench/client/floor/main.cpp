#include "bench/client/Resident.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <iostream>

/// An empty Qt Quick window. Prints its resident memory as soon as it has drawn a frame.
int main(int argc, char** argv) {
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1136; height: 640; color: 'black'; visible: true }");
    QObject::connect(qobject_cast<QQuickWindow*>(engine.rootObjects().first()), &QQuickWindow::frameSwapped, [] {
        std::cout << bench::residentMiB() << std::endl;
        // Beside the full table's, so that the two can be compared mapping by mapping.
        bench::keepMemoryMap("floor");
        std::_Exit(0);
    });
    return QGuiApplication::exec();
}
