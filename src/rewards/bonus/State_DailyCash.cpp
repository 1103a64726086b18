/*
 * Formats the parts of the daily bonus once, asks for the player's profile to show the cash before
 * and after, and sends the total back when the player claims it.
 */
#include "rewards/bonus/State_DailyCash.h"

#include "core/Money.h"
#include "services/ServerTidewire.h"
#include "services/UsersData.h"

namespace {

constexpr int TOP_OF_LADDER = 4;

QString dollars(double amount) {
    return u'$' + Money::getShortenedCashString(Convert::orZero(amount));
}

} // namespace

// Day 9 is capped to step 4, while lower and negative days pass unchanged. _totals is built from
// _total, which must therefore stay declared before it.
State_DailyCash::State_DailyCash(double bonus_cash, double friend_cash, double in_row_cash, double total_bonus_cash,
                                 double vip_bonus_cash, double daynumber)
    : _total(Convert::orZero(total_bonus_cash)), _amounts{dollars(bonus_cash), dollars(friend_cash),
                                                          dollars(in_row_cash), dollars(vip_bonus_cash)},
      _day(std::min(Convert::toInt(daynumber), TOP_OF_LADDER)), _totals{{}, dollars(_total), {}} {}

void State_DailyCash::build() {
    onMessage("rPD", &State_DailyCash::onProfile);
    sendToZone("gPD");
}

void State_DailyCash::onProfile(const Fields& message) {
    const PlayerRecord record = PlayerRecord::read(message);
    // Another player's profile must not fill in our totals.
    if (record.dbid != ServerTidewire::Instance().getMyUserName())
        return;
    // With 1000 chips and a bonus of 500 the three stand for 1000, 500 and 1500.
    _totals = {dollars(record.chips), dollars(_total), dollars(record.chips + _total)};
    emit totalsChanged();
}

void State_DailyCash::claim() {
    sendToZone("aBC", {{"value", _total}});
    close();
}
