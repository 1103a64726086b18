#pragma once

#include <QList>
#include <QStringList>

namespace sandbox {

constexpr qint64 secondsPerDay = 24 * 60 * 60;

/// The values are the numbers of the awards' pictures.
enum class Award {
    FirstHand = 1,
    FirstWin,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    RoyalFlush,
    AllIn,
    HighRoller,
    SitAndGoChampion,
    GoodCompany,
    Generous,
};

/// One entry of an inbox.
struct Message {
    enum Type { Admin = 1, BuddyRequest = 3, Promotion = 255 };

    int id = 0;
    int type = Admin;
    QString subject;
    QString text;
    QString senderId;
};

/// Where an amount of experience stands on the ladder of levels.
struct Level {
    int number = 1;
    int start = 0; ///< The experience at which the level began.
    int span = 0;
};

/// All that is known about a player or a bot. Times are seconds since the epoch.
struct Account {
    static constexpr int winKinds = 16;

    QString id;
    QString name;
    QString password; ///< A guest's own token, or the one that the session hands to a social-network player.
    QString socialId;
    bool bot = false;
    bool banned = false;
    bool chatBlocked = false;
    bool giftsBanned = false;
    qint64 created = 0;

    qint64 chips = 0;
    int experience = 0;
    qint64 eliteExpiry = 0;
    qint64 dayPassExpiry = 0;

    int avatar = 1; ///< 0 is the picture at the social network.
    int flag = 1;
    int age = 0;
    QString gender;
    QString status;
    QString city;
    QString likes;

    qint64 highestChips = 0;
    qint64 biggestPot = 0;
    int handsPlayed = 0;
    int bestHandRank = 0;
    int headsUpWins = 0;
    int sitAndGoWins = 0;
    QList<int> wins = QList<int>(winKinds); ///< By WinKind.
    QList<Award> awards;

    QStringList buddies;
    QStringList blocked;
    QList<Message> inbox;
    int lastMessageId = 0;

    bool mobileBonusDue = false;
    qint64 dailyBonusAt = 0;
    qint64 dailyBonusOffered = 0; ///< Shown and not yet claimed.
    int daysInARow = 0;
    qint64 shootOutAt = 0;
    int shootOutsClaimed = 0;
    qint64 shootOutPrize = 0; ///< Drawn and not yet collected.
    QStringList usedCodes;
    QStringList transactions;

    [[nodiscard]] Level level() const;
    [[nodiscard]] bool isVip(qint64 now) const;
    void addChips(qint64 amount);
    void addVip(int months, int days, qint64 now);
    void earn(Award award);
    /// Puts a message into the inbox and returns its id.
    int post(Message::Type type, const QString& subject, const QString& text, const QString& senderId = {});
};

void befriend(Account& one, Account& other);
[[nodiscard]] QStringList idsOf(const QList<Account*>& accounts);

} // namespace sandbox
