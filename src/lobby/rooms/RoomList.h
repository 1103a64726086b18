#pragma once

#include "lobby/rooms/RoomListTabs.h"
#include "lobby/rooms/RoomModel.h"

/// The tables of the current zone: tabs, filters, sorting, the selection, and the ways to a table.
class RoomList : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(RoomListTabs* tabs MEMBER _tabs CONSTANT)
    Q_PROPERTY(QAbstractItemModel* list READ list CONSTANT)
    Q_PROPERTY(QStringList columnNames READ columnNames NOTIFY columnsChanged)
    /// Shares of the list's width.
    Q_PROPERTY(QList<double> columnSizes READ columnSizes NOTIFY columnsChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool noEmptyTables READ noEmptyTables NOTIFY changed)
    Q_PROPERTY(bool noFullTables READ noFullTables NOTIFY changed)
    /// -1 while no room is selected.
    Q_PROPERTY(int selectedID MEMBER _selectedID NOTIFY changed)

public:
    [[nodiscard]] QAbstractItemModel* list() { return &_model; }
    [[nodiscard]] QStringList columnNames() const;
    [[nodiscard]] QList<double> columnSizes() const;
    [[nodiscard]] bool isLoading() const { return _phase != Phase::Shown; }
    [[nodiscard]] bool noEmptyTables() const { return _filter.noEmptyTables; }
    [[nodiscard]] bool noFullTables() const { return _filter.noFullTables; }

    /// Takes these rooms off the list at once.
    void setHiddenRooms(const QStringList& ids);

public slots:
    void requestRoomList();
    void toggleHideEmpty();
    void toggleHideFull();
    void sortBy(int column);
    void select(int roomId);
    void onJoinTablePressed() const;
    /// PLAY NOW. Does nothing while the list shows no row.
    void requestBestRoom();

signals:
    void changed();
    void columnsChanged();

protected:
    void build() override;

private:
    enum class Phase { SwitchingZone, Loading, Shown };

    void switchZone(const QString& zone);
    void showCurrentZone();
    void setColumns();
    void updateRoomList();
    void enterPhase(Phase phase, QList<RoomRow> rows = {});

    RoomListTabs* _tabs = nullptr;
    RoomModel _model;
    RoomFilter _filter;
    Phase _phase = Phase::Loading;
    bool _awaitingRooms = false;
    int _selectedID = -1;
    /// The direction of each header button's last sort.
    std::array<bool, RoomColumn::PER_SET> _greatestFirst{};
};
