/*
 * Counts down to a prize and moves between waiting, counting and claimable. An "rLC" message
 * starts the count, 0 makes the prize claimable, and a claim or a win goes back to waiting.
 * RunState carries the seconds from one widget to the next.
 */
#include "rewards/features/ShootOut.h"

#include "core/Money.h"
#include "rewards/jackpot/ShowWin.h"
#include "services/RunState.h"
#include "services/ServerTidewire.h"

QString ShootOut::text() const {
    return _secondsLeft ? Time::getTimeCodeStringMMSS(*_secondsLeft).replace(u':', " : ") : QString();
}

void ShootOut::build() {
    onMessage("rLC", [this](const Fields& message) { startCountdown(message.integer(2)); });
    onMessage("rLW", &ShootOut::onWin);
    RunState& run = RunState::Instance();
    const QString player = ServerTidewire::Instance().getMyUserName();
    // The exchange records the player and compares with the previous one in one step, so seconds
    // saved for someone else are not taken over. A saved 0 is still a value: it restarts the
    // count, and the first tick makes the prize claimable.
    if (std::exchange(run.shootOutPlayer, player) == player && run.shootOutSeconds)
        startCountdown(*run.shootOutSeconds);
    else
        sendToZone("gLC");
}

// One that never heard the answer saves nothing, or the next would offer a prize that is not due.
void ShootOut::release() {
    RunState::Instance().shootOutSeconds = _phase == Phase::WaitingForServer ? std::nullopt : _secondsLeft;
}

void ShootOut::startCountdown(int seconds) {
    _secondsLeft = std::max(0, seconds);
    // A countdown still running is stopped first, so its ended() comes before the new started().
    stopCountdown(Phase::Counting);
    startTicking();
    emit started();
}

void ShootOut::stopCountdown(Phase next) {
    _phase = next;
    show();
    // Claiming after the count has reached 0 finds no ticks running, so ended() is not emitted a
    // second time.
    if (stopTicking())
        emit ended();
}

void ShootOut::onTick() {
    _secondsLeft = std::max(0, _secondsLeft.value_or(0) - 1);
    if (_secondsLeft == 0)
        return stopCountdown(Phase::Claimable);
    show();
    emit tick();
}

void ShootOut::claimNow() {
    sendToZone("sCL");
    emit claim();
    stopCountdown(Phase::WaitingForServer);
}

void ShootOut::onWin(const Fields& message) {
    const double amount = Convert::orZero(message.number(2));
    sendToZone("aLW", {{"amount", amount}});
    sendToZone("gPD");
    emit redeemed();
    showWin(*Root::currentState(), ServerTidewire::Instance().getMyUserName(),
            "PRIZE MONEY: $" + Money::getLongCashString(amount), "LOTTERY WIN");
    // Waiting again until "rLC" answers, so a widget released in between saves no seconds.
    stopCountdown(Phase::WaitingForServer);
    sendToZone("gLC");
}
