/*
 * Turns the settings of a table into the list of room variables that stay the same for its whole
 * life.
 */
#include "sandbox/table/TableSettings.h"

namespace sandbox {

TableVariables fixedVariables(const TableSettings& settings) {
    // A tournament has one price, so its fee serves as both the smallest and the largest buy-in.
    const bool tournament = settings.kind == TableKind::SitAndGo;
    TableVariables variables = {
        {"table_mode", int(settings.kind)},
        {"time_limit_real", settings.turnSeconds},
        {"min_level", settings.minLevel},
        {"blind_small", settings.smallBlind},
        {"blind_big", settings.bigBlind},
        {"buyin_min", tournament ? settings.fee : settings.minBuyIn},
        {"buyin_max", tournament ? settings.fee : settings.maxBuyIn},
    };
    if (tournament) {
        variables.append({"tournament_fee", settings.fee});
        // Places count from 1: the default prizes give win_1 = 50, win_2 = 30 and win_3 = 20.
        for (int place = 1; const int percent : settings.prizePercent)
            variables.append({QString("win_%1").arg(place++), percent});
    }
    return variables;
}

} // namespace sandbox
