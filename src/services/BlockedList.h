#pragma once

#include "core/Singleton.h"

#include <QSet>
#include <QStringList>

/// The players, by database id, whose chat this player does not want to see.
class BlockedList : public Singleton<BlockedList> {
public:
    void blockUsers(const QStringList& users) { _blocked.unite({users.begin(), users.end()}); }
    void unBlockUsers(const QStringList& users) { _blocked.subtract({users.begin(), users.end()}); }
    [[nodiscard]] bool isBlocked(const QString& user) const { return _blocked.contains(user); }

private:
    QSet<QString> _blocked;
};
