#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QQmlEngine>

/// The rows of a flat list model in the opposite order, the last one first. A list that must end at its newest row
/// lays itself out from that row, where it measures what it shows instead of guessing the heights of what it does not.
class ReversedRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* source READ source WRITE setSource NOTIFY sourceChanged)

public:
    [[nodiscard]] QAbstractItemModel* source() const { return _source; }
    void setSource(QAbstractItemModel* source);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void sourceChanged();
    /// After each change has reached every view of these rows.
    void rowsChanged();

private:
    [[nodiscard]] int sourceRow(int row) const { return rowCount() - 1 - row; }

    QPointer<QAbstractItemModel> _source;
};
