#pragma once

#include "core/Fields.h"
#include "core/Singleton.h"

#include <QObject>

/// One page of a player's buddy list: the last that the server sent.
class FriendListStatus : public QObject, public Singleton<FriendListStatus> {
    Q_OBJECT

public:
    static constexpr int AMOUNT_PER_PAGE = 50;

    /// Starts listening and asks for the own first page. Only the first call of the run does anything.
    void init();
    /// Asks for the current page of that player's buddies; without an id, of the own.
    void refresh(const QString& dbid = {});

    void movePage(int value) { _currentPageNumber = std::max(0, _currentPageNumber + value); }
    void setPage(int value) { _currentPageNumber = value; }
    [[nodiscard]] int currentPageNumber() const { return _currentPageNumber; }

    /// The ids and the names are split apart from each other, and an empty page holds one empty entry.
    [[nodiscard]] const QStringList& getFriends() const { return _friends; }
    [[nodiscard]] const QStringList& getFriendsName() const { return _friendsName; }
    [[nodiscard]] bool checkFriendStatus(const QString& dbid) const { return _friends.contains(dbid); }

signals:
    void onRetrievedFriends(bool hasPreviousPage, bool hasNextPage);

private:
    void onMessage(const Fields& message);

    bool _isInited = false;
    QStringList _friends;
    QStringList _friendsName;
    int _currentPageNumber = 0;
};
