#pragma once

#include "sandbox/table/TableState.h"

namespace sandbox::table {

/// Books the hand just paid for every client who played it to its end, and announces what they earned.
void awardExperience(const TableState& state, const std::vector<poker::Share>& wins);

} // namespace sandbox::table
