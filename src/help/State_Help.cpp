/*
 * Registers a factory for each tab's screen with one navigator, then switches that navigator by
 * screen name. The support form answers through signals: finished brings up a confirmation screen,
 * cancelled closes the popup.
 */
#include "help/State_Help.h"

#include "help/HandRanksScreen.h"
#include "help/chips/ChipNameScreen.h"
#include "help/support/SupportConfirmationScreen.h"
#include "help/support/SupportScreen.h"
#include "ui/popups/PopupManager.h"

// _tabs is declared before _selectedIndex, so it is filled when searched here. The name must be
// one of its three, since any other gives -1, which build() cannot use as an index.
State_Help::State_Help(const QString& firstScreen) : _selectedIndex(static_cast<int>(_tabs.indexOf(firstScreen))) {}

void State_Help::build() {
    _screenNav = add<ScreenNavigator>();
    _screenNav->addScreen(SCREEN_HANDRANKS, [] { return new HandRanksScreen; });
    _screenNav->addScreen(SCREEN_CHIPS, [] { return new ChipNameScreen; });
    _screenNav->addScreen(SCREEN_SUPPORT, [this] {
        auto* form = new SupportScreen;
        listen(form, &SupportScreen::finished, &State_Help::showConfirmation);
        listen(form, &SupportScreen::cancelled, [] { PopupManager::getInstance().closeType<State_Help>(); });
        return form;
    });
    _screenNav->showScreen(_tabs[_selectedIndex]);
}

void State_Help::selectTab(int index) {
    if (std::exchange(_selectedIndex, index) == index)
        return;
    _screenNav->showScreen(_tabs[index]);
    emit tabChanged();
}

void State_Help::showConfirmation(const QString& header, const QString& text) {
    _screenNav->addScreen(SCREEN_CONFIRM, [header, text] { return new SupportConfirmationScreen(header, text); });
    _screenNav->showScreen(SCREEN_CONFIRM);
}
