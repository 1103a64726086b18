#include "sim/drive/Driver.h"

#include "platform/HttpClient.h"
#include "services/ServerTidewire.h"
#include "sim/drive/Sight.h"
#include "ui/Root.h"

#include <QAbstractEventDispatcher>
#include <QAnimationDriver>
#include <QDir>
#include <QScopedValueRollback>
#include <QTest>

#include <unistd.h>

namespace sim {
namespace {

/// How long a request may really take before simulated time moves on without it.
constexpr qint64 NETWORK_PATIENCE_MS = 10'000;
/// Looking at the stage costs far more than a frame does.
constexpr qint64 LOOK_EVERY_MS = 3 * Driver::FRAME_MS;

/// Puts Qt's own animations, such as a list's flick, on the stepped time.
class SteppedAnimations : public QAnimationDriver {
public:
    explicit SteppedAnimations(const TimeSource& time) : _time(time) { install(); }

    [[nodiscard]] qint64 elapsed() const override { return _time.elapsed() - _startedAt; }

protected:
    void start() override {
        _startedAt = _time.elapsed();
        QAnimationDriver::start();
    }

private:
    const TimeSource& _time;
    qint64 _startedAt = 0;
};

bool serveEvents() {
    const bool served = QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return served;
}

} // namespace

void Driver::prepareProcess(Display display) {
    Main::prepareProcess();
    if (display == Display::None) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    // Outside a desktop session there is none, and Qt would begin every run by saying so.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(QDir::tempPath() + "/runtime-" + QString::number(getuid())));
    qputenv("QT_NO_GLIB", "1");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
}

Driver::Driver(const Options& options, Audio* audio)
    : _animations(std::make_unique<SteppedAnimations>(_time)), _finger(QTest::createTouchDevice()),
      _simulator(options, _time, audio ? *audio : _audio) {}

Driver::~Driver() = default;

void Driver::launch(const QString& link) {
    _simulator.launch(link);
    connect(&ServerTidewire::Instance(), &ServerTidewire::frameSent, this, [this](QJsonObject frame) {
        if (frame.contains("password"))
            frame["password"] = "";
        _sent << frame;
    });
    QQuickWindow& window = _simulator.window();
    window.installEventFilter(this);
    window.show();
    window.requestActivate();
    if (!QTest::qWaitForWindowExposed(&window))
        throw DriveError("The window cannot be shown.");
    settle();
}

// Rasterising every frame of a long journey would take minutes, so the window draws only when somebody looks.
bool Driver::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::UpdateRequest)
        return false;
    _frameWanted = !_mayDraw;
    return !_mayDraw;
}

void Driver::draw() {
    if (!_frameWanted)
        return;
    _lastDrawnAt = now();
    const QScopedValueRollback allowed(_mayDraw, true);
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&_simulator.window(), &request);
}

int Driver::framesDrawnDuring(qint64 ms) {
    const QScopedValueRollback allowed(_mayDraw, true);
    draw();
    settle();
    int frames = 0;
    const QObject counting;
    connect(&_simulator.window(), &QQuickWindow::beforeSynchronizing, &counting, [&frames] { ++frames; });
    advance(ms);
    return frames;
}

bool Driver::isWaitingForNetwork() {
    if (!_simulator.isRunning())
        return false;
    const int stalled = _simulator.sandbox() ? _simulator.sandbox()->stalledRequests() : 0;
    return Kernel::http().pending() > stalled || ServerTidewire::Instance().isConnecting();
}

void Driver::settle() {
    const QDeadlineTimer deadline(NETWORK_PATIENCE_MS);
    for (int quietRounds = 0; quietRounds < 2 && !deadline.hasExpired();) {
        if (serveEvents()) {
            quietRounds = 0;
        } else if (isWaitingForNetwork()) {
            quietRounds = 0;
            if (_stepOtherServers)
                _stepOtherServers(0);
            else
                QThread::usleep(100);
        } else if (++quietRounds == 2 && _stepOtherServers) {
            // Servers that are stepped from here answer only when asked, and what they send is on its way when the
            // step returns. So an answer comes at the same moment of every run, as it does from a sandbox in here.
            _stepOtherServers(0);
            if (serveEvents())
                quietRounds = 0;
        }
    }
}

