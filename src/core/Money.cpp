/*
 * Writes amounts as text by dividing by 1000 until the number is short and taking the unit from a
 * list indexed by that count. Chip amounts already count in a power of 1000, so their index starts
 * there; experience and zero start at 0 with the built-in units. One function goes the other way
 * and looks for such amounts in a text, so it has to know the units in use as well.
 */
#include "core/Money.h"

#include "core/Convert.h"
#include "core/Log.h"

#include <cmath>

namespace {

// A row's place in the table is its power of 1000, so rows cannot be reordered or left out.
struct Unit {
    const char* longExt;
    const char* shortExt;
};

// clang-format off
constexpr Unit UNITS[] = {
    {"", ""}, {",000", " K"}, {" MILLION", " M"}, {" BILLION", " B"}, {" TRILLION", " T"}, {" QUADRILLION", " Q"},
    {" QUINTILLION", " QU"}, {" SEXTILLION", " S"}, {" SEPTILLION", " SP"}, {" OCTILLION", " O"}, {" NONILLION", " N"},
    {" DECILLION", " D"}, {" UNDECILLION", " U"}, {" DUODECILLION", " DU"}, {" TREDECILLION", " TR"},
    {" QUATTUORDECILLION", " QT"}, {" QUINDECILLION", " QN"}, {" SEXDECILLION", " SX"}, {" SEPTENDECILLION", " ST"},
    {" OCTODECILLION", " OD"}, {" NOVEMDECILLION", " ND"},
    {" VIGINTILLION", " V"}, {" UNVIGINTILLION", " UV"}, {" DUOVIGINTILLION", " DV"}, {" TREVIGINTILLION", " TV"},
    {" QUATTUORVIGINTILLION", " QV"}, {" QUINVIGINTILLION", " QN"}, {" SEXVIGINTILLION", " SV"},
    {" SEPTENVIGINTILLION", " SP"}, {" OCTOVIGINTILLION", " OV"}, {" NOVEMVIGINTILLION", " NV"},
    {" TRIGINTILLION", " T"}, {" UNTRIGINTILLION", " UT"}, {" DUOTRIGINTILLION", " DT"}, {" TRETRIGINTILLION", " TT"},
    {" QUATTUORTRIGINTILLION", " QT"}, {" QUINTRIGINTILLION", " QN"}, {" SEXTRIGINTILLION", " ST"},
    {" SEPTENTRIGINTILLION", " SP"}, {" OCTOTRIGINTILLION", " OT"}, {" NOVEMTRIGINTILLION", " NT"},
    {" QUADRAGINTILLION", " Q"},
};
// clang-format on

/// Experience is counted in the first few built-in units, whatever the server says about chips.
constexpr qsizetype EXPERIENCE_UNITS = 6;
constexpr double LONG_FORM_LIMIT = 1e15;
constexpr double PLAIN_EXPERIENCE_LIMIT = 10'000;

QStringList builtInUnits(bool longExt, qsizetype count = std::size(UNITS)) {
    QStringList units;
    for (qsizetype i = 0; i < count; ++i)
        units << (longExt ? UNITS[i].longExt : UNITS[i].shortExt);
    return units;
}

int power() {
    return std::max(0, Money::Instance().multiplier_power);
}

QString grouped(double value) {
    QString text = Convert::toText(value);
    const qsizetype firstDigit = value < 0 ? 1 : 0;
    qsizetype wholeEnd = firstDigit;
    while (wholeEnd < text.size() && text[wholeEnd].isDigit())
        ++wholeEnd;
    // Goes from right to left, so a comma does not shift the places still to come: 1234567 gets
    // one at 4, then at 1. Stopping before the first digit keeps "123" and "-123" without a comma.
    for (qsizetype at = wholeEnd - 3; at > firstDigit; at -= 3)
        text.insert(at, u',');
    return text;
}

} // namespace

Money::Money() : Long_Cash_Exts(builtInUnits(true)), Short_Cash_Exts(builtInUnits(false)) {}

