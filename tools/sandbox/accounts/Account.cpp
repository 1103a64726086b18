/*
 * The rules for changing one account: its level, chips, VIP time, awards, messages and buddies.
 * Nothing here saves; the changes stay in memory until the accounts are written elsewhere.
 */
#include "sandbox/accounts/Account.h"

namespace sandbox {

Level Account::level() const {
    constexpr int spanPerLevel = 100;
    Level level{1, 0, spanPerLevel};
    // Each level is 100 wider than the one before. With 350 experience, level 1 covers 0 to 99 and
    // level 2 covers 100 to 299, so the loop stops at level 3, which starts at 300 and spans 300.
    while (experience - level.start >= level.span)
        level = {level.number + 1, level.start + level.span, level.span + spanPerLevel};
    return level;
}

bool Account::isVip(qint64 now) const {
    return std::max(eliteExpiry, dayPassExpiry) > now;
}

void Account::addChips(qint64 amount) {
    chips += amount;
    highestChips = std::max(highestChips, chips);
}

void Account::addVip(int months, int days, qint64 now) {
    constexpr int daysPerMonth = 31;
    // Time still running is extended, while time that has lapsed counts from now.
    if (months > 0)
        eliteExpiry = std::max(eliteExpiry, now) + secondsPerDay * daysPerMonth * months;
    if (days > 0)
        dayPassExpiry = std::max(dayPassExpiry, now) + secondsPerDay * days;
}

void Account::earn(Award award) {
    if (!awards.contains(award))
        awards << award;
}

int Account::post(Message::Type type, const QString& subject, const QString& text, const QString& senderId) {
    inbox << Message{++lastMessageId, type, subject, text, senderId};
    return lastMessageId;
}

void befriend(Account& one, Account& other) {
    // Each side is checked by itself, so a friendship that only one of them lists is completed
    // without a duplicate.
    if (!one.buddies.contains(other.id))
        one.buddies << other.id;
    if (!other.buddies.contains(one.id))
        other.buddies << one.id;
}

QStringList idsOf(const QList<Account*>& accounts) {
    QStringList ids;
    for (const Account* account : accounts)
        ids << account->id;
    return ids;
}

} // namespace sandbox
