#pragma once

#include "ui/ScreenNavigator.h"
#include "ui/popups/Popup.h"

/// The help popup: the support form, the hand ranks and the chip names, each under its tab.
class State_Help : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QQuickItem* screenNav READ screenNav CONSTANT)
    Q_PROPERTY(int selectedIndex MEMBER _selectedIndex NOTIFY tabChanged)

public:
    static inline const QString SCREEN_SUPPORT = "support";
    static inline const QString SCREEN_HANDRANKS = "handranks";
    static inline const QString SCREEN_CHIPS = "chips";
    static inline const QString SCREEN_CONFIRM = "confirm";

    explicit State_Help(const QString& firstScreen = SCREEN_SUPPORT);

    [[nodiscard]] ScreenNavigator* screenNav() const { return _screenNav; }

public slots:
    /// The selected tab does nothing, even while a confirmation has replaced its screen.
    void selectTab(int index);

signals:
    void tabChanged();

protected:
    void build() override;

private:
    void showConfirmation(const QString& header, const QString& text);

    const QStringList _tabs{SCREEN_SUPPORT, SCREEN_HANDRANKS, SCREEN_CHIPS};
    int _selectedIndex;
    ScreenNavigator* _screenNav = nullptr;
};
