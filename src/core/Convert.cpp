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
    const char* begin = bytes.constData() + (bytes.startsWith('+') && !bytes.startsWith("+-") ? 1 : 0);
    const char* end = bytes.constData() + bytes.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(begin, end, number);
    return error == std::errc{} && stop == end && std::isfinite(number) ? number : NaN;
}

int toInt(double number) {
    using Limits = std::numeric_limits<int>;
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
        return "0";
    const bool plain = std::abs(number) >= 1e-6 && std::abs(number) < 1e21;
    std::array<char, 48> text{};
    const auto result = std::to_chars(text.begin(), text.end(), number,
                                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    return QString::fromLatin1(text.data(), result.ptr - text.data());
}

QString jsonText(const QJsonValue& value) {
    if (value.isDouble())
        return toText(value.toDouble());
    if (value.isBool())
        return value.toBool() ? "true" : "false";
    return value.toString();
}

bool isTruthy(const QJsonValue& value) {
    return value.toBool() || value.toDouble() != 0 || !value.toString().isEmpty();
}

double roundHalfUp(double number) {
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
