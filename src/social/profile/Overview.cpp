/*
 * Turns the raw "rPOD" record into texts and numbers that a view can show unchanged. The caller
 * passes the current time in, so reading depends on no clock.
 */
#include "social/profile/Overview.h"

#include "core/Money.h"

namespace {

constexpr qint64 DAY_SECONDS = 24 * 60 * 60;
constexpr qint64 MONTH_DAYS = 31;

QString counted(qint64 count, const QString& unit) {
    return QString("%1 %2%3").arg(count).arg(unit, count > 1 ? "s" : "");
}

} // namespace

Overview Overview::read(const JsonRecord& record, qint64 nowSeconds) {
    // The two expiry times do not add up: the later one alone decides how much time is left.
    const int vipExpiry = std::max(record.integer("elite_expire"), record.integer("day_pass_expire"));
    const double required = record.number("level_xp_required");
    // The check on the required points avoids a division by zero, and the clamp keeps the progress
    // within 0 to 1.
    return {.known = true,
            .name = record.text("name"),
            .flag = record.integer("flag"),
            .vipTimeLeft = timeLeftText(vipExpiry - nowSeconds),
            .chips = u'$' + Money::getLongCashString(record.number("cash")),
            .level = record.integer("level"),
            .levelProgress = required > 0 ? std::clamp(record.number("current_level_xp") / required, 0.0, 1.0) : 0,
            .buddyCount = record.integer("buddy_count"),
            .friendStatus = record.integer("friend_status"),
            .blocked = record.integer("user_blocked") == 1};
}

QString Overview::timeLeftText(qint64 seconds) {
    if (seconds <= 0)
        return {};
    // Days round up, so one second left still reads "1 day", while months are whole blocks of 31
    // days. Exactly 40 days give 1 month and 40 % 31 = 9 days.
    const qint64 days = (seconds + DAY_SECONDS - 1) / DAY_SECONDS;
    const qint64 months = seconds / (MONTH_DAYS * DAY_SECONDS);
    return months > 0 ? counted(months, "month") + ", " + counted(days % MONTH_DAYS, "day") : counted(days, "day");
}

QString Overview::buddyLabel() const {
    static const QStringList labels = {"ADD FRIEND", "UN-FRIEND", "PENDING", "BLOCKED"};
    // A status above 3 reads as "BLOCKED"; a negative one gives an empty text, since value()
    // returns a default outside the list.
    return labels.value(std::min<int>(friendStatus, Blocked));
}
