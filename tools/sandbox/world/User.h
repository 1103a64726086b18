#pragma once

#include "sandbox/accounts/Account.h"
#include "sandbox/table/TableHost.h"

#include <QJsonArray>
#include <QJsonObject>

namespace sandbox {

class Room;

/// Applies changes to a list of room or user variables.
void merge(TableVariables& variables, const TableVariables& changes);
[[nodiscard]] QJsonArray toJson(const TableVariables& variables);

/// An account that is logged in to a zone: a real client or a bot.
struct User {
    using Outlet = std::function<void(const QJsonObject& frame)>;

    int id;
    Account& account;
    int zone;
    Outlet outlet; ///< Empty for a bot.
    TableVariables variables;
    Room* room = nullptr;

    void sendFrame(const QJsonObject& frame) const;
    /// Sends the extension message [command, room id, fields...].
    void send(const QString& command, const QStringList& fields = {}) const;
    void sendChips() const;
    void sendVipExpiry() const;
    /// Stores the variables and announces them to the user's room.
    void setVariables(const TableVariables& changes);
    [[nodiscard]] QJsonObject toJson() const;
};

} // namespace sandbox
