/*
 * Creates the menu's two jackpots and its shoot-out when the view is built, and derives the line
 * thickness from the stage's scale.
 */
#include "rewards/features/Popup_FeatureMenu.h"

#include "rewards/features/ProgressiveJackpot.h"
#include "rewards/features/ShootOut.h"
#include "ui/Root.h"

int Popup_FeatureMenu::lineThickness() {
    return Root::scaleFactor();
}

void Popup_FeatureMenu::build() {
    _vipJackpot = add<ProgressiveJackpot>(ProgressiveJackpot::VIP);
    _jackpot = add<ProgressiveJackpot>(ProgressiveJackpot::STANDARD);
    _shootOut = add<ShootOut>();
}
