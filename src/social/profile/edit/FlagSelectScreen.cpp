/*
 * Fetches the flags on offer, remembers the player's pick, and sends it before returning to the
 * overview.
 */
#include "social/profile/edit/FlagSelectScreen.h"

void FlagSelectScreen::build() {
    onMessage("rFI", [this](const Fields& message) {
        _flags.clear();
        // Skipping empty parts turns "3::7:" into just 3 and 7.
        for (const QString& id : message.text(2).split(u':', Qt::SkipEmptyParts))
            _flags << Convert::leadingInt(id);
        _loading = false;
        emit flagsChanged();
    });
    sendToZone("gFI");
}

void FlagSelectScreen::select(int flagID) {
    _selectedID = flagID;
    emit selectionChanged();
}

void FlagSelectScreen::change() {
    sendToZone("sFI", {{"flagID", _selectedID}});
    backToOverview();
}
