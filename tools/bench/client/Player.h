#pragma once

#include "sandbox/table/Table.h"
#include "sim/drive/Driver.h"

namespace bench {

/// A driver that knows the way to the sandbox's tables.
class Player : public sim::Driver {
public:
    static constexpr int TABLE_WITH_A_SEAT = 201;
    static constexpr int FULL_TABLE = 203;

    using Driver::Driver;

    /// From a first start to the lobby.
    void signUp();
    void join(int room);
    void leave();
    void sitDown();
    /// Taps CHECK or CALL if it is the player's turn.
    bool actIfAsked();

    [[nodiscard]] sandbox::Table& table(int room) { return *simulator().sandbox()->table(room); }
};

} // namespace bench
