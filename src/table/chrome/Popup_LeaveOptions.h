#pragma once

#include "ui/View.h"

/// The menu behind the table's leave button. It only reports which row was chosen.
class Popup_LeaveOptions : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isSeated MEMBER _isSeated CONSTANT)
    Q_PROPERTY(bool isSatOut MEMBER _isSatOut CONSTANT)
    Q_PROPERTY(bool isTournament MEMBER _isTournament CONSTANT)

public:
    Popup_LeaveOptions(bool isSeated, bool isSatOut, bool isTournament)
        : _isSeated(isSeated), _isSatOut(isSatOut), _isTournament(isTournament) {}

signals:
    void leaveTableChosen();
    void standUpChosen();
    void sitInOutChosen();
    void closeChosen();

private:
    bool _isSeated;
    bool _isSatOut;
    bool _isTournament;
};