QString Money::getShortenedCashString(double value, bool useCustomExts, bool longExt) {
    const bool cash = useCustomExts && value != 0;
    const QStringList& cashUnits = longExt ? Instance().Long_Cash_Exts : Instance().Short_Cash_Exts;
    const QStringList units = cash ? cashUnits : builtInUnits(longExt, EXPERIENCE_UNITS);

    qsizetype index = cash ? power() : 0;
    // With power 2, 1500 becomes 1.5 at index 3, the billions. Infinity stays infinite when
    // divided, so it must not enter the loop.
    for (; value >= 1000 && std::isfinite(value); value /= 1000)
        ++index;
    if (index >= units.size()) {
        debugLog("MoneyUtil:Warning: Server multiplier is out of range of client values array, this needs updating as "
                 "values will look strange!");
        // An empty list gives -1, for which `value()` below returns an empty text.
        index = units.size() - 1;
    }
    return Convert::toText(Convert::roundHalfUp(value * 1000) / 1000) + units.value(index);
}

QString Money::getShortenedCashStringLongExt(double value, bool useCustomExts) {
    return getShortenedCashString(value, useCustomExts, true);
}

QString Money::getLongCashString(double value, bool useCustomExts) {
    const double unit = std::pow(1000.0, power());
    // An amount smaller than one unit is taken as counted in units, any other as already written
    // out: with power 2, 2.5 becomes 2500000.
    const double whole = useCustomExts && value != 0 && value < unit ? value * unit : value;
    // A unit for power 0 would be missing from bare digits. The short form gets the unscaled
    // value, as it applies the power itself.
    if (whole >= LONG_FORM_LIMIT || !Instance().Long_Cash_Exts.value(0).isEmpty())
        return getShortenedCashString(value, useCustomExts);
    return grouped(whole);
}

QString Money::getShortenedXPString(double value) {
    return value < PLAIN_EXPERIENCE_LIMIT ? Convert::toText(value) : getShortenedCashString(value, false);
}

bool Money::holdsAmount(QStringView text) {
    const auto followedByUnit = [](QStringView rest) {
        const auto endsThere = [rest](const QString& unit) {
            // The unit has to end there: " M" counts in "5 M!" but not in "5 Maps". An empty unit
            // would fit after any number.
            return !unit.isEmpty() && rest.startsWith(unit) &&
                   (rest.size() == unit.size() || !rest[unit.size()].isLetterOrNumber());
        };
        // Only the built-in units are kept between calls, as the others can be replaced.
        static const QStringList builtIn = builtInUnits(true) + builtInUnits(false) + QStringList{" XP", " CHIPS"};
        return std::ranges::any_of(Instance().Long_Cash_Exts, endsThere) ||
               std::ranges::any_of(Instance().Short_Cash_Exts, endsThere) || std::ranges::any_of(builtIn, endsThere);
    };
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (!text[at].isDigit() || (at > 0 && text[at - 1].isDigit()))
            continue;
        if (at > 0 && text[at - 1] == u'$')
            return true;
        qsizetype end = at;
        // "1,234.5": a separator belongs to the number only between digits.
        while (end < text.size() && (text[end].isDigit() || ((text[end] == u',' || text[end] == u'.') &&
                                                             end + 1 < text.size() && text[end + 1].isDigit())))
            ++end;
        // A number alone is an amount in its plain form.
        if (followedByUnit(text.sliced(end)) || (at == 0 && end == text.size()))
            return true;
        // Jumps past the whole number, or the 234 of "1,234" would be tried on its own. The
        // character that `++at` then skips is no digit.
        at = end;
    }
    return false;
}

QString Time::getTimeCodeStringMMSS(int seconds) {
    // Negative time reads as 00:00, and 3675 seconds as 61:15.
    seconds = std::max(0, seconds);
    return QString::asprintf("%02d:%02d", seconds / 60, seconds % 60);
}
