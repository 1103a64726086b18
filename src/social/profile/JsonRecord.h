#pragma once

#include "core/Convert.h"

#include <QJsonObject>

/// Reads a JSON object whose numbers may come as numbers or as texts. A missing value is "" or 0.
class JsonRecord {
public:
    explicit JsonRecord(QJsonObject values) : _values(std::move(values)) {}

    [[nodiscard]] QString text(const QString& key) const { return Convert::jsonText(_values[key]); }
    [[nodiscard]] int integer(const QString& key) const { return Convert::leadingInt(text(key)); }
    [[nodiscard]] double number(const QString& key) const { return Convert::orZero(Convert::toNumber(text(key))); }

private:
    QJsonObject _values;
};
