#pragma once

#include <QFile>

#include <unistd.h>

namespace bench {

inline constexpr double MIB = 1 << 20;

/// This process's resident memory.
[[nodiscard]] inline double residentMiB() {
    QFile pages("/proc/self/statm");
    pages.open(QIODevice::ReadOnly);
    return pages.readAll().split(' ').value(1).toDouble() * getpagesize() / MIB;
}

} // namespace bench
