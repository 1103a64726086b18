/*
 * Shows a player's personal details and statistics, and sends the details back when their owner
 * closes the popup. build() listens for "rPID" before it sends "gPID"; the answer runs show(),
 * which formats the statistics and fills the inputs. Those inputs then hold the only copy of the
 * details, and closePopup() reads them again for "sCPD". Two tables drive the work, so a key is
 * written once and serves for both reading and saving.
 */
#include "social/profile/InformationScreen.h"

#include "core/Money.h"
#include "services/ProfanityUtil.h"
#include "ui/text/CoreTextInput.h"

#include <QDateTime>

namespace {

/// The key in "rPID", which also names the input, and the parameter of "sCPD".
constexpr std::pair<const char*, const char*> TEXT_DETAILS[] = {
    {"gender", "GenderValue"}, {"status", "StatusValue"}, {"city", "CityValue"}, {"likes", "LikesValue"}};

QString date(const JsonRecord& record, const QString& key) {
    // Clamping comes before the cast because converting a double outside the range of qint64 is
    // undefined behaviour. A negative time becomes 0.
    constexpr double END_OF_YEAR_9999 = 253'402'000'000;
    const auto seconds = static_cast<qint64>(std::clamp(record.number(key), 0.0, END_OF_YEAR_9999));
    return QLocale::c().toString(QDateTime::fromSecsSinceEpoch(seconds), u"ddd MMM d yyyy");
}
QString chips(const JsonRecord& record, const QString& key) {
    return Money::getLongCashString(record.number(key));
}
QString experience(const JsonRecord& record, const QString& key) {
    return Money::getShortenedXPString(std::trunc(record.number(key)));
}
QString count(const JsonRecord& record, const QString& key) {
    return QString::number(record.integer(key));
}
QString plain(const JsonRecord& record, const QString& key) {
    return record.text(key);
}
QString share(const JsonRecord& record, const QString& key) {
    // "12|40" becomes "12/40". A text without exactly one bar gives an empty result, and so does a
    // missing value, which splits into a single empty part.
    const QStringList gotAndTotal = record.text(key).split(u'|');
    return gotAndTotal.size() == 2 ? gotAndTotal.join(u'/') : QString();
}

struct Statistic {
    const char* label;
    const char* key;
    QString (*format)(const JsonRecord&, const QString& key);
};

// The order of the rows is the order on screen. labels(), show() and the initial size of _values
// all follow this table, so a new row needs no other change to keep labels and values paired.
constexpr Statistic STATISTICS[] = {
    {"Player since", "created_time", date},
    {"Highest chips", "highest_chip_level", chips},
    {"Experience", "xp", experience},
    {"Hands played", "hands_played", count},
    {"Best hand", "best_hand_string", plain},
    {"Biggest pot win", "biggest_pot_win", chips},
    {"Heads-up hands won", "headsup_wincount", count},
    {"Tourneys won", "sitngo_wincount", count},
    {"Achievements", "achievement_string", share},
};

} // namespace

QStringList InformationScreen::labels() {
    QStringList labels;
    for (const Statistic& statistic : STATISTICS)
        labels << statistic.label;
    return labels;
}

void InformationScreen::build() {
    onRecord("rPID", [this](const JsonRecord& record) { show(record); });
    sendToZone("gPID", {{"dbid", dbid()}});
}

void InformationScreen::show(const JsonRecord& record) {
    _values.clear();
    for (const Statistic& statistic : STATISTICS)
        _values << statistic.format(record, statistic.key);
    emit valuesChanged();

    const int age = record.integer("age");
    // An own age of 0 counts as not given and leaves the input blank; for another player the 0 is
    // shown.
    input("age")->setText(age == 0 && isOwn() ? QString() : QString::number(age));
    // Upper case comes first because tidied() compares with upper-case words: "private" turns into
    // "PRIVATE" and then "Private".
    for (const auto& [key, parameter] : TEXT_DETAILS)
        input(key)->setText(tidied(record.text(key).toUpper()));
    _filled = true;
}

QString InformationScreen::tidied(const QString& detail) const {
    if (detail.isEmpty() || detail == "N/A")
        return isOwn() ? "" : "N/A";
    return detail == "PRIVATE" ? "Private" : detail;
}

void InformationScreen::closePopup() {
    // Inputs that were never filled would wipe what is stored.
    if (!isOwn() || !_filled)
        return;
    // A blank age is sent as 0, which show() turns back into a blank input for the owner.
    QVariantMap details{{"AgeValue", Convert::leadingInt(input("age")->text())}};
    for (const auto& [key, parameter] : TEXT_DETAILS)
        details.insert(parameter, ProfanityUtil::makeStringSafe(input(key)->text()));
    sendToZone("sCPD", details);
}

CoreTextInput* InformationScreen::input(const QString& key) const {
    return part<CoreTextInput>(key);
}
