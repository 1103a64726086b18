#pragma once

#include <QJsonObject>
#include <QStringList>

#include <type_traits>

namespace sandbox {

/// Thrown by a handler when the request is one that a correct client never sends.
struct Violation {
    QString what;
};

/// Texts, numbers and flags as the fields of a message.
template <class... Values>
QStringList fields(const Values&... values) {
    [[maybe_unused]] const auto text = []<class Value>(const Value& value) {
        if constexpr (std::is_integral_v<Value>)
            return QString::number(static_cast<qint64>(value));
        else
            return QString(value);
    };
    return {text(values)...};
}

[[nodiscard]] QJsonObject extensionFrame(const QStringList& message);
[[nodiscard]] QString jsonText(const QJsonObject& object);

} // namespace sandbox
