/*
 * Handles the mobile bonus, the daily bonus, the shoot-out and the jackpot countdown. The daily
 * bonus and the shoot-out take two steps: the first stores an amount in the account, and the
 * second pays it only if the client names that same amount. Stored amounts and flags are cleared
 * as they are paid, so a repeated claim gets nothing.
 */
#include "sandbox/zone/Commands.h"

namespace sandbox::zone {
namespace {

constexpr qint64 mobileBonus = 5000;
constexpr qint64 shootOutSeconds = 15 * 60;
constexpr qint64 shootOutGraceSeconds = 2; // The client counts down on a clock of its own.
constexpr qint64 shootOutPrizes[] = {500, 1000, 2500, 5000};

struct Jackpot {
    qint64 periodSeconds;
    qint64 chipsPerSecond;
};
// The client's countdownID is the position here plus 1.
constexpr Jackpot jackpots[] = {{secondsPerDay / 4, 25}, {secondsPerDay, 140}}; // Standard, VIP.

struct DailyBonus {
    int day;
    qint64 base;
    qint64 club;
    qint64 inARow;
    qint64 vip;

    [[nodiscard]] qint64 total() const { return base + club + inARow + vip; }
};

DailyBonus dailyBonusOf(const Account& player, qint64 now) {
    // The row of days holds until a full day after the bonus became available; later than that it
    // starts again at 0.
    const int day = now < player.dailyBonusAt + secondsPerDay ? player.daysInARow : 0;
    // On day 2 with three buddies and no VIP status: 1000 + 150 + 750 = 1900. The part for days in
    // a row stops growing at 1250, from day 4 on.
    return {.day = day,
            .base = 1000,
            .club = 50 * player.buddies.size(),
            .inARow = 250LL * std::min(day + 1, 5),
            .vip = player.isVip(now) ? 2000 : 0};
}

void pay(const Request& request, qint64 chips) {
    request.me().addChips(chips);
    request.user.sendChips();
}

void checkMobileBonus(const Request& request) {
    if (!std::exchange(request.me().mobileBonusDue, false))
        return;
    request.reply("mBI", mobileBonus);
    pay(request, mobileBonus);
}

void offerDailyBonus(const Request& request) {
    if (request.now() < request.me().dailyBonusAt)
        return;
    const DailyBonus bonus = dailyBonusOf(request.me(), request.now());
    // Kept because the sum can change before the claim, for example with a new buddy.
    request.me().dailyBonusOffered = bonus.total();
    request.reply("rDC", bonus.base, bonus.club, bonus.inARow, bonus.total(), bonus.vip, bonus.day);
}

void claimDailyBonus(const Request& request) {
    Account& me = request.me();
    // Without the test for 0, a claim of 0 would match when nothing had been offered.
    if (me.dailyBonusOffered == 0 || request.number("value") != me.dailyBonusOffered)
        throw Violation{"this bonus was not offered"};
    // Must come before the next line: dailyBonusOf compares the time with the old dailyBonusAt,
    // and with the new one a broken row of days would seem to go on.
    me.daysInARow = dailyBonusOf(me, request.now()).day + 1;
    // The start of the next day, not 24 hours from now. With days of 86,400 seconds, a claim at
    // 200,000 opens the next bonus at 259,200.
    me.dailyBonusAt = (request.now() / secondsPerDay + 1) * secondsPerDay;
    pay(request, std::exchange(me.dailyBonusOffered, 0));
}

void shootOutCountdown(const Request& request) {
    request.reply("rLC", std::max<qint64>(0, request.me().shootOutAt - request.now()), request.me().shootOutsClaimed);
}

void drawShootOut(const Request& request) {
    Account& me = request.me();
    if (request.now() + shootOutGraceSeconds < me.shootOutAt) {
        // The remaining time goes out before the Violation ends the request.
        shootOutCountdown(request);
        throw Violation{"the countdown is still running"};
    }
    // The next countdown runs from the draw, not from the collection. A prize still uncollected at
    // the next draw is overwritten.
    me.shootOutAt = request.now() + shootOutSeconds;
    me.shootOutPrize = shootOutPrizes[request.world.random.bounded(static_cast<int>(std::size(shootOutPrizes)))];
    ++me.shootOutsClaimed;
    request.reply("rLW", me.shootOutPrize);
}

void collectShootOut(const Request& request) {
    if (request.me().shootOutPrize == 0 || request.number("amount") != request.me().shootOutPrize)
        throw Violation{"this prize was not won"};
    pay(request, std::exchange(request.me().shootOutPrize, 0));
}

void jackpot(const Request& request) {
    std::ignore = request.number("sfid"); // It may be the id from before a zone switch.
    const int id = request.number("countdownID", 1, std::size(jackpots));
    const auto [period, rate] = jackpots[id - 1];
    // Whole-number division rounds down to the start of the period: at 50,000 with a period of
    // 21,600 it began at 43,200 and ends at 64,800.
    const qint64 start = request.now() / period * period;
    request.reply("rPJT", start + period, request.now(), rate, start, id);
}

} // namespace

Commands rewardCommands() {
    return {{"cMB", checkMobileBonus}, {"gDC", offerDailyBonus}, {"aBC", claimDailyBonus}, {"gLC", shootOutCountdown},
            {"sCL", drawShootOut},     {"aLW", collectShootOut}, {"gPJT", jackpot}};
}

} // namespace sandbox::zone
