#pragma once

#include "sandbox/table/Dealer.h"

namespace sandbox::table {

/// The terms on which people join and leave a table; cash games and tournaments differ in little else.
class Game {
public:
    Game(TableState& state, Announcer& announcer, Seating& seating, Dealer& dealer)
        : _state(state), _announcer(announcer), _seating(seating), _dealer(dealer) {}
    virtual ~Game() = default;
    Q_DISABLE_COPY_MOVE(Game)

    void onSeatRequest(int user, const QJsonObject& params);
    void onBuyIn(int user, const QJsonObject& params);
    void onBankChanged(int user);
    void standUp(int user);
    void userLeft(int user);
    /// Takes the seats that played, shortest starting stack first.
    void handOver(const std::vector<int>& played);

protected:
    /// Opens the user's buy-in popup for a seat.
    void offer(int user, int seat);

    [[nodiscard]] virtual bool admitsPlayers() const { return true; }
    virtual void sendTerms(int user, int seat) = 0;
    /// The seat is free or already the user's own. Returns false to refuse.
    virtual bool buyIn(int user, int seat, const QJsonObject& params) = 0;
    /// Settles with the occupant, who is out of the hand and holds these chips, and frees the seat.
    virtual void release(int seat, Chips chips) = 0;
    virtual void settleStacks(const std::vector<int>& played) = 0;
    virtual void roomEmptied() {}

    TableState& _state;
    Announcer& _announcer;
    Seating& _seating;
    Dealer& _dealer;

private:
    [[nodiscard]] std::optional<int> readSeat(const QJsonObject& params) const;
    void countAbsences(const std::vector<int>& played);

    QHash<int, int> _offeredSeats; ///< By user. An offer does not reserve the seat.
};

} // namespace sandbox::table
