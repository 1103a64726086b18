/*
 * Prints measured figures against their budgets, turns misses into an exit status, and picks
 * percentiles from samples.
 */
#pragma once

#include <QList>
#include <QString>

#include <algorithm>
#include <cstdio>

namespace bench {

/// Prints each figure beside its budget, and remembers whether any was missed.
class Report {
public:
    void add(const QString& figure, double value, double budget, const char* unit, const QString& remark = {}) {
        const bool met = value <= budget;
        // A miss sticks, whatever later figures do; a value equal to its budget passes.
        _missed |= !met;
        std::printf("%-6s %-74s %8.2f %-5s budget %7.2f  %s\n", met ? "ok" : "MISSED", qPrintable(figure), value, unit,
                    budget, qPrintable(remark));
        std::fflush(stdout);
    }
    [[nodiscard]] int exitStatus() const { return _missed ? 1 : 0; }

private:
    bool _missed = false;
};

[[nodiscard]] inline double percentile(QList<double> samples, int percent) {
    if (samples.isEmpty())
        throw std::runtime_error("Nothing was measured.");
    std::ranges::sort(samples);
    // Nearest rank, rounded up: nine samples at 50 percent give (450 + 99) / 100 = 5, the fifth
    // smallest. The percentage must be from 1 to 100.
    return samples[(samples.size() * percent + 99) / 100 - 1];
}

} // namespace bench
