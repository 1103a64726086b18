#pragma once

#include "core/Convert.h"

#include <QStringList>

/// Reads a server message, or a record packed inside one, by position. No index is ever out of range:
/// a missing field is "" as a text, 0 as an integer and NaN as a number.
class Fields {
public:
    Fields() = default;
    explicit Fields(QStringList fields) : _fields(std::move(fields)) {}
    Fields(const QString& packed, QChar separator) : _fields(packed.split(separator)) {}

    /// Of a message: [0] is its command, [1] the room id, and its own fields start at [2].
    [[nodiscard]] QString command() const { return text(0); }

    [[nodiscard]] bool has(qsizetype index) const { return index >= 0 && index < _fields.size(); }
    [[nodiscard]] qsizetype size() const { return _fields.size(); }
    [[nodiscard]] const QStringList& all() const { return _fields; }

    [[nodiscard]] QString text(qsizetype index) const { return _fields.value(index); }
    [[nodiscard]] int integer(qsizetype index) const { return Convert::toInt(text(index)); }
    [[nodiscard]] double number(qsizetype index) const { return Convert::toNumber(text(index)); }

    /// The record packed in a field. An empty field splits into one empty entry.
    [[nodiscard]] Fields split(qsizetype index, QChar separator) const { return {text(index), separator}; }

    /// The records packed in a field, without the empty ones.
    [[nodiscard]] QList<Fields> records(qsizetype index, QChar betweenRecords, QChar betweenFields) const {
        QList<Fields> records;
        for (const QString& record : text(index).split(betweenRecords, Qt::SkipEmptyParts))
            records.emplace_back(record, betweenFields);
        return records;
    }

private:
    QStringList _fields;
};
