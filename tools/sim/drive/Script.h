#pragma once

#include <QStringList>

namespace sim {

class Driver;

/// Runs one line of the `--drive` language and returns what it prints. Throws DriveError when the command fails.
/// An empty line, or one that begins with "//", does nothing.
QStringList runCommand(Driver& driver, const QString& line);

} // namespace sim
