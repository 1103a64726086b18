#include "bench/client/Resident.h"
#include "platform/desktop/SystemAudio.h"

#include <QAudioDevice>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <iostream>

namespace {

constexpr int PATIENCE_MS = 10'000;
/// How often it asks whether its sound is still playing.
constexpr int LISTEN_MS = 10;

[[noreturn]] void fail(const char* why) {
    std::cerr << "The floor " << why << '\n';
    std::_Exit(1);
}

} // namespace

/// An empty Qt Quick window that plays the sound file it is given through the app's audio. It prints "drawn" at its
/// first frame, which is when it plays the sound, and its resident memory once the sound has ended and a frame has
/// been drawn after that.
int main(int argc, char** argv) {
    qputenv("QSG_RENDER_LOOP", "basic");
    const QGuiApplication application(argc, argv);
    const QString sound = QGuiApplication::arguments().value(1);
    if (sound.isEmpty())
        fail("needs a sound to play.");
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 1136; height: 640; color: 'black'; visible: true }");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());

    SystemAudio audio;
    QTimer listening;
    bool drawn = false;
    bool heard = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
        if (heard) {
            std::cout << "played 1\n" << bench::residentMiB() << std::endl;
            // Beside the full table's, so that the two can be compared mapping by mapping.
            bench::keepMemoryMap("floor");
            std::_Exit(0);
        }
        if (std::exchange(drawn, true))
            return;
        std::cout << "drawn" << std::endl;
        // Played as the app plays it, a voice at a time, with the app's check for an output first.
        if (QMediaDevices::defaultAudioOutput().isNull())
            fail("has no audio output to play its sound on.");
        audio.play(sound, 1);
        // A voice plays from the moment it is asked to, while its file is still being read.
        if (const SystemAudio::Voices voices = audio.voices(); voices.made != 1 || voices.playing != 1)
            fail("did not play its sound.");
        listening.callOnTimeout([&] {
            const SystemAudio::Voices voices = audio.voices();
            if (voices.failed > 0)
                fail("could not play its sound.");
            if (voices.playing == 0) {
                listening.stop();
                heard = true;
                window->update();
            }
        });
        listening.start(LISTEN_MS);
    });
    QTimer::singleShot(PATIENCE_MS, [] { fail("did not hear its sound end."); });
    return QGuiApplication::exec();
}