void Driver::advance(qint64 ms) {
    settle();
    for (qint64 left = ms; left > 0; left -= FRAME_MS) {
        const qint64 step = std::min(left, FRAME_MS);
        // Another process lives in real time, unless it is stepped with us, and we must not run away from it.
        if (_stepOtherServers)
            _stepOtherServers(step);
        else if (_simulator.usesOtherGameServer())
            QThread::msleep(step);
        if (_simulator.sandbox())
            _simulator.sandbox()->advance(step);
        _time.advance(step);
        if (_animations->isRunning())
            _animations->advance();
        settle();
        if (_drawIntervalMs > 0 && now() - _lastDrawnAt >= _drawIntervalMs)
            draw();
    }
}

bool Driver::advanceUntil(const std::function<bool()>& condition, qint64 limitMs) {
    settle();
    for (const qint64 end = now() + limitMs; !condition(); advance(LOOK_EVERY_MS)) {
        if (now() >= end)
            return false;
    }
    return true;
}

bool Driver::sees(const QString& target) {
    settle();
    return Sight().locate(target).has_value();
}

void Driver::wait(const QString& target, qint64 limitMs) {
    if (!advanceUntil([&] { return sees(target); }, limitMs))
        throw DriveError("Never saw " + target + ". On the screen:\n" + texts().join(u'\n'));
    draw();
}

QPoint Driver::reach(const QString& target, qint64 limitMs) {
    std::optional<QPoint> point;
    const auto standsStill = [&] {
        const auto before =
            std::exchange(point, Root::Instance().takesTouches() ? Sight().locate(target) : std::nullopt);
        return point && point == before;
    };
    if (!advanceUntil(standsStill, limitMs))
        throw DriveError("Could not touch " + target + ". On the screen:\n" + texts().join(u'\n'));
    draw();
    return *point;
}

void Driver::tap(const QString& target, qint64 limitMs) {
    const QPoint point = reach(target, limitMs);
    press(point);
    release(point);
}

void Driver::press(QPoint point) {
    QTest::touchEvent(&_simulator.window(), _finger.get()).press(0, point);
    advance(FRAME_MS);
}

void Driver::move(QPoint point) {
    QTest::touchEvent(&_simulator.window(), _finger.get()).move(0, point);
    advance(FRAME_MS);
}

void Driver::release(QPoint point) {
    QTest::touchEvent(&_simulator.window(), _finger.get()).release(0, point);
    settle();
}

void Driver::drag(QPoint from, QPoint to) {
    constexpr int STEPS = 12;
    // Qt takes a finger's speed from the real clock. One that rests before it lifts starts no flick.
    constexpr int REST_MS = 110;
    press(from);
    for (int step = 1; step <= STEPS; ++step)
        move(from + (to - from) * step / STEPS);
    QThread::msleep(REST_MS);
    release(to);
}

void Driver::type(const QString& text) {
    for (const char32_t character : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, &_simulator.window(), Qt::Key_unknown, QString::fromUcs4(&character, 1), {});
    settle();
}

void Driver::key(Qt::Key key) {
    QTest::keyClick(&_simulator.window(), key);
    settle();
}

void Driver::loseGpuContext() {
    QQuickWindow& window = _simulator.window();
    QQuickItem& stage = Root::Instance();
    QQuickItem* content = stage.parentItem();
    stage.setParentItem(nullptr);
    // A frame without the stage frees its nodes; then Qt tells that the context is gone, and that a new one is there.
    std::ignore = shot();
    emit window.sceneGraphInvalidated();
    emit window.sceneGraphInitialized();
    stage.setParentItem(content);
    settle();
}

QStringList Driver::texts() {
    settle();
    return Sight().texts();
}

QList<std::pair<double, QString>> Driver::sizedTexts() {
    settle();
    return Sight().sizedTexts();
}

QImage Driver::shot() {
    settle();
    return _simulator.window().grabWindow();
}

} // namespace sim
