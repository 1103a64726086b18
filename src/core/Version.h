#pragma once

#include "core/Fields.h"

#include <algorithm>

/// Compares dotted versions part by part, so 1.2.10 is older than 1.3.0. A missing part counts as 0.
[[nodiscard]] inline bool isOlderVersion(const QString& version, const QString& than) {
    const Fields left(version, u'.');
    const Fields right(than, u'.');
    for (qsizetype i = 0; i < std::max(left.size(), right.size()); ++i) {
        if (left.integer(i) != right.integer(i))
            return left.integer(i) < right.integer(i);
    }
    return false;
}
