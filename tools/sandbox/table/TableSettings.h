#pragma once

#include "sandbox/table/TableHost.h"

#include <array>

namespace sandbox {

/// The values are those of the room variable "table_mode".
enum class TableKind { Cash = 0, SitAndGo = 3, AllInOrFold = 4 };

/// What makes one table differ from another.
struct TableSettings {
    QString name;
    TableKind kind = TableKind::Cash;
    int seats = 9;
    int bots = 0;          ///< Seated from the start. At a sit-and-go more fill the seats once a player has bought in.
    qint64 smallBlind = 5; ///< At a sit-and-go, the blinds of the first level.
    qint64 bigBlind = 10;
    qint64 minBuyIn = 200;
    qint64 maxBuyIn = 2000;
    int minLevel = 0;
    int turnSeconds = 20;

    // Sit-and-go only.
    qint64 fee = 1000;    ///< Also the starting stack; all of it goes into the prizes.
    int blindMinutes = 2; ///< The blinds double this often.
    std::array<int, 3> prizePercent = {50, 30, 20};
};

/// The room variables that never change, which the room list reads.
[[nodiscard]] TableVariables fixedVariables(const TableSettings& settings);

} // namespace sandbox
