/*
 * Reads numbers from texts and writes them back. The int readers go through toNumber, so a text
 * that spells no number becomes NaN there and then 0.
 */
#include "core/Convert.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Convert {

double toNumber(QStringView text) {
    const QByteArray bytes = text.trimmed().toLatin1();
    // from_chars takes no leading plus, so one is stepped over. "+-5" keeps its plus and fails.
    const char* begin = bytes.constData() + (bytes.startsWith('+') && !bytes.startsWith("+-") ? 1 : 0);
    const char* end = bytes.constData() + bytes.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(begin, end, number);
    // Turns away an empty text, "12px", where the reading stops early, and "1e999", which is out
    // of range. from_chars also reads "inf" and "nan", hence the last test.
    return error == std::errc{} && stop == end && std::isfinite(number) ? number : NaN;
}

int toInt(double number) {
    using Limits = std::numeric_limits<int>;
    // NaN is tested first because clamp would let it through, and casting it or a number beyond
    // int is undefined.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

int toInt(QStringView text) {
    return toInt(toNumber(text));
}

int leadingInt(const QString& text) {
    static const QRegularExpression integer(R"(^\s*[-+]?[0-9]+)");
    return toInt(integer.match(text).captured());
}

QString toText(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    if (number == 0)
        return "0"; // minus zero too
    // The shortest digits that read back as the number, then laid out by the platform's rule.
    std::array<char, 32> buffer{};
    const char* end = std::to_chars(buffer.begin(), buffer.end(), std::abs(number), std::chars_format::scientific).ptr;
    const char* e = std::find<const char*>(buffer.data(), end, 'e');
    QString digits;
    for (const char* c = buffer.data(); c != e; ++c)
        if (*c != '.')
            digits += QLatin1Char(*c);
    int exponent = 0;
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, exponent);

    const qsizetype count = digits.size();
    // 1500 comes as "1.5e+03": digits "15", exponent 3, point 4, so two zeros follow. 0.00015 has
    // point -3 and takes three zeros after "0.".
    const int point = exponent + 1; // the number is 0.digits times ten to this
    QString text = number < 0 ? "-" : "";
    if (count <= point && point <= 21)
        text += digits + QString(point - count, u'0');
    else if (0 < point && point <= 21)
        text += digits.left(point) + u'.' + digits.mid(point);
    else if (-6 < point && point <= 0)
        text += "0." + QString(-point, u'0') + digits;
    else
        text += digits.left(1) + (count > 1 ? u'.' + digits.mid(1) : QString()) + u'e' + (exponent < 0 ? u'-' : u'+') +
                QString::number(std::abs(exponent));
    return text;
}

QString jsonText(const QJsonValue& value) {
    if (value.isDouble())
        return toText(value.toDouble());
    if (value.isBool())
        return value.toBool() ? "true" : "false";
    return value.toString();
}

bool isTruthy(const QJsonValue& value) {
    // Each accessor falls back to false, 0 or an empty text for another type, so null, arrays and
    // objects are false.
    return value.toBool() || value.toDouble() != 0 || !value.toString().isEmpty();
}

double roundHalfUp(double number) {
    // -2.5 lies 0.5 above its floor of -3 and gives -2. Adding 0.5 before taking the floor would
    // turn 0.49999999999999994 into 1.
    const double below = std::floor(number);
    return number - below >= 0.5 ? below + 1 : below;
}

bool isDigits(QStringView text) {
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString md5(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace Convert
