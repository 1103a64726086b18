#pragma once

#include "lobby/rooms/RoomColumn.h"
#include "ui/lists/RecordModel.h"

/// The listed rooms under the columns of their zone. A row's cells are written only when it comes into view, also
/// stacked for a row that grows to hold them.
class RoomModel : public RecordModel<RoomRow> {
public:
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override {
        return {{RoomId, "roomId"}, {GreyHighlight, "greyHighlight"}, {Cells, "cells"}, {StackedCells, "stackedCells"}};
    }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override {
        const RoomRow* row = at(index.row());
        if (!row)
            return {};
        if (role != Cells && role != StackedCells)
            return role == RoomId ? QVariant(row->id) : QVariant(row->greyHighlight);
        const auto breaks = role == Cells ? RoomColumn::Breaks::BetweenAmounts : RoomColumn::Breaks::Stacked;
        QStringList cells;
        for (const RoomColumn& column : columns)
            cells << column.cell(*row, breaks);
        return cells;
    }

    /// Change them only while there are no rows.
    QList<RoomColumn> columns;

private:
    enum Role { RoomId = Qt::UserRole, GreyHighlight, Cells, StackedCells };
};
