#pragma once

#include "bench/client/Report.h"
#include "sim/Simulator.h"

namespace bench {

/// Start-up time and memory. Both need a process that holds the client and nothing else, so this program starts
/// itself again, against a sandbox in the first process.
void measureProcesses(Report& report);

/// The two jobs of that second process. Each prints its resident memory when it gets there: at the first frame, and
/// seated at a full table on the player's turn, after the raise picker was opened and closed.
int runToFirstFrame(const sim::Options& options);
int runToSeatedTurn(const sim::Options& options);

} // namespace bench
