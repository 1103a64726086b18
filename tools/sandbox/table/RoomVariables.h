#pragma once

#include "sandbox/table/TableState.h"

#include <QHash>

namespace sandbox::table {

/// Keeps the room's variables in step with the table.
class RoomVariables {
public:
    explicit RoomVariables(const TableState& state) : _state(state) {}

    /// Announces what has changed, and only that: a client drops an update that repeats "turnProgress".
    void publish();

private:
    [[nodiscard]] TableVariables current() const;
    [[nodiscard]] int flagsOf(int seat) const;

    const TableState& _state;
    QHash<QString, QVariant> _published;
};

} // namespace sandbox::table
