/*
 * Wraps a message's fields in the JSON frame for extension messages and turns JSON objects into
 * compact, single-line text.
 */
#include "sandbox/world/Wire.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace sandbox {

QJsonObject extensionFrame(const QStringList& message) {
    return {{"t", "ext"}, {"type", "str"}, {"data", QJsonArray::fromStringList(message)}};
}

QString jsonText(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace sandbox
