#pragma once

#include "table/model/TableFacts.h"
#include "ui/View.h"

class ActionBar;
class Betting;
class Board;
class HoleCards;
class SeatGifts;
class Seats;
class TableChips;
class TableChrome;
class Winners;

/// The poker table of the active room. Its pieces listen to the messages that concern them alone;
/// this class puts them together, and leads them through the steps of a hand that concern several.
class RoomState : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

protected:
    void build() override;

private:
    void addPieces();
    void followTheHand();

    void onRoomVariablesUpdate(const QStringList& changed);
    /// False when the value is the one known already, which ends the whole update.
    bool onTurnProgress();
    void updateUserList();
    void onOwnSeatChanged(int formerSeat);
    void onSeatLeft(const Fields& message);

    void onStart(const Fields& message);
    void onStreet(int firstCard, const QStringList& codes);
    void onShowdown(const Fields& message);
    void cleanTable();

    std::optional<TableFacts> _table;
    Seats* _seats = nullptr;
    Board* _board = nullptr;
    ActionBar* _actionBar = nullptr;
    HoleCards* _holeCards = nullptr;
    TableChips* _chips = nullptr;
    Betting* _betting = nullptr;
    Winners* _winners = nullptr;
    TableChrome* _chrome = nullptr;
    SeatGifts* _gifts = nullptr;
};
