/*
 * Builds and holds all accounts: first a fixed crowd of bots, then the saved players, then the
 * debug accounts not yet known. Each one passes through keep(), which stores it and indexes it by
 * id and by kind. Only addPlayer() goes on to welcome(), so a player loaded from disk gets no
 * second set of starting gifts.
 */
#include "sandbox/accounts/Accounts.h"

#include "sandbox/accounts/Bots.h"

namespace sandbox {
namespace {

constexpr int firstPlayerId = 1001;
constexpr qint64 startingChips = 10'000;
constexpr qint64 firstShootOutSeconds = 90;

constexpr int botCount = 240;
// These indexes are used on _bots unchecked, so they must stay below botCount.
constexpr int buddiesOfFirstBot = 64; // More than one page of them.
// The first bots sit at the tables, zone by zone; the last stay offline.
constexpr int startingBuddies[] = {0, 9, 70, 125, botCount - 1};
constexpr int requestingBot = 20;

} // namespace

Accounts::Accounts(const Options& options, const Clock& clock)
    : _clock(clock), _bonuses(options.bonuses), _file(options.dataDir) {
    // The bots must exist before the players, whose buddies are looked up by id and who are
    // welcomed by bots.
    addBots();
    for (const Account& saved : _file.load()) {
        Account& player = keep(saved);
        // Restores the other side of each friendship, as the bots are built afresh. Unknown ids
        // are passed over here; a player loaded later finds the earlier one and links both. The
        // loop reads the saved copy because befriend() may add to the kept one.
        for (const QString& id : saved.buddies)
            if (Account* buddy = find(id))
                befriend(player, *buddy);
    }
    for (const QString& entry : QString(DEBUG_ACCOUNTS).split(',')) {
        const QStringList labelIdPassword = entry.split(':');
        if (labelIdPassword.size() == 3 && !find(labelIdPassword[1]))
            addPlayer(labelIdPassword[0], labelIdPassword[2], labelIdPassword[1]);
    }
}

Account& Accounts::addPlayer(const QString& name, const QString& password, const QString& id) {
    Account player;
    player.id = id;
    // Counts up from 1001 to the first free id. A requested id that is already taken is replaced
    // too, so read the id from the returned account.
    for (int next = firstPlayerId; player.id.isEmpty() || find(player.id); ++next)
        player.id = QString::number(next);
    player.name = name;
    player.password = password;
    player.created = _clock.seconds();
    Account& kept = keep(std::move(player));
    welcome(kept);
    return kept;
}

Account& Accounts::addBot() {
    return keep(makeBot(static_cast<int>(_bots.size()), _clock.seconds()));
}

// The index and both lists point into _storage, so it must not move its elements as it grows.
Account& Accounts::keep(Account account) {
    Account& kept = _storage.emplace_back(std::move(account));
    _byId.insert(kept.id, &kept);
    (kept.bot ? _bots : _players) << &kept;
    return kept;
}

void Accounts::addBots() {
    for (int index = 0; index < botCount; ++index) {
        Account& bot = addBot();
        // Bot 40 befriends bots 39, 33 and 9; bot 10 only 9 and 3.
        for (const int distance : {1, 7, 31})
            if (index >= distance)
                befriend(bot, *_bots[index - distance]);
        // Bots 1 to 64 all join the first bot; befriend() skips those already linked above.
        if (index > 0 && index <= buddiesOfFirstBot)
            befriend(bot, *_bots.first());
    }
}

void Accounts::welcome(Account& player) {
    player.addChips(startingChips);
    player.mobileBonusDue = _bonuses;
    // Without bonuses, the daily one is dated a year after the account's creation.
    player.dailyBonusAt = _bonuses ? 0 : player.created + 365 * secondsPerDay;
    player.shootOutAt = player.created + firstShootOutSeconds;

    for (const int index : startingBuddies)
        befriend(player, *_bots[index]);
    player.post(Message::Promotion, "A gift from the house",
                "The promo code WELCOME is worth 5,000 chips.\nIt works once for every player.");
    player.post(Message::BuddyRequest, {}, {}, _bots[requestingBot]->id);
    player.post(Message::Admin, "Welcome to Velmar Poker",
                "Your seat is waiting.\nPick a table, or let PLAY NOW choose one for you.\n"
                "The house rules are at https://example.com/rules");
}

} // namespace sandbox
