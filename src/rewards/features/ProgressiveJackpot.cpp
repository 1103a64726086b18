/*
 * Asks the server for a jackpot's period and then grows the prize locally, second by second, until
 * that period ends. Each matching answer sets the time left, the rate and the amount afresh, so
 * local counting cannot drift past it.
 */
#include "rewards/features/ProgressiveJackpot.h"

#include "core/Log.h"
#include "core/Money.h"
#include "services/ServerTidewire.h"

namespace {

constexpr int MAX_RE_ASKS = 10;
constexpr double RE_ASK_SECONDS = 3;

/// "rPJT". Times are the server's, in seconds.
struct JackpotPeriod {
    explicit JackpotPeriod(const Fields& message)
        : end(message.integer(2)), now(message.integer(3)), amountPerSecond(Convert::orZero(message.number(4))),
          start(message.integer(5)), countdownId(message.integer(6)) {}

    qint64 end;
    qint64 now;
    double amountPerSecond;
    qint64 start;
    int countdownId;
};

} // namespace

QString ProgressiveJackpot::text() const {
    if (!_amount)
        return {};
    // The first two words are joined without the space, so a string like "1.2 M" would be shown as
    // "1.2M".
    const Fields words(Money::getShortenedCashString(Convert::orZero(*_amount)), u' ');
    return words.text(0) + words.text(1);
}

void ProgressiveJackpot::build() {
    if (_countdownId <= 0)
        return;
    onMessage("rPJT", &ProgressiveJackpot::onPeriod);
    ask();
}

void ProgressiveJackpot::ask() const {
    sendToZone("gPJT", {{"sfid", ServerTidewire::Instance().getMyUserId()}, {"countdownID", _countdownId}});
}

void ProgressiveJackpot::onPeriod(const Fields& message) {
    const JackpotPeriod period(message);
    // Both jackpots of the menu listen to this message, so each keeps only the answers with its
    // own id.
    if (period.countdownId != _countdownId)
        return;
    _secondsLeft = period.end - period.now;
    _amountPerSecond = period.amountPerSecond;
    // The prize follows from the time already run: 100 seconds at 0.5 a second make 50. A start
    // still ahead counts as 0.
    _amount = static_cast<double>(std::max<qint64>(0, period.now - period.start)) * _amountPerSecond;

    // A server that keeps reporting an ended period is asked again every 3 seconds, but at most
    // ten times in a row. An answer with time left resets the count.
    if (_secondsLeft <= 0 && _reAsks < MAX_RE_ASKS) {
        debugLog("Progressive Jackpot Expired, re-sending request!");
        ++_reAsks;
        after(RE_ASK_SECONDS, [this] { ask(); });
    } else if (_secondsLeft >= 0) {
        _reAsks = 0;
    }
    stopTicking();
    if (_secondsLeft >= 0)
        startTicking();
    show();
}

void ProgressiveJackpot::onTick() {
    --_secondsLeft;
    // From 1 second left this tick reaches 0: the prize drops to 0, the ticks stop and the next
    // period is asked for.
    _amount = _secondsLeft > 0 ? _amount.value_or(0) + _amountPerSecond : 0;
    if (_secondsLeft <= 0)
        stopTicking();
    // Below 0 the period was over when we heard of it, and has been asked for again already.
    if (_secondsLeft == 0)
        ask();
    show();
}
