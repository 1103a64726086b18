/*
 * Sets up the profile popup's screens and moves between them. build() registers a factory for each
 * screen with the navigator, and tabs, the flag chooser and the back key then switch by screen id.
 * The cross and the back key leave by different routes: onCross() first lets the active screen
 * save.
 */
#include "social/profile/State_Profile.h"

#include "services/FriendListStatus.h"
#include "social/profile/AchievementsScreen.h"
#include "social/profile/BuddyListScreen.h"
#include "social/profile/ExperienceScreen.h"
#include "social/profile/InformationScreen.h"
#include "social/profile/OverviewScreen.h"
#include "social/profile/edit/FlagSelectScreen.h"
#include "social/profile/edit/GuestAvatarScreen.h"
#include "social/profile/edit/GuestNameScreen.h"
#include "ui/popups/PopupManager.h"

template <class Screen, class... Args>
void State_Profile::offer(const char* id, Args... args) {
    // The arguments are captured by value, so the factory can run after the caller's variables are
    // gone.
    _screenNav->addScreen(id, [this, args...] { return new Screen(*this, args...); });
}

void State_Profile::build() {
    // The page that was left open in another player's list means nothing in this one.
    FriendListStatus::Instance().setPage(0);

    _screenNav = add<ScreenNavigator>(ScreenNavigator::Transition::Slide);
    offer<OverviewScreen>(SCREEN_OVERVIEW);
    offer<AchievementsScreen>(SCREEN_ACHIEVEMENTS);
    offer<BuddyListScreen>(SCREEN_BUDDYLIST);
    offer<ExperienceScreen>(SCREEN_EXPERIENCE);
    offer<InformationScreen>(SCREEN_INFORMATION);
    offer<GuestAvatarScreen>(SCREEN_GUESTAVATAR);
    offer<GuestNameScreen>(SCREEN_GUESTNAME);
}

// The index is a position in this list, 0 to 4, and must match the order of the tabs; at() does
// not accept one outside it.
void State_Profile::selectTab(int index) {
    static const QStringList screens = {SCREEN_OVERVIEW, SCREEN_ACHIEVEMENTS, SCREEN_BUDDYLIST, SCREEN_EXPERIENCE,
                                        SCREEN_INFORMATION};
    _selectedTab = index;
    emit tabChanged();
    _screenNav->showScreen(screens.at(index));
}

// This screen is registered here and not in build(), because its factory needs the flag that is
// current at this moment.
void State_Profile::showFlagChooser(int currentFlag) {
    offer<FlagSelectScreen>(SCREEN_FLAGLIST, currentFlag);
    _screenNav->showScreen(SCREEN_FLAGLIST);
}

void State_Profile::onCross() {
    // closePopup() must run before close(), while the screen's inputs can still be read. The cast
    // relies on the active screen being a ProfileScreen.
    qobject_cast<ProfileScreen*>(_screenNav->activeScreen())->closePopup();
    close();
}

bool State_Profile::takeBackKey() {
    PopupManager& popups = PopupManager::getInstance();
    const auto* profile = popups.find<State_Profile>();
    if (!profile)
        return false;
    if (profile->screenNav()->activeScreenID() == SCREEN_BUDDYLIST)
        profile->screenNav()->showScreen(SCREEN_OVERVIEW);
    else
        popups.closeType<State_Profile>(true);
    return true;
}
