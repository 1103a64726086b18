/*
 * Copies the player's record into the header's texts at once and again on each UsersData refresh.
 */
#include "lobby/LobbyHeader.h"

#include "core/Money.h"
#include "services/ServerTidewire.h"
#include "services/UsersData.h"

QString LobbyHeader::userId() const {
    return ServerTidewire::Instance().getMyUserName();
}

void LobbyHeader::build() {
    listen(&UsersData::Instance(), &UsersData::refresh, &LobbyHeader::refresh);
    refresh();
}

void LobbyHeader::refresh() {
    const UsersData& me = UsersData::Instance();
    // A chip count of NaN means there is no record yet, so the texts stay as they are and no
    // signal goes out.
    if (std::isnan(me.chipCount()))
        return;
    _name = me.userName();
    _chips = u'$' + Money::getLongCashString(me.chipCount());
    _level = QString::number(me.levelNum());
    _levelProgress = me.levelProgressValue();
    emit refreshed();
}
