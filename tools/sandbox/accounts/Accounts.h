#pragma once

#include "sandbox/Sandbox.h"
#include "sandbox/accounts/AccountFile.h"
#include "sandbox/world/Clock.h"

#include <QHash>

#include <deque>

namespace sandbox {

/// Every account. Players are saved; bots are made anew, and the same, at each start. None is ever removed.
class Accounts {
public:
    Accounts(const Options& options, const Clock& clock);

    [[nodiscard]] Account* find(const QString& id) const { return _byId.value(id); }
    [[nodiscard]] const QList<Account*>& players() const { return _players; }
    [[nodiscard]] const QList<Account*>& bots() const { return _bots; }

    /// A new player with starting chips, a few buddies and some mail. Without an id it gets the next free one.
    Account& addPlayer(const QString& name, const QString& password, const QString& id = {});
    Account& addBot();
    [[nodiscard]] bool save() { return _file.save(_players); }

private:
    Account& keep(Account account);
    void addBots();
    void welcome(Account& player);

    const Clock& _clock;
    bool _bonuses;
    AccountFile _file;
    std::deque<Account> _storage;
    QHash<QString, Account*> _byId;
    QList<Account*> _players;
    QList<Account*> _bots;
};

} // namespace sandbox
