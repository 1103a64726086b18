#pragma once

#include "core/Fields.h"

#include <QtQml/qqmlregistration.h>

/// One player of the leaderboard or of the online buddies: a record of "rFL" or "rFLO".
struct RankedPlayer {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString dbid MEMBER dbid CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(int rank MEMBER rank CONSTANT)
    Q_PROPERTY(QString cashText READ cashText CONSTANT)
    /// As a leaderboard card shows the cash, and the experience.
    Q_PROPERTY(QString cashAmount READ cashAmount CONSTANT)
    Q_PROPERTY(QString xpAmount READ xpAmount CONSTANT)
    Q_PROPERTY(bool ableToJoin READ ableToJoin CONSTANT)

public:
    [[nodiscard]] static RankedPlayer read(const Fields& record);
    /// The other players of either answer.
    [[nodiscard]] static QList<RankedPlayer> readAll(const Fields& message);

    [[nodiscard]] QString cashText() const;
    [[nodiscard]] QString xpText() const;
    [[nodiscard]] QString cashAmount() const { return u'$' + cashText(); }
    [[nodiscard]] QString xpAmount() const { return xpText() + " XP"; }
    /// Empty while the player is in no zone that we know.
    [[nodiscard]] QString zoneName() const;
    [[nodiscard]] bool isMe() const;
    [[nodiscard]] bool isAtTable() const { return online && roomId != 0 && !zoneName().isEmpty(); }
    /// Somebody else, at another table than ours.
    [[nodiscard]] bool ableToJoin() const;
    /// Leaves the screen for this player's table.
    void join() const;

    QString dbid;
    QString name;
    double cash = 0;
    int xp = 0;
    bool online = false;
    int zone = 0;
    int roomId = 0;
    int rank = 0;
};
