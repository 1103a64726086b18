#pragma once

#include "sandbox/world/Wire.h"
#include "sandbox/world/World.h"

namespace sandbox::zone {

/// One request to the zone extension. Reading a parameter that is missing or malformed throws a Violation.
struct Request {
    World& world;
    User& user;
    QJsonObject params;

    [[nodiscard]] Account& me() const { return user.account; }
    [[nodiscard]] qint64 now() const { return world.clock.seconds(); }

    [[nodiscard]] QString text(const QString& key) const;
    /// A whole number, sent as a number or as its text.
    [[nodiscard]] qint64 number(const QString& key) const;
    [[nodiscard]] int number(const QString& key, int min, int max) const;
    /// The account whose database id the parameter holds.
    [[nodiscard]] Account& player(const QString& key) const;
    [[nodiscard]] Account& playerOrMe(const QString& key) const { return params.contains(key) ? player(key) : me(); }

    template <class... Values>
    void reply(const QString& command, const Values&... values) const {
        user.send(command, fields(values...));
    }
};

} // namespace sandbox::zone
