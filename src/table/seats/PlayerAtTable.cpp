/*
 * Runs one seat of the table, either empty with a SIT button or holding a player with picture,
 * name, chips and turn clock. updateUser() takes in whoever sits there, and a different id leads
 * through onNewOccupant(), which wipes what belonged to the one before. Setters pass through
 * change(), so the look hears `changed` only when a value differs. Clicks send requests to the
 * room or open popups and do not alter the occupant.
 */
#include "table/seats/PlayerAtTable.h"

#include "platform/Device.h"
#include "services/Kernel.h"
#include "services/RunState.h"
#include "social/profile/State_Profile.h"
#include "store/gifts/State_GiftShop.h"
#include "table/model/TableFacts.h"
#include "table/seats/BigClockSweep.h"
#include "ui/art/AvatarTDW.h"
#include "ui/popups/PopupManager.h"

namespace {
/// Those who are seated when the table opens make no sound.
constexpr double SILENT_SECONDS = 1;
constexpr double WINNER_SECONDS = 3;
constexpr double SMALL_CLOCK = 0.19;
constexpr double LARGE_CLOCK = 0.24;
} // namespace

void PlayerAtTable::start() {
    setObjectName("seat" + QString::number(_seat));
    _avatar = part<AvatarTDW>("avatar");
    after(SILENT_SECONDS, [this] { _greetsNewcomers = true; });
    // Loads the picture by name again on activation, as an occupant who came while RunState was
    // not activated was loaded with an empty name.
    listen(&Kernel::device(), &Device::activated, [this] { _avatar->load(_user.name); });
}

// Copies the user, so the pointer need not outlast the call. The same id again refreshes only the
// name and keeps chips, gift and clock.
void PlayerAtTable::updateUser(const User* user, bool sitButtonAllowed) {
    const int formerId = std::exchange(_user, user ? *user : User()).id;
    if (formerId != id())
        onNewOccupant();

    if (user) {
        change(_sitShown, false);
        change(_name, realName(*user).isEmpty() ? "ANON" : realName(*user));
    } else if (_sitAllowed && sitButtonAllowed) {
        showSitButton(true);
    }
}

// Expects `_user` to be the new occupant already. `_cash` and `_hasGift` are set without change(),
// which the closing `changed` makes up for.
void PlayerAtTable::onNewOccupant() {
    _cash.clear();
    _hasGift = false;
    stopTimer();
    hideWinner();
    _avatar->load(RunState::Instance().activated ? _user.name : QString());
    if (isOccupied() && _greetsNewcomers)
        TableFacts::play("buyin");
    emit changed();
    emit changedHands();
}

void PlayerAtTable::showSitButton(bool val) {
    _sitAllowed = val;
    change(_sitShown, val && !isOccupied());
    // Seats::refresh() dims a player who is out of the hand and then passes over empty seats, so
    // without this the button would keep the faded look.
    if (_sitShown)
        setOpacity(1);
}

void PlayerAtTable::setCash(double cash) {
    change(_cash, longCash(cash));
}

void PlayerAtTable::loadAvatar(const QString& avatarURL) {
    _avatar->load(_user.name, avatarURL);
}

void PlayerAtTable::startTimer(int seconds) {
    if (!_clock) {
        _clock = add<BigClockSweep>([this] {
            // The clock is hidden and `_toAct` cleared before `timedOut` goes out, so a listener
            // finds the turn ended.
            stopTimer();
            emit timedOut();
        });
        _clock->setParentItem(part("clockPlace"));
    }
    // On a stage 500 points high the ring is 120 points across for the player's own seat and 95
    // for another.
    _clock->go(seconds, (_currentSeat ? LARGE_CLOCK : SMALL_CLOCK) * stageHeight());
    change(_toAct, true);
}

void PlayerAtTable::stopTimer() {
    if (_clock)
        _clock->stop();
    change(_toAct, false);
}

void PlayerAtTable::showWinner() {
    // A second win restarts the time: wins at 0 and 2 seconds keep the frame until 5, not 3.
    _winnerEnd.stop();
    _winnerEnd = after(WINNER_SECONDS, [this] { hideWinner(); });
    change(_winner, true);
}

void PlayerAtTable::hideWinner() {
    _winnerEnd.stop();
    change(_winner, false);
}

void PlayerAtTable::sit() {
    sendToRoom("tSU", {{"seat", _seat}});
}

void PlayerAtTable::openProfile() {
    const State_Profile::AvatarChanged onChange = [this](const QString& url) { onAvatarChange(url); };
    PopupManager::open<State_Profile>(_user.name, _user.id, whileAlive(scope(), onChange));
}

void PlayerAtTable::openGiftShop() {
    PopupManager::open<State_GiftShop>(_user.name, QString::number(_user.id));
}

void PlayerAtTable::onAvatarChange(const QString& avatarURL) {
    sendToRoom("aC", {{"avatarURL", avatarURL}});
    // Loaded here because Seats::onAvatarsChanged() passes over the player's own name.
    loadAvatar(avatarURL);
}
