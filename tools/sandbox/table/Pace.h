#pragma once

#include <chrono>

/// How long the dealer waits after each step. Most of these give one of the client's animations its time.
namespace sandbox::table::pace {

using namespace std::chrono_literals;

constexpr auto beforeHand = 1200ms;
constexpr auto holeCards = 1600ms;
constexpr auto action = 500ms;
constexpr auto sweep = 600ms;
constexpr auto flop = 2000ms;
constexpr auto turnOrRiver = 900ms;
constexpr auto reveal = 2200ms;
constexpr auto suspense = 700ms; ///< Added to each street once the hands are face up.
constexpr auto potFlight = 800ms;
/// With the flight this stays below the 2.7 s after which the client, left alone, clears the table.
constexpr auto betweenPots = 1100ms;
constexpr auto afterShowdown = 2400ms;
constexpr auto afterWalkover = 1500ms;

/// The client reports its own time-out; the server's clock is for one that cannot.
constexpr auto turnGrace = 2s;
constexpr auto quickTurn = 800ms;
constexpr auto longestThought = 2400ms;

constexpr auto buyIn = 30s;
constexpr auto botRegistration = 1500ms;
constexpr auto afterTournament = 5s;

} // namespace sandbox::table::pace
