/*
 * Carries out what a table asks for by turning user ids into logged-in users and their accounts,
 * and by passing room-wide matters to the room. Sending to a user who has gone, setting their
 * variables or removing them does nothing, whereas questions and bookings about an account go
 * through accountOf, which ends the program in that case. A hand's result flows from recordHand
 * into book, which updates the statistics and awards, and then back to the player as a progress
 * message.
 */
#include "sandbox/world/RoomHost.h"

#include "sandbox/world/Catalogue.h"
#include "sandbox/world/Room.h"
#include "sandbox/world/Wire.h"
#include "sandbox/world/World.h"

namespace sandbox {
namespace {

constexpr qint64 highRollerWinnings = 10'000;
constexpr std::pair<WinKind, Award> handAwards[] = {{WinKind::Straight, Award::Straight},
                                                    {WinKind::Flush, Award::Flush},
                                                    {WinKind::FullHouse, Award::FullHouse},
                                                    {WinKind::FourOfAKind, Award::FourOfAKind},
                                                    {WinKind::RoyalFlush, Award::RoyalFlush}};

// Adds one hand to the account's totals. biggestPot and bestHandRank are running maxima, so a
// lesser hand leaves them alone. earn is called for each hand that qualifies, not just the first.
void book(Account& account, const HandReport& report) {
    ++account.handsPlayed;
    account.experience += report.experience;
    account.biggestPot = std::max(account.biggestPot, report.winnings);
    account.bestHandRank = std::max(account.bestHandRank, report.handRank);
    for (const WinKind kind : report.kinds)
        ++account.wins[static_cast<int>(kind)];

    account.earn(Award::FirstHand);
    if (report.won)
        account.earn(Award::FirstWin);
    if (report.winnings >= highRollerWinnings)
        account.earn(Award::HighRoller);
    // A report can list several kinds, so each award is checked on its own instead of stopping at
    // the first match.
    for (const auto& [kind, award] : handAwards)
        if (report.kinds.contains(kind))
            account.earn(award);
}

} // namespace

void RoomHost::send(int user, const QString& command, const QStringList& fields) {
    if (const User* receiver = _world.user(user))
        receiver->send(command, fields);
}

void RoomHost::sendToAll(const QString& command, const QStringList& fields) {
    // Messages to the whole table pass through here, which lets awards be picked out of them
    // without the table's help.
    awardDeed(command, fields);
    _room.broadcast(extensionFrame(sandbox::fields(command, _room.id()) + fields));
}

void RoomHost::setRoomVariables(const TableVariables& variables) {
    _room.setVariables(variables);
}

void RoomHost::setUserVariables(int user, const TableVariables& variables) {
    if (User* owner = _world.user(user))
        owner->setVariables(variables);
}

void RoomHost::say(int user, const QString& text) {
    _room.say(user, text);
}

int RoomHost::addBot() {
    User& bot = _world.logInBot(_room.zone());
    _room.enter(bot);
    return bot.id;
}

void RoomHost::removeBot(int user) {
    // logOut also takes the bot out of its room and puts its account back among the idle ones.
    if (User* bot = _world.user(user))
        _world.logOut(*bot);
}

QString RoomHost::displayName(int user) const {
    return accountOf(user).name;
}

QString RoomHost::databaseId(int user) const {
    return accountOf(user).id;
}

qint64 RoomHost::bank(int user) const {
    return accountOf(user).chips;
}

void RoomHost::changeBank(int user, qint64 amount) {
    // accountOf ends the program if the user has gone, so the unchecked pointer on the next line
    // cannot be null.
    accountOf(user).addChips(amount);
    _world.user(user)->sendChips();
}

// Books a hand and returns the new level number, or nothing if the level is the same. The level is
// read before and after book, because the experience added there can change it.
std::optional<int> RoomHost::recordHand(int user, const HandReport& report) {
    Account& account = accountOf(user);
    const int before = account.level().number;
    book(account, report);
    if (_headsUp && report.won)
        ++account.headsUpWins;

    const Level level = account.level();
    // With 1,250 experience in a level that starts at 1,000 and spans 500, the last two fields are
    // 250 and 500.
    const QStringList update =
        fields(account.experience, level.number, "player", account.experience - level.start, level.span);
    send(user, "rPU", {"xp:" + update.join(';')});
    if (level.number == before)
        return std::nullopt;
    setUserVariables(user, {{"level", level.number}});
    return level.number;
}

// Places other than first leave the account untouched.
void RoomHost::recordTournament(int user, int place) {
    if (place != 1)
        return;
    ++accountOf(user).sitAndGoWins;
    accountOf(user).earn(Award::SitAndGoChampion);
}

std::optional<TableGift> RoomHost::gift(int id) const {
    const catalogue::Gift* gift = catalogue::gift(id);
    return gift ? std::optional(TableGift{gift->name, gift->price}) : std::nullopt;
}

bool RoomHost::isBannedFromGifts(int user) const {
    return accountOf(user).giftsBanned;
}

void RoomHost::schedule(std::chrono::milliseconds delay, std::function<void()> task) {
    _world.clock.after(delay, std::move(task));
}

QRandomGenerator& RoomHost::random() {
    return _world.random;
}

void RoomHost::reportError(const QString& what) {
    _world.errors << what;
}

// There is no account to return for a user who has gone, so qFatal ends the program. A table must
// therefore finish its bookings for a user before that user is logged out.
Account& RoomHost::accountOf(int user) const {
    const User* present = _world.user(user);
    if (!present)
        qFatal("The table of room %d asked about user %d, who has gone", _room.id(), user);
    return present->account;
}

// Two awards are for deeds that the table announces but does not report; both messages begin with the doer.
void RoomHost::awardDeed(const QString& command, const QStringList& fields) {
    // value() gives an empty string when the field is absent, so a short "rTS" message simply does
    // not count as all-in.
    const bool allIn = command == "rTS" && fields.value(1) == "ALLIN";
    if (!allIn && command != "rGP")
        return;
    // A missing or non-numeric id reads as 0, which matches no user, as user ids start above
    // 50,000.
    if (const User* doer = _world.user(fields.value(0).toInt()))
        doer->account.earn(allIn ? Award::AllIn : Award::Generous);
}

} // namespace sandbox
