#pragma once

#include "sandbox/accounts/Accounts.h"
#include "sandbox/world/User.h"

namespace sandbox {

/// What the game server and the web server share: the accounts, the rooms and who is in them.
class World {
public:
    explicit World(Options settings);
    ~World();
    Q_DISABLE_COPY_MOVE(World)

    const Options options;
    QString baseUrl;
    QStringList errors;
    Clock clock;
    QRandomGenerator random;
    Accounts accounts;
    /// The fields of "rCM" after the room: amounts count in single chips unless a test says otherwise.
    QStringList moneyUnits{"0"};

    /// Writes the accounts if they have changed.
    void save();
    [[nodiscard]] static QString newToken();

    User& logIn(Account& account, int zone, User::Outlet outlet = {});
    User& logInBot(int zone);
    void logOut(User& user);
    [[nodiscard]] User* user(int id);
    [[nodiscard]] User* userOf(const QString& accountId) const { return _userByAccount.value(accountId); }
    [[nodiscard]] qsizetype userCount() const { return _userByAccount.size(); }

    [[nodiscard]] Room* room(int id) const;
    /// The zone's lobby comes first.
    [[nodiscard]] QList<Room*> roomsOf(int zone) const;

private:
    int _lastUserId;
    std::map<int, User> _users;
    QHash<QString, User*> _userByAccount;
    QList<Account*> _idleBots;
    std::map<int, std::unique_ptr<Room>> _rooms;
};

} // namespace sandbox
