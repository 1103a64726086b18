#pragma once

#include <QAbstractListModel>
#include <QMetaProperty>

/// A list of plain records for a list or grid. `Record` is a Q_GADGET, and each of its properties is a role
/// that a delegate takes with `required property`. A view offers the model as a `QAbstractItemModel*`.
template <class Record>
class RecordModel : public QAbstractListModel {
public:
    [[nodiscard]] const QList<Record>& records() const { return _records; }
    /// Null for a row that does not exist.
    [[nodiscard]] const Record* at(int row) const { return row >= 0 && row < rowCount() ? &_records[row] : nullptr; }

    void reset(QList<Record> records = {}) {
        beginResetModel();
        _records = std::move(records);
        endResetModel();
    }
    void append(Record record) {
        beginInsertRows({}, rowCount(), rowCount());
        _records.append(std::move(record));
        endInsertRows();
    }
    void remove(int row) {
        if (!at(row))
            return;
        beginRemoveRows({}, row, row);
        _records.removeAt(row);
        endRemoveRows();
    }
    /// Lets `change` edit one record, and redraws its row.
    template <class Change>
    void edit(int row, Change change) {
        if (!at(row))
            return;
        change(_records[row]);
        emit dataChanged(index(row), index(row));
    }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(_records.size());
    }
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override {
        const Record* record = at(index.row());
        return record ? Record::staticMetaObject.property(role - Qt::UserRole).readOnGadget(record) : QVariant();
    }
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override {
        QHash<int, QByteArray> names;
        for (int i = 0; i < Record::staticMetaObject.propertyCount(); ++i)
            names.insert(Qt::UserRole + i, Record::staticMetaObject.property(i).name());
        return names;
    }

private:
    QList<Record> _records;
};
