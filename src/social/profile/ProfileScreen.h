#pragma once

#include "social/profile/JsonRecord.h"
#include "social/profile/State_Profile.h"

/// One screen of the profile popup, about the player that the popup shows.
class ProfileScreen : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString dbid READ dbid CONSTANT)
    Q_PROPERTY(bool own READ isOwn CONSTANT)

public:
    explicit ProfileScreen(State_Profile& profile);

    [[nodiscard]] QString dbid() const { return _dbid; }
    [[nodiscard]] bool isOwn() const { return _own; }

    /// The popup's cross was touched while this screen showed.
    virtual void closePopup() {}

public slots:
    /// Closes the whole popup at once.
    void leaveProfile();

protected:
    [[nodiscard]] State_Profile& profile() const { return _profile; }
    void showScreen(const QString& id) const { _profile.screenNav()->showScreen(id); }
    /// Listens to an answer that holds a player's id and a JSON object. One about another player is passed over.
    void onRecord(const QString& command, const std::function<void(const JsonRecord&)>& handler);

private:
    State_Profile& _profile;
    const QString _dbid;
    const bool _own;
};
