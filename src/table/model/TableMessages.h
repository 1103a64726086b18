#pragma once

#include "core/Fields.h"

#include <array>

// What the server's table messages and variables say. Every amount read here is a finite number of 0 or more.

/// A chip amount in a field; 0 for anything but a positive number.
[[nodiscard]] double chipsIn(const Fields& fields, qsizetype index);
/// A seat or user in a field; -1 for anything but a number.
[[nodiscard]] int indexIn(const Fields& fields, qsizetype index);

using CardPair = std::array<QString, 2>;

/// The room variable "uSx_" of an occupied seat.
struct SeatVariable {
    int userId = -1;
    bool outOfHand = false;
    bool allIn = false;
    double bet = 0;

    [[nodiscard]] bool mayAct() const { return !outOfHand && !allIn; }
    [[nodiscard]] static SeatVariable read(const QString& value);
};

/// The user variable "item_id".
struct GiftVariable {
    int giftId = 0;
    int senderSeat = -1;

    [[nodiscard]] static GiftVariable read(const QString& value);
};

/// "rDB": the decision that the player is asked for.
struct BidParams {
    double id = 0;
    double toCall = 0;
    double minRaise = 0;
    double maxBet = 0;

    [[nodiscard]] static BidParams read(const Fields& message);
};

/// One entry of "shw".
struct ShownHand {
    int userId = -1;
    CardPair cards;

    [[nodiscard]] static QList<ShownHand> readAll(const Fields& message);
};

/// "win": the winners of one pot.
struct PotResult {
    struct Winner {
        int userId = -1;
        int seat = -1;
        double amount = 0;
        bool atShowdown = false;
        QList<int> bestHand; ///< 0 and 1 are the hole cards, 2 to 6 the board
        QString handText;
    };

    int potIndex = 0;
    QList<Winner> winners;

    [[nodiscard]] QString potName() const;
    [[nodiscard]] static PotResult read(const Fields& message);
};

/// "rBI" and "rBIU": what a seat at a cash table costs.
struct CashierTerms {
    int seat = -1;
    double bank = 0;
    double min = 0;
    double max = 0;

    [[nodiscard]] static CashierTerms read(const Fields& message);
};

/// "rSGBI": what a seat at a sit-and-go costs, and what it may bring.
struct TournamentTerms {
    int seat = -1;
    QString tableName;
    int playerCount = 0;
    int blindSpeed = 0;
    std::array<double, 3> prizes{};
    double totalFee = 0;
    double bank = 0;

    [[nodiscard]] static TournamentTerms read(const Fields& message);
};
