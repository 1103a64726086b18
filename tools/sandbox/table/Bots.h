#pragma once

#include "sandbox/table/TableState.h"

namespace sandbox::table::bots {

[[nodiscard]] std::chrono::milliseconds thinkingTime(BotStyle style, QRandomGenerator& random);
/// A legal action for the bot whose turn it is. It looks at no cards but its own and the board.
[[nodiscard]] poker::Action decide(const TableState& state, int seat);
/// Now and then one bot remarks on the hand just paid.
void chat(const TableState& state, const std::vector<poker::Share>& wins);

} // namespace sandbox::table::bots
