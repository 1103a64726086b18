/*
 * Moves the room list through three phases: switching zone, loading and shown. A tab press empties
 * the rows and asks TableJoin for the zone; its zoneChanged leads to showCurrentZone, which sets
 * the columns and asks the server for rooms; the update then fills the rows through the filter.
 * enterPhase replaces the rows, drops the selection and sets the tabs in one step.
 */
#include "lobby/rooms/RoomList.h"

#include "lobby/rooms/PlayNow.h"
#include "services/ServerTidewire.h"
#include "services/UsersData.h"
#include "ui/TableJoin.h"
#include "ui/popups/PopupManager.h"

void RoomList::build() {
    _tabs = add<RoomListTabs>();
    listen(_tabs, &RoomListTabs::zoneChosen, &RoomList::switchZone);
    listen(&TableJoin::Instance(), &TableJoin::zoneChanged, &RoomList::showCurrentZone);
    listen(&ServerTidewire::Instance(), &ServerTidewire::onRoomListUpdate, [this] {
        // Clearing the flag lets one request take one update; updates that were not asked for
        // leave the rows and the selection alone.
        if (std::exchange(_awaitingRooms, false))
            updateRoomList();
    });
    showCurrentZone();
}

void RoomList::switchZone(const QString& zone) {
    _tabs->showZone(zone);
    // The rows go at once: their rooms cannot be joined from where we are going.
    enterPhase(Phase::SwitchingZone);
    // Comes last, since zoneChanged leads to the Loading phase, which a later enterPhase here
    // would overwrite.
    TableJoin::switchZone(zone);
}

void RoomList::showCurrentZone() {
    // Set directly, because requestRoomList returns without asking while the phase is still
    // SwitchingZone.
    _phase = Phase::Loading;
    _tabs->showZone(ServerTidewire::Instance().currentZone());
    setColumns();
    requestRoomList();
}

void RoomList::setColumns() {
    _model.columns = RoomColumn::setOf(ServerTidewire::Instance().currentZone());
    emit columnsChanged();
}

QStringList RoomList::columnNames() const {
    QStringList names;
    for (const RoomColumn& column : _model.columns)
        names << column.name;
    return names;
}

QList<double> RoomList::columnSizes() const {
    QList<double> sizes;
    for (const RoomColumn& column : _model.columns)
        sizes << column.columnSize;
    return sizes;
}

void RoomList::requestRoomList() {
    // The arrival in the new zone asks anyway.
    if (_phase == Phase::SwitchingZone)
        return;
    enterPhase(Phase::Loading);
    _awaitingRooms = true;
    ServerTidewire::Instance().requestRoomList();
}

void RoomList::updateRoomList() {
    if (_phase != Phase::SwitchingZone)
        enterPhase(Phase::Shown, _filter.rowsOf(ServerTidewire::Instance().getRoomList()));
}

void RoomList::enterPhase(Phase phase, QList<RoomRow> rows) {
    _phase = phase;
    _selectedID = -1;
    _model.reset(std::move(rows));
    _tabs->setEnabled(phase != Phase::Loading);
    emit changed();
}

void RoomList::setHiddenRooms(const QStringList& ids) {
    _filter.hiddenRooms = {ids.begin(), ids.end()};
    updateRoomList();
}

void RoomList::toggleHideEmpty() {
    _filter.noEmptyTables = !_filter.noEmptyTables;
    emit changed();
    requestRoomList();
}

void RoomList::toggleHideFull() {
    _filter.noFullTables = !_filter.noFullTables;
    emit changed();
    requestRoomList();
}

void RoomList::sortBy(int column) {
    if (isLoading())
        return;
    // False at first and flipped before use, so a header's first press passes true and its second
    // false.
    bool& greatestFirst = _greatestFirst.at(column);
    greatestFirst = !greatestFirst;
    QMetaObject::invokeMethod(part("rows"), "cancelFlick");
    // Goes round enterPhase, so the selection survives a sort.
    _model.reset(_model.columns[column].sorted(_model.records(), greatestFirst));
    QMetaObject::invokeMethod(part("rows"), "positionViewAtBeginning");
}

void RoomList::select(int roomId) {
    _selectedID = roomId;
    emit changed();
}

void RoomList::onJoinTablePressed() const {
    if (_selectedID >= 0)
        TableJoin::join(_selectedID);
}

void RoomList::requestBestRoom() {
    if (_model.rowCount() == 0)
        return;
    const auto& link = ServerTidewire::Instance();
    const auto& me = UsersData::Instance();
    // Where PlayNow picks no table, the press only changes the zone and joins nothing. Otherwise
    // the choice is made from the server's whole list, including rooms that the filters keep out
    // of the rows.
    if (!PlayNow::picksTableIn(link.currentZone(), me.getEliteStatus()))
        switchZone(PlayNow::HOME_ZONE);
    else if (const Room* room = PlayNow::bestRoom(link.getRoomList(), me.levelNum(), me.chipCount()))
        TableJoin::join(room->id);
    else
        PopupManager::open<Popup_RoomFull>();
}
