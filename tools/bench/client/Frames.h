#pragma once

#include "bench/client/Report.h"

namespace bench {

/// Everything that is measured inside one running client: frames, touches, and building screens.
void measureFrames(Report& report);

/// A thousand hands and fifty table visits must leave nothing behind.
void measureGrowth(Report& report);

} // namespace bench
