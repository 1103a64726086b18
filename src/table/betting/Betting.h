#pragma once

#include "core/WallClock.h"
#include "table/betting/ActionBar.h"
#include "table/model/TableMessages.h"

class Popup_RaiseOptions;
class Seats;
class TableChips;
struct TableFacts;

/// Whose turn it is, and the player's answer when it is theirs: by a button, by the raise picker, or chosen beforehand.
class Betting : public View {
public:
    static constexpr qint64 AUTO_ACTION_DELAY_MS = 100;

    /// The raise picker opens on `screen`, above everything else.
    Betting(View& screen, const TableFacts& table, const Seats& seats, ActionBar& bar, const TableChips& chips)
        : _screen(screen), _table(table), _seats(seats), _bar(bar), _chips(chips) {}

    /// The server asks for the player's decision.
    void ask(const BidParams& bid);
    /// Moves the clock and the action bar to the player whom the room names, or to the own player.
    void updateTurnAt(bool thisClient = false);
    /// Follows the own seat's variables.
    void refresh();
    void forceStopMyTimer();
    void onBoardLaid();
    void onShowdown();
    /// Takes both rows and the raise picker away.
    void hideControls();
    void endHand();

protected:
    void build() override;

private:
    [[nodiscard]] bool isMyTurn() const;
    [[nodiscard]] bool isInHand() const;
    void showTurnRow();
    void offerButtons();
    bool checkToggles();
    void onButton(ActionBar::Control button);
    /// `action` tells the server which toggle or button was used.
    void answer(ActionBar::Control button, const QString& action = {});
    void openRaise();
    void closeRaise();
    void stopTurnClock();
    void onBidTimeout();

    View& _screen;
    const TableFacts& _table;
    const Seats& _seats;
    ActionBar& _bar;
    const TableChips& _chips;
    Popup_RaiseOptions* _raise = nullptr;
    std::optional<BidParams> _bidParams;
    int _turnAtId = -1;
    int _turnAtSeat = -1;
    double _playerCash = 0;
    Timer _autoAction;
};
