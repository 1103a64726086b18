/*
 * Binds a screen to one player at construction, and hands a server record on only if field 2 names
 * that player and field 3 holds a JSON object.
 */
#include "social/profile/ProfileScreen.h"

#include "services/ServerTidewire.h"
#include "ui/popups/PopupManager.h"

#include <QJsonDocument>

// _own is computed from _dbid, so _dbid must stay declared before it in the class.
ProfileScreen::ProfileScreen(State_Profile& profile)
    : _profile(profile), _dbid(profile.dbid()), _own(_dbid == ServerTidewire::Instance().getMyUserName()) {}

void ProfileScreen::leaveProfile() {
    PopupManager::getInstance().closeType<State_Profile>();
}

void ProfileScreen::onRecord(const QString& command, const std::function<void(const JsonRecord&)>& handler) {
    onMessage(command, [this, handler](const Fields& message) {
        const QJsonDocument json = QJsonDocument::fromJson(message.text(3).toUtf8());
        if (message.text(2) == _dbid && json.isObject())
            handler(JsonRecord(json.object()));
    });
}
