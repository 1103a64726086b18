#pragma once

#include <QJsonValue>
#include <QString>

#include <limits>

/// The protocol's conversions between texts and numbers. Qt's own differ in ways that servers would notice.
namespace Convert {

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

/// The decimal number that the whole text spells, blanks around it aside; otherwise NaN. Never infinite.
[[nodiscard]] double toNumber(QStringView text);
/// Cuts the fraction. NaN gives 0, and a number beyond the range gives the nearest int.
[[nodiscard]] int toInt(double number);
[[nodiscard]] int toInt(QStringView text);
/// The integer that the text begins with, after any blanks: "25 years" gives 25. Without one, 0.
[[nodiscard]] int leadingInt(const QString& text);
/// The shortest decimal text that reads back as the number, laid out as the platform prints numbers:
/// "1.5", "1000000", "0.000001", "1e-7", "1e+21", "NaN".
[[nodiscard]] QString toText(double number);
/// A text as it is; a number or Boolean spelt out; anything else empty.
[[nodiscard]] QString jsonText(const QJsonValue& value);
/// A number, or a text that spells one; otherwise NaN.
[[nodiscard]] inline double jsonNumber(const QJsonValue& value) {
    return toNumber(jsonText(value));
}
/// True for true, a non-zero number and a non-empty text.
[[nodiscard]] bool isTruthy(const QJsonValue& value);
/// For amounts that are shown or added up: NaN and the infinities count as 0.
[[nodiscard]] inline double orZero(double number) {
    return qIsFinite(number) ? number : 0;
}
[[nodiscard]] double roundHalfUp(double number);
/// Whether the text is one or more of the digits 0 to 9 and nothing else.
[[nodiscard]] bool isDigits(QStringView text);
/// The MD5 digest of the text's UTF-8 bytes, as 32 lower-case hexadecimal digits.
[[nodiscard]] QString md5(const QString& text);

} // namespace Convert
