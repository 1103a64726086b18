#pragma once

#include "core/Singleton.h"

#include <QStringList>

/// Formats chip and experience amounts. The one object holds the units, which the server may replace at sign-in.
class Money : public Singleton<Money> {
public:
    Money();

    /// "1.5 K": divided down by powers of 1000, with at most three decimals and a unit.
    [[nodiscard]] static QString getShortenedCashString(double value, bool useCustomExts = true, bool longExt = false);
    /// "2.5 MILLION"
    [[nodiscard]] static QString getShortenedCashStringLongExt(double value, bool useCustomExts = true);
    /// "1,234,567"
    [[nodiscard]] static QString getLongCashString(double value, bool useCustomExts = true);
    /// "9999", "10 K"
    [[nodiscard]] static QString getShortenedXPString(double value);
    /// Whether the text shows an amount of chips or experience: a number alone, one after "$", or one followed by a
    /// unit of these or of the built-in ones, or by " XP" or " CHIPS". Labels take their rule for amounts from this, so
    /// that none can miss it.
    [[nodiscard]] static bool holdsAmount(QStringView text);

    /// The power of 1000 in which the server's chip amounts count.
    int multiplier_power = 0;
    /// The units, indexed by power of 1000.
    QStringList Long_Cash_Exts;
    QStringList Short_Cash_Exts;
};

namespace Time {
/// "01:15". The minutes are not limited to two digits.
[[nodiscard]] QString getTimeCodeStringMMSS(int seconds);
} // namespace Time
