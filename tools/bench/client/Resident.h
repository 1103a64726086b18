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

/// Leaves a copy of this process's memory map, as it is now, in the folder that VELMAR_BENCH_SMAPS names, if any.
inline void keepMemoryMap(const QString& name) {
    const QString folder = qEnvironmentVariable("VELMAR_BENCH_SMAPS");
    if (folder.isEmpty())
        return;
    QFile map("/proc/self/smaps");
    QFile copy(QString("%1/%2-%3.smaps").arg(folder, name).arg(getpid()));
    if (map.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly))
        copy.write(map.readAll());
}

} // namespace bench
