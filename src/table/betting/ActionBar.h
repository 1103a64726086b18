#pragma once

#include "ui/View.h"

/// The buttons of the player's turn, and the toggles with which to choose beforehand. It decides nothing:
/// its owner shows and hides its controls, and hears which was pressed.
class ActionBar : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isModeFour MEMBER _isModeFour CONSTANT)
    Q_PROPERTY(int shown MEMBER _shown NOTIFY changed)
    Q_PROPERTY(Toggle selected READ selected NOTIFY changed)
    Q_PROPERTY(QString valueToCall MEMBER _valueToCall NOTIFY changed)
    Q_PROPERTY(QString autoCallText MEMBER _autoCallText NOTIFY changed)

public:
    /// The two rows, and the buttons of the first. A button is seen while both it and its row are shown.
    enum Control {
        ActNormal = 1 << 0,
        ActAuto = 1 << 1,
        Fold = 1 << 2,
        Check = 1 << 3,
        Call = 1 << 4,
        Raise = 1 << 5,
        CompleteRaising = 1 << 6,
        AllIn = 1 << 7,
    };
    Q_ENUM(Control)
    enum Toggle { NoToggle, AutoCall, AutoCallAny, AutoFold, AutoCheckFold, AutoAllIn };
    Q_ENUM(Toggle)

    /// `isModeFour`: the table knows only all in and fold.
    explicit ActionBar(bool isModeFour);

    void show(int controls, bool shown = true);
    void hide(int controls) { show(controls, false); }
    void setValueToCall(const QString& value);

    [[nodiscard]] Toggle selected() const { return _selected; }
    void clearToggles();
    /// Labels the toggle that checks or calls, and takes back that choice: it was made for another amount.
    void setAutoCallAmount(double amount);

public slots:
    void flip(ActionBar::Toggle toggle);

signals:
    void triggered(ActionBar::Control button);
    void changed();

private:
    bool _isModeFour;
    int _shown;
    Toggle _selected = NoToggle;
    QString _valueToCall = "AMOUNT";
    QString _autoCallText = "CHECK";
};
