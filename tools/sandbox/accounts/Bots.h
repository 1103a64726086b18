#pragma once

#include "sandbox/accounts/Account.h"

namespace sandbox {

/// The bot with this number, with a past of its own. It is the same in every run.
[[nodiscard]] Account makeBot(int index, qint64 now);

} // namespace sandbox
