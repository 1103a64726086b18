#pragma once

#include "core/Singleton.h"
#include "platform/AssetManager.h"
#include "ui/StateId.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

class Banner;
class PopupManager;
class TableJoin;
class TextureCache;
class View;

/// The stage, measured in points and scaled to the window: the state layer, and the popup layer above it.
class Root : public QQuickItem, public Singleton<Root> {
    Q_OBJECT

public:
    explicit Root(QQuickWindow& window);
    ~Root() override;

    void registerState(StateId id, std::function<View*()> factory);
    /// Loads the first art and the fonts, then opens the first state.
    void start();
    /// While it is not running, nothing is drawn, nothing moves and no touch is taken.
    void setRunning(bool running);

    /// Disposes of the active state and every popup, then builds the new state.
    static void switchState(StateId id);
    [[nodiscard]] static bool isCurrent(StateId id) { return id != StateId::None && Instance()._stateId == id; }
    [[nodiscard]] static View* currentState();
    static void hideState();
    static void showState();

    [[nodiscard]] static AssetManager& assets();
    [[nodiscard]] static int scaleFactor();
    /// The folder of an art set, "preloader" or "main", at this device's scale.
    [[nodiscard]] static QString artFolder(const QString& set);
    /// Enqueues what the screens before the preloader need.
    static void enqueueFirstAssets();

    /// False while a popup slides, and in the background.
    [[nodiscard]] bool takesTouches() const;
    /// Ends the touch under way, if any, so that it triggers nothing.
    void cancelTouch();

    [[nodiscard]] PopupManager& popupLayer() const { return *_popupLayer; }
    [[nodiscard]] TextureCache& textures() const { return *_textures; }
    /// Null for a class without a look.
    [[nodiscard]] QQmlComponent* lookOf(const QMetaObject* type);

    /// The banners of every screen, shown one at a time; the first is the one showing.
    QList<Banner*> barQueue;

signals:
    /// A finger came down anywhere, in stage points, before the item under it hears of it.
    void touchBegan(QPointF point);
    /// The same, but only while no popup is open: the touch is the state's.
    void stateTouched(QPointF point);
    /// The back key, or Escape. A screen that listens takes it; with no listener it leaves the app on a device that
    /// has a back key.
    void backPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitToWindow();
    bool onPress(QPointF windowPoint);
    void onBackKey();

    QQuickWindow& _window;
    QQmlEngine _engine;
    QHash<QString, QString> _lookFiles;
    QHash<QString, QQmlComponent*> _looks;
    std::unique_ptr<TextureCache> _textures;
    std::unique_ptr<QQuickItem> _stateLayer;
    std::unique_ptr<PopupManager> _popupLayer;
    std::unique_ptr<TableJoin> _tableJoin;
    std::map<StateId, std::function<View*()>> _factories;
    StateId _stateId = StateId::None;
    QPointer<View> _state;
    bool _running = false;
};
