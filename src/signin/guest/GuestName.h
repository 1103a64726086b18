#pragma once

#include <QString>

/// The rule for a guest's first name, at sign-up and in the profile.
namespace GuestName {

inline constexpr int MAX_LENGTH = 12;

/// The warning to show for this name, or nothing when it may be used.
[[nodiscard]] QString objection(const QString& name);

} // namespace GuestName
