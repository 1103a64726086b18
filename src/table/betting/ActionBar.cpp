#include "table/betting/ActionBar.h"

#include "table/model/TableFacts.h"

// The turn row stands ready, its amount still a placeholder; the table hides it unless the turn is the player's.
// A spectator never sees the bar, so its buttons are made only when a row is first shown.
ActionBar::ActionBar(bool isModeFour)
    : _isModeFour(isModeFour), _shown(ActNormal | Fold | (isModeFour ? AllIn : Check | Call | Raise)) {
    deferLook();
}

void ActionBar::show(int controls, bool shown) {
    const int now = shown ? _shown | controls : _shown & ~controls;
    if ((now & (ActNormal | ActAuto)) != 0)
        showLook();
    if (std::exchange(_shown, now) != now)
        emit changed();
}

void ActionBar::setValueToCall(const QString& value) {
    if (std::exchange(_valueToCall, value) != value)
        emit changed();
}

void ActionBar::clearToggles() {
    if (std::exchange(_selected, NoToggle) != NoToggle)
        emit changed();
}

void ActionBar::flip(Toggle toggle) {
    _selected = _selected == toggle ? NoToggle : toggle;
    emit changed();
}

void ActionBar::setAutoCallAmount(double amount) {
    _autoCallText = amount > 0 ? "CALL \n" + shortCash(amount) : "CHECK";
    if (_selected == AutoCall)
        _selected = NoToggle;
    emit changed();
}
