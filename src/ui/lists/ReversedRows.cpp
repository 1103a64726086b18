/*
 * Presents another model's rows back to front without copying them. sourceRow() maps a row at each
 * read, and as n - 1 - row undoes itself, it serves both directions. setSource() ties the source's
 * insert, remove, reset and data signals to the matching calls here. Row counts come straight from
 * the source, so the begin calls need the count from before the change.
 */
#include "ui/lists/ReversedRows.h"

void ReversedRows::setSource(QAbstractItemModel* source) {
    if (source == _source)
        return;
    beginResetModel();
    if (_source)
        _source->disconnect(this);
    _source = source;
    if (_source) {
        // Rows [first, last] of a source of n rows are rows [n - 1 - last, n - 1 - first] here, and rows inserted
        // at `first` land at n - first, counted before the insertion.
        connect(_source, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [this](const QModelIndex&, int first, int last) {
                    // With 5 rows, two appended at 5 and 6 arrive here as rows 0 and 1, while two
                    // put in at 0 arrive as 5 and 6.
                    const int at = rowCount() - first;
                    beginInsertRows({}, at, at + last - first);
                });
        connect(_source, &QAbstractItemModel::rowsInserted, this, [this] {
            endInsertRows();
            emit rowsChanged();
        });
        connect(_source, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex&, int first, int last) {
                    // The order flips, so `last` gives the lower row: removing 0 to 1 of 5 removes
                    // 3 to 4 here.
                    beginRemoveRows({}, sourceRow(last), sourceRow(first));
                });
        connect(_source, &QAbstractItemModel::rowsRemoved, this, [this] {
            endRemoveRows();
            emit rowsChanged();
        });
        connect(_source, &QAbstractItemModel::modelAboutToBeReset, this, &ReversedRows::beginResetModel);
        connect(_source, &QAbstractItemModel::modelReset, this, [this] {
            endResetModel();
            emit rowsChanged();
        });
        connect(_source, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                    emit dataChanged(index(sourceRow(bottomRight.row())), index(sourceRow(topLeft.row())), roles);
                });
        connect(_source, &QObject::destroyed, this, [this] {
            // The QPointer is already null when `destroyed` is emitted, so this reset makes the
            // views read an empty list.
            beginResetModel();
            endResetModel();
        });
    }
    endResetModel();
    emit sourceChanged();
    emit rowsChanged();
}

int ReversedRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() || !_source ? 0 : _source->rowCount();
}

QVariant ReversedRows::data(const QModelIndex& index, int role) const {
    if (!_source || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return _source->data(_source->index(sourceRow(index.row()), 0), role);
}

QHash<int, QByteArray> ReversedRows::roleNames() const {
    return _source ? _source->roleNames() : QHash<int, QByteArray>();
}
