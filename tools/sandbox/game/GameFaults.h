#pragma once

#include "sandbox/Sandbox.h"

#include <QSet>

#include <optional>

namespace sandbox {

/// The ways in which a test has told the game server to misbehave.
struct GameFaults {
    QSet<QString> ignored;
    std::optional<QString> loginRefusal;
    std::optional<QString> joinRefusal;
    Sandbox::FrameFilter filter;
};

} // namespace sandbox
