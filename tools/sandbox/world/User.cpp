/*
 * Maintains a user's variables and sends frames to their client. Everything goes out through
 * outlet, and where that is empty, as for a bot, sending does nothing. setVariables merges the
 * changes into the stored list and then broadcasts just the changes, while toJson gives the full
 * list.
 */
#include "sandbox/world/User.h"

#include "sandbox/world/Room.h"
#include "sandbox/world/Wire.h"

namespace sandbox {

// A change overwrites the entry of the same name or is appended. An invalid QVariant means
// removal: {"item_id", {}} is first stored like any other value, and the last step then drops it.
void merge(TableVariables& variables, const TableVariables& changes) {
    for (const auto& change : changes) {
        const auto known = std::ranges::find(variables, change.first, &TableVariables::value_type::first);
        if (known == variables.end())
            variables << change;
        else
            known->second = change.second;
    }
    variables.removeIf([](const auto& variable) { return !variable.second.isValid(); });
}

QJsonArray toJson(const TableVariables& variables) {
    QJsonArray pairs;
    for (const auto& [name, value] : variables)
        pairs.append(QJsonArray{name, QJsonValue::fromVariant(value)});
    return pairs;
}

void User::sendFrame(const QJsonObject& frame) const {
    if (outlet)
        outlet(frame);
}

void User::send(const QString& command, const QStringList& fields) const {
    // A user who is in no room gets -1 as the room id, so the later fields keep their positions.
    if (outlet)
        outlet(extensionFrame(sandbox::fields(command, room ? room->id() : -1) + fields));
}

void User::sendChips() const {
    send("rPU", {"cash:" + QString::number(account.chips)});
}

void User::sendVipExpiry() const {
    send("rPU", {"elite_expires:" + fields(account.eliteExpiry, account.dayPassExpiry).join(';')});
}

void User::setVariables(const TableVariables& changes) {
    merge(variables, changes);
    if (room)
        room->broadcast({{"t", "userVars"}, {"user", id}, {"vars", sandbox::toJson(changes)}});
}

QJsonObject User::toJson() const {
    return {{"id", id}, {"name", account.id}, {"vars", sandbox::toJson(variables)}};
}

} // namespace sandbox
