/*
 * Implements the interface through which a table reaches users, accounts, the clock and the random
 * generator, so the table can work without knowing World or Room. The host borrows both by
 * reference and owns neither, so they must outlive it. Room meets this by owning the host and
 * passing itself in.
 */
#pragma once

#include "sandbox/table/TableHost.h"

namespace sandbox {

struct Account;
class Room;
class World;

/// Connects a table with its room and with the accounts of its players.
class RoomHost final : public TableHost {
public:
    // The seat count is reduced to one flag: exactly 2 seats means heads-up, however many players
    // sit down later.
    RoomHost(World& world, Room& room, int seats) : _world(world), _room(room), _headsUp(seats == 2) {}

    void send(int user, const QString& command, const QStringList& fields) override;
    void sendToAll(const QString& command, const QStringList& fields) override;
    void setRoomVariables(const TableVariables& variables) override;
    void setUserVariables(int user, const TableVariables& variables) override;
    void say(int user, const QString& text) override;

    int addBot() override;
    void removeBot(int user) override;

    [[nodiscard]] QString displayName(int user) const override;
    [[nodiscard]] QString databaseId(int user) const override;
    [[nodiscard]] qint64 bank(int user) const override;
    void changeBank(int user, qint64 amount) override;
    std::optional<int> recordHand(int user, const HandReport& report) override;
    void recordTournament(int user, int place) override;

    [[nodiscard]] std::optional<TableGift> gift(int id) const override;
    [[nodiscard]] bool isBannedFromGifts(int user) const override;

    void schedule(std::chrono::milliseconds delay, std::function<void()> task) override;
    QRandomGenerator& random() override;
    void reportError(const QString& what) override;

private:
    // Const, yet the account it returns can be changed, because constness does not extend through
    // the _world reference.
    [[nodiscard]] Account& accountOf(int user) const;
    void awardDeed(const QString& command, const QStringList& fields);

    World& _world;
    Room& _room;
    bool _headsUp;
};

} // namespace sandbox
