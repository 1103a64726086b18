#pragma once

#include "social/profile/Overview.h"
#include "social/profile/ProfileScreen.h"

/// The OVERVIEW tab: who the player is, the ways to edit the own profile, and to befriend or block another.
class OverviewScreen : public ProfileScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Overview player READ player NOTIFY playerChanged)
    Q_PROPERTY(bool mayRename READ mayRename CONSTANT)

public:
    using ProfileScreen::ProfileScreen;

    [[nodiscard]] const Overview& player() const { return _player; }
    [[nodiscard]] bool mayRename() const;

public slots:
    void editName() { showScreen(State_Profile::SCREEN_GUESTNAME); }
    void editAvatar() { showScreen(State_Profile::SCREEN_GUESTAVATAR); }
    void editFlag() { profile().showFlagChooser(_player.flag); }
    void buyChips();
    void toggleBuddy();
    void toggleBlock();

signals:
    void playerChanged();

protected:
    void build() override;

private:
    void request();
    void onBlockToggled(const Fields& message);

    Overview _player;
};
