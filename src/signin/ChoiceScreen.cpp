/*
 * Keeps the back key's connection, which takeChoice breaks to claim the choice.
 */
#include "signin/ChoiceScreen.h"

#include "ui/Root.h"
#include "ui/popups/Popup_Confirm.h"

void ChoiceScreen::offerChoice() {
    _backKey = listen(&Root::Instance(), &Root::backPressed, [] { Popup_Confirm::askToExit(); });
}
