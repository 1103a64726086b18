/*
 * Reads and checks the parameters of a request, so that handlers get a usable value or a Violation
 * ends the request.
 */
#include "sandbox/zone/Request.h"

namespace sandbox::zone {

QString Request::text(const QString& key) const {
    if (!params[key].isString())
        throw Violation{key + " must be a text"};
    return params[key].toString();
}

qint64 Request::number(const QString& key) const {
    const QJsonValue value = params[key];
    // 3.0 passes but 3.5 does not, as toInteger gives 0 for it. For a text such as "12a",
    // toLongLong clears the flag instead.
    bool whole = value.isDouble() && static_cast<double>(value.toInteger()) == value.toDouble();
    const qint64 number = value.isString() ? value.toString().toLongLong(&whole) : value.toInteger();
    if (!whole)
        throw Violation{key + " must be a whole number"};
    return number;
}

int Request::number(const QString& key, int min, int max) const {
    const qint64 value = number(key);
    if (value < min || value > max)
        throw Violation{key + " is out of range"};
    return static_cast<int>(value);
}

Account& Request::player(const QString& key) const {
    // Going through a number normalises the id, so "007" finds player 7.
    Account* account = world.accounts.find(QString::number(number(key)));
    if (!account)
        throw Violation{key + " names no player"};
    return *account;
}

} // namespace sandbox::zone
