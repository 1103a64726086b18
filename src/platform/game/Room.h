#pragma once

#include "core/Convert.h"

#include <QHash>
#include <QMap>

/// The variables of a room or a user. Every value is kept as text; a missing one reads like a missing field.
class Variables {
public:
    [[nodiscard]] bool has(const QString& name) const { return _values.contains(name); }
    [[nodiscard]] QString text(const QString& name) const { return _values.value(name); }
    [[nodiscard]] int integer(const QString& name) const { return Convert::toInt(text(name)); }
    [[nodiscard]] double number(const QString& name) const { return Convert::toNumber(text(name)); }

    void set(const QString& name, const QString& value) { _values.insert(name, value); }
    void remove(const QString& name) { _values.remove(name); }

private:
    QHash<QString, QString> _values;
};

struct User {
    int id = -1;  ///< the game server's number for this connection
    QString name; ///< the player's database id
    Variables vars;
};

struct Room {
    int id = -1;
    QString name;
    int userCount = 0;
    int maxUsers = 0;
    bool limbo = false; ///< a zone's waiting room
    bool game = false;
    Variables vars;
};

/// The users of a room by id.
using UserList = QMap<int, User>;
