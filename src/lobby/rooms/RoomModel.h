#pragma once

#include "lobby/rooms/RoomColumn.h"
#include "ui/lists/RecordModel.h"

/// The listed rooms under the columns of their zone. A row's cells are written only when it comes into view.
class RoomModel : public RecordModel<RoomRow> {
public:
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override {
        return {{RoomId, "roomId"}, {GreyHighlight, "greyHighlight"}, {Cells, "cells"}};
    }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override {
        const RoomRow* row = at(index.row());
        if (!row)
            return {};
        if (role != Cells)
            return role == RoomId ? QVariant(row->id) : QVariant(row->greyHighlight);
        QStringList cells;
        for (const RoomColumn& column : columns)
            cells << column.cell(*row);
        return cells;
    }

    /// Change them only while there are no rows.
    QList<RoomColumn> columns;

private:
    enum Role { RoomId = Qt::UserRole, GreyHighlight, Cells };
};
