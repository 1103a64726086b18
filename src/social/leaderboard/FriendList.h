#pragma once

#include "social/RankedPlayer.h"
#include "ui/View.h"
#include "ui/lists/RecordModel.h"

/// The leaderboard: the own card beside a row of ranked players, in three scopes and two rankings.
/// It asks nothing until its owner opens it, so the first opening sends one request like every other.
class FriendList : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(int mode MEMBER _mode NOTIFY choiceChanged)
    Q_PROPERTY(Filter filter MEMBER _filter NOTIFY choiceChanged)
    /// The ranking that the cards are drawn in. It follows `filter` once the server has answered.
    Q_PROPERTY(Filter shownFilter MEMBER _shownFilter NOTIFY answered)
    Q_PROPERTY(bool loading READ isLoading NOTIFY answered)
    Q_PROPERTY(RankedPlayer me READ me NOTIFY answered)
    Q_PROPERTY(QAbstractItemModel* players READ players CONSTANT)
    /// What the cards show in the ranking drawn, the own card's first: the look fits one layout to them all.
    Q_PROPERTY(QStringList amounts READ amounts NOTIFY answered)

public:
    enum Filter { ByExperience, ByCash };
    Q_ENUM(Filter)

    /// Starts over with the world's ranking by cash.
    void openFriendsList();
    /// Stops reading the server's answers.
    void removeListener();

    [[nodiscard]] bool isLoading() const { return !_oldPlayerData; }
    [[nodiscard]] const RankedPlayer& me() const { return _me; }
    [[nodiscard]] QAbstractItemModel* players() { return &_players; }
    [[nodiscard]] QStringList amounts() const;

public slots:
    void setMode(int mode);
    void setFilter(FriendList::Filter filter);
    void showProfile(const QString& dbid);
    void join(int row);

signals:
    void choiceChanged();
    void answered();

private:
    static constexpr int WORLD = 0;

    void refresh();
    void onList(const Fields& message);

    int _mode = WORLD;
    Filter _filter = ByCash;
    Filter _shownFilter = ByCash;
    RankedPlayer _me;
    RecordModel<RankedPlayer> _players;
    /// The records that the row was last drawn from.
    std::optional<QString> _oldPlayerData;
    QList<QMetaObject::Connection> _listeners;
};
