/*
 * Makes damaged frames and web replies out of sound ones, mostly by walking down to one random
 * field and spoiling that, so that the text around it still parses. The work ends in two methods
 * that call each other, since JSON can hold packed text and packed text can hold JSON. Every
 * choice is drawn from the caller's generator, which must outlive the object; the same seed and
 * the same calls in the same order give the same damage.
 */
#include "Mutator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

Mutator::Mutator(QRandomGenerator& random, const QString& trapUrl) : _random(random) {
    // The leading bar makes the empty text the first poison. No arguments are filled in, so %1 and
    // %2 stay as they are.
    _poisons = QString("|0|1|2|-1|-7|9|10|0.5|2147483647|-2147483648|99999999999999999999|1e308|-1e308|1e-300|nan|"
                       "Infinity|abc|Xx|BACK|%1%2|../../x|;;;|:::|,,,|{}|[]|{\"a\":[null]}")
                   .split(u'|');
    // An address does not survive in a record that colons separate. A picture without one is missed with a warning.
    _poisons << "<img src='missing.png'>";
    // These are added one by one because the split above would cut or lose a text made of bars.
    // The 10 is a length in bytes: 2 for newline and tab, 3 and 4 for the two wide characters, 1
    // for the last.
    _poisons << "|||" << QString(5000, u'W') << QString::fromUtf8("\n\t\u202e\U0001F0A1\x01", 10)
             << "<img src='" + trapUrl + "'><b><font size='99' color='red'>x"
             << "</font></b><a href='file:///etc/passwd'>&lt;img src='" + trapUrl + "'&gt;";
}

QString Mutator::poison() {
    return _poisons[_random.bounded(static_cast<int>(_poisons.size()))];
}

QString Mutator::spoilText(const QString& text) {
    if (const auto json = QJsonDocument::fromJson(text.toUtf8()); json.isObject() && !oneIn(4))
        return QJsonDocument(spoil(json.object()).toObject()).toJson(QJsonDocument::Compact);

    // Given "55|Ann", the bar yields two parts; if the second is picked for replacement, it holds
    // no separator, becomes a poison, and "55|" stays in front. The recursion ends because a part
    // no longer contains the separator it was split at.
    for (const QChar separator : {u';', u'|', u':', u','}) {
        QStringList parts = text.split(separator);
        if (parts.size() == 1 || oneIn(6))
            continue;
        const int at = _random.bounded(static_cast<int>(parts.size()));
        if (oneIn(5))
            parts.resize(at);
        else if (oneIn(10))
            parts.insert(at, 40, QString(parts[at]));
        else
            parts[at] = spoilText(parts[at]);
        return parts.join(separator);
    }
    return poison();
}

// One member or element is spoilt on each level, and empty containers come back unchanged.
// Booleans, nulls and a third of the numbers read as an empty string at the end, and so turn into
// a poison text.
QJsonValue Mutator::spoil(const QJsonValue& value) {
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        if (const QStringList keys = object.keys(); !keys.isEmpty()) {
            const QString key = keys[_random.bounded(static_cast<int>(keys.size()))];
            object[key] = oneIn(8) ? QJsonValue() : spoil(object[key]);
        }
        return object;
    }
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        if (!array.isEmpty()) {
            const int at = _random.bounded(static_cast<int>(array.size()));
            oneIn(6) ? array.removeAt(at) : array.replace(at, spoil(array[at]));
        }
        return array;
    }
    if (value.isDouble() && !oneIn(3))
        return QJsonArray{0, 1, -1, 10, 1e9, 1e300}[_random.bounded(6)];
    return spoilText(value.toString());
}

QString Mutator::spoilReply(const QString& reply) {
    // The sum is 0 when there is no equals sign. For "success=1&message=Hello" only Hello is
    // replaced, and the encoding keeps an ampersand in the poison from starting a new field.
    if (const qsizetype lastValue = reply.lastIndexOf(u'=') + 1)
        return reply.left(lastValue) + QUrl::toPercentEncoding(poison());
    return spoilText(reply);
}

QString Mutator::spoilFrame(const QString& text) {
    QJsonObject frame = QJsonDocument::fromJson(text.toUtf8()).object();
    // One to three rounds of damage, or fifteen in a quarter of the cases, each on top of the
    // last.
    for (int i = oneIn(4) ? 15 : _random.bounded(1, 4); i > 0; --i) {
        // Mostly the payload: a frame whose kind or command is spoilt is merely ignored.
        QJsonArray data = frame["data"].toArray();
        if (data.size() > 2 && !oneIn(40)) {
            // The first two entries are left alone; of ["mBI","1","5000"] only the last can be
            // hit. The size check above keeps this range from being empty.
            const int at = _random.bounded(2, static_cast<int>(data.size()));
            oneIn(12) ? data.removeLast() : data.replace(at, spoilText(data[at].toString()));
            frame["data"] = data;
        } else if (frame.contains("vars") && !oneIn(10)) {
            frame["vars"] = spoil(frame["vars"]);
        } else {
            frame = spoil(frame).toObject();
        }
    }
    return QJsonDocument(frame).toJson(QJsonDocument::Compact);
}
