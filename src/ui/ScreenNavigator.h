#pragma once

#include "ui/View.h"

/// Shows one of several screens, by id. A screen is built anew each time it is shown, fills the navigator,
/// and is disposed when it is left.
class ScreenNavigator : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString activeScreenID READ activeScreenID NOTIFY screenChanged)

public:
    enum class Transition {
        None,
        Slide ///< in from the right; from the left when going back to the screen just left
    };

    explicit ScreenNavigator(Transition transition = Transition::None) : _transition(transition) {}

    /// Replaces a screen registered under the same id.
    void addScreen(const QString& id, std::function<View*()> factory) { _factories.insert(id, std::move(factory)); }
    /// Does nothing when that screen is showing already.
    void showScreen(const QString& id);

    [[nodiscard]] QString activeScreenID() const { return _history.value(_history.size() - 1); }
    [[nodiscard]] View* activeScreen() const { return _active; }

signals:
    void screenChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void slide(View* leaving, View* arriving, bool backwards);

    const Transition _transition;
    QHash<QString, std::function<View*()>> _factories;
    QStringList _history;
    QPointer<View> _active;
    Tween _slide;
};
