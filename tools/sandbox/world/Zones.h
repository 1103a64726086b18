#pragma once

#include "sandbox/table/TableSettings.h"

namespace sandbox {

/// A zone and the tables that stand in it.
struct Zone {
    int number;
    QString name;
    QList<TableSettings> tables;
};

[[nodiscard]] const QList<Zone>& zones();

} // namespace sandbox
