#pragma once

#include "sim/Simulator.h"
#include "sim/standins/SilentAudio.h"
#include "sim/standins/SteppedTime.h"

#include <QJsonObject>

#include <functional>

class QAnimationDriver;
class QPointingDevice;

namespace sim {

/// A command could not be done. The text says which, and what was on the screen.
struct DriveError : std::runtime_error {
    explicit DriveError(const QString& what) : std::runtime_error(what.toStdString()) {}
};

/// Plays the simulator like a player would, on stepped time: touches and keys go through the window.
class Driver : public QObject {
public:
    static constexpr qint64 FRAME_MS = 16;
    static constexpr qint64 PATIENCE_MS = 120'000;

    enum class Display { None, Real };

    /// Call once, before the QGuiApplication is built. Without a display the software renderer draws.
    static void prepareProcess(Display display = Display::None);

    /// The client plays through `audio` if one is given, and through the silent stand-in otherwise.
    explicit Driver(const Options& options, Audio* audio = nullptr);
    ~Driver() override;

    /// Starts the client, or starts it again on the same data.
    void launch(const QString& link = {});

    /// Steps both clocks and the sandbox frame by frame, serving the sockets in between.
    void advance(qint64 ms);
    /// Serves the sockets until nothing is in flight. No time passes.
    void settle();
    /// False when the condition has not come true within the limit.
    bool advanceUntil(const std::function<bool()>& condition, qint64 limitMs = PATIENCE_MS);
    /// Draws a frame, if the window has asked for one.
    void draw();
    /// Advances with the window free to draw whenever it wants, and counts the frames it draws.
    [[nodiscard]] int framesDrawnDuring(qint64 ms);
    /// From now on the window draws the frames it asks for while time is advanced, as the app does while something
    /// moves, but no sooner than this long after the last. 0 goes back to drawing only when somebody looks.
    void drawWhileMoving(qint64 leastIntervalMs = FRAME_MS) { _drawIntervalMs = leastIntervalMs; }
    /// Servers in another process get their time from this, rather than living in real time. It returns once they
    /// have served what they were sent and, for more than 0 ms, moved on by that much and served again.
    void stepOtherServersWith(std::function<void(qint64 ms)> step) { _stepOtherServers = std::move(step); }

    [[nodiscard]] bool sees(const QString& target);
    void wait(const QString& target, qint64 limitMs = PATIENCE_MS);
    /// Waits until the target stands still and the stage takes touches, and gives its middle.
    QPoint reach(const QString& target, qint64 limitMs = PATIENCE_MS);
    void tap(const QString& target, qint64 limitMs = PATIENCE_MS);

    void press(QPoint point);
    void move(QPoint point);
    void release(QPoint point);
    void drag(QPoint from, QPoint to);
    void type(const QString& text);
    void key(Qt::Key key);

    /// Does to the stage what a lost and restored GPU context does: every node and texture is thrown away, and each
    /// item is asked for its content again. Qt offers no way to lose the context itself on purpose.
    void loseGpuContext();

    [[nodiscard]] QStringList texts();
    /// The same texts, each after its drawn pixel size.
    [[nodiscard]] QList<std::pair<double, QString>> sizedTexts();
    /// The game-server frames sent since the last call, with the password blanked.
    QList<QJsonObject> takeSent() { return std::exchange(_sent, {}); }
    [[nodiscard]] QImage shot();

    [[nodiscard]] Simulator& simulator() { return _simulator; }
    /// The silent stand-in, which hears the client's sounds unless other audio was given.
    [[nodiscard]] SilentAudio& audio() { return _audio; }
    [[nodiscard]] qint64 now() const { return _time.elapsed(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool isWaitingForNetwork();

    SteppedTime _time;
    SilentAudio _audio;
    std::unique_ptr<QAnimationDriver> _animations;
    std::unique_ptr<QPointingDevice> _finger;
    Simulator _simulator;
    QList<QJsonObject> _sent;
    std::function<void(qint64 ms)> _stepOtherServers;
    qint64 _drawIntervalMs = 0;
    qint64 _lastDrawnAt = 0;
    bool _mayDraw = false;
    bool _frameWanted = false;
};

} // namespace sim
