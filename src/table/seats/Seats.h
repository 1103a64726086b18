#pragma once

#include "table/seats/PlayerAtTable.h"

struct TableFacts;

/// The ring of seat widgets, by seat index.
class Seats : public View {
public:
    explicit Seats(const TableFacts& table) : _table(table) {}

    [[nodiscard]] const QList<PlayerAtTable*>& all() const { return _users; }
    [[nodiscard]] PlayerAtTable& at(int seat) const { return *_users.at(seat); }
    /// The first seat that shows this user, or -1.
    [[nodiscard]] int seatOf(int userId) const;

    /// Shows each seat's occupant and chips as the room variables give them.
    void refresh();
    void place();
    void showSitButtons(bool show);
    /// After the player sat down or stood up.
    void followOwnSeat();

protected:
    void build() override;

private:
    void onAvatarsChanged(const Fields& message);

    const TableFacts& _table;
    QList<PlayerAtTable*> _users;
};
