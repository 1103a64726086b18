#pragma once

#include "ui/ScreenNavigator.h"
#include "ui/popups/Popup.h"

/// The profile of any player, the own one too: five tabs, and the three screens that edit the own profile.
class State_Profile : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(ScreenNavigator* screenNav READ screenNav CONSTANT)
    Q_PROPERTY(int selectedTab MEMBER _selectedTab NOTIFY tabChanged)

public:
    using AvatarChanged = std::function<void(const QString& url)>;

    static constexpr auto SCREEN_OVERVIEW = "profile";
    static constexpr auto SCREEN_ACHIEVEMENTS = "achievements";
    static constexpr auto SCREEN_BUDDYLIST = "buddylist";
    static constexpr auto SCREEN_EXPERIENCE = "experience";
    static constexpr auto SCREEN_INFORMATION = "information";
    static constexpr auto SCREEN_FLAGLIST = "flagList";
    static constexpr auto SCREEN_GUESTAVATAR = "guestavatar";
    static constexpr auto SCREEN_GUESTNAME = "guestname";

    /// `uid` is the database id. Only a seat knows the player's game-server user id, and hears of a new picture.
    explicit State_Profile(QString uid, int userId = -1, AvatarChanged onAvatarChange = {})
        : _dbid(std::move(uid)), _userId(userId), _onAvatarChange(std::move(onAvatarChange)) {}

    /// The back key's first step, in the lobby and at the table. False when no profile is open.
    static bool takeBackKey();

    [[nodiscard]] QString dbid() const { return _dbid; }
    [[nodiscard]] int userId() const { return _userId; }
    [[nodiscard]] ScreenNavigator* screenNav() const { return _screenNav; }

    void showFlagChooser(int currentFlag);
    void reportAvatar(const QString& url) const { call(_onAvatarChange, url); }

public slots:
    void selectTab(int index);
    void onCross();

signals:
    void tabChanged();

protected:
    void build() override;
    void start() override { _screenNav->showScreen(SCREEN_OVERVIEW); }

private:
    template <class Screen, class... Args>
    void offer(const char* id, Args... args);

    const QString _dbid;
    const int _userId;
    const AvatarChanged _onAvatarChange;
    ScreenNavigator* _screenNav = nullptr;
    int _selectedTab = 0;
};
