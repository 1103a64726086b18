#pragma once

#include "core/Fields.h"
#include "core/FrameClock.h"
#include "platform/HttpClient.h"

#include <QQuickItem>

/// A screen or widget with behaviour. Its look is the QML file `<Class>Look.qml`, or that of its nearest base class
/// that has one. The look fills the view, and its implicit size is the view's.
///
/// Whatever a view starts through the helpers below ends the moment it is disposed.
class View : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    View();
    ~View() override;

    /// Puts the view on the stage under `parent`, which owns it from now on, and builds it.
    void enter(QQuickItem* parent);
    /// Takes it off the stage and silences it and every view inside it at once. The memory goes a moment later,
    /// so a view may dispose of itself from its own handler.
    void dispose();
    /// The silence of `dispose` alone: the view stays in sight, but hears, sends and starts nothing any more.
    void freeze();
    /// True once it is frozen, too.
    [[nodiscard]] bool isDisposed() const { return !_scope; }

    /// Builds a child view, drawn above the look unless a `Slot` in the look takes it in.
    template <class Child, class... Args>
    Child* add(Args&&... args) {
        auto* child = new Child(std::forward<Args>(args)...);
        child->enter(this);
        return child;
    }

    /// The item of the look with this object name. There is none before `start`.
    template <class Item = QQuickItem>
    [[nodiscard]] Item* part(const QString& name) const {
        auto* item = _look ? _look->findChild<Item*>(name) : nullptr;
        Q_ASSERT_X(item, "View::part", qPrintable(name));
        return item;
    }

    /// Dies when the view is disposed: the owner to name for anything that must not outlast it.
    [[nodiscard]] QObject* scope() const { return _scope.get(); }

    /// Connects a signal to a lambda or to a member function of this view.
    template <class Sender, class Signal, class Handler>
    QMetaObject::Connection listen(const Sender* sender, Signal signal, Handler handler) {
        return _scope ? connect(sender, signal, scope(), bound(handler)) : QMetaObject::Connection();
    }
    /// Listens to one command of the server's extensions.
    template <class Handler>
    QMetaObject::Connection onMessage(const QString& command, Handler handler) {
        return listenTo(command, bound(handler));
    }

    /// On the frame clock, in seconds.
    Tween tween(QObject* target, double seconds) const;
    Tween after(double seconds, Callback action) const;
    Tween everyFrame(std::function<void(double seconds)> action) const;
    [[nodiscard]] Timeline timeline() const;
    /// On the wall clock, in milliseconds.
    Timer onceInMs(qint64 ms, Callback action) const;
    Timer everyMs(qint64 ms, Callback action) const;

    /// Posts to an endpoint of the web server.
    void post(const QString& endpoint, const Form& form, HttpClient::Done done) const;
    /// Sends a request to the zone extension, or to the room's.
    static void sendToZone(const QString& command, const QVariantMap& params = {});
    static void sendToRoom(const QString& command, const QVariantMap& params = {});

    [[nodiscard]] static double stageWidth();
    [[nodiscard]] static double stageHeight();
    /// Where an item and everything in it that shows draws anything of its own (a picture, a text, a fill), or only
    /// those parts that `counts`, each in the coordinates of `within`. What is hidden or fully transparent draws
    /// nothing.
    using Counts = bool (*)(const QQuickItem* part);
    [[nodiscard]] static QList<QRectF> drawnParts(const QQuickItem* item, const QQuickItem* within,
                                                  Counts counts = drawsAnything);
    [[nodiscard]] static bool drawsAnything(const QQuickItem* part);
    [[nodiscard]] static bool isText(const QQuickItem* part);

protected:
    /// Before the look exists: make children, listen, send the first requests.
    virtual void build() {}
    /// Once the look exists.
    virtual void start() {}
    /// For a view that is hidden at first, perhaps for good: its look is made only by `showLook`, so that it costs
    /// nothing until then. Call it in the constructor.
    void deferLook() { _lookDeferred = true; }
    void showLook();
    /// The same for a view that its owner hides at once and shows now and then, with the children in its look: the
    /// look is made when the view is first shown.
    void deferLookUntilShown() {
        deferLook();
        _lookWhenShown = true;
    }
    /// On being disposed. Rarely needed, since listeners, tweens, timers and requests end by themselves.
    virtual void release() {}

    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool event(QEvent* event) override;

private:
    template <class Self, class... Params>
    auto bound(void (Self::*member)(Params...)) {
        return [self = static_cast<Self*>(this), member](Params... args) { (self->*member)(args...); };
    }
    template <class Function>
    Function bound(Function function) {
        return function;
    }

    QMetaObject::Connection listenTo(const QString& command, std::function<void(const Fields&)> handler);
    void buildAll();
    void makeLook();
    void dropLooks();
    static void silence(QQuickItem* item);

    std::unique_ptr<QObject> _scope;
    std::unique_ptr<QQuickItem> _look;
    bool _lookDeferred = false;
    bool _lookWhenShown = false;
    bool _built = false;
};
