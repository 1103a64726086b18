#pragma once

#include "core/Config.h"

/// The settings that this build was configured with.
[[nodiscard]] BuildSettings deploymentSettings();
