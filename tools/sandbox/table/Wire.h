#pragma once

#include <QJsonObject>
#include <QStringList>

#include <cmath>
#include <optional>

namespace sandbox::table {

/// The fields of a message from texts and numbers.
template <typename... Values>
[[nodiscard]] QStringList fields(const Values&... values) {
    const auto text = []<typename Value>(const Value& value) {
        if constexpr (std::is_arithmetic_v<Value>)
            return QString::number(value);
        else
            return QString(value);
    };
    return {text(values)...};
}

/// A parameter sent as a number or as its text, without any fraction; none if it is missing, negative or absurd.
[[nodiscard]] inline std::optional<qint64> wholeNumber(const QJsonObject& params, QStringView key) {
    constexpr double largestExact = 9e15;
    const QJsonValue value = params[key];
    bool valid = value.isDouble();
    const double number = value.isString() ? value.toString().toDouble(&valid) : value.toDouble();
    if (!valid || !(number >= 0 && number <= largestExact))
        return std::nullopt;
    return qint64(number);
}

} // namespace sandbox::table
