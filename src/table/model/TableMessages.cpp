/*
 * Turns the fields of server messages and room variables into typed values. The read functions
 * take amounts through chipsIn() and most positions through indexIn(), so a broken field becomes 0
 * chips or index -1 instead of spreading NaN. Lists inside a message are split again, first at
 * semicolons and then at colons, with cards separated by commas.
 */
#include "table/model/TableMessages.h"

#include <cmath>

namespace {
/// Beyond the largest unit that has a name, and small enough that no sum or product of amounts overflows.
constexpr double MOST_CHIPS = 1e126;
constexpr int OUT_OF_HAND_FLAGS = 1 | 2 | 4;
constexpr int ALL_IN_FLAG = 8;
} // namespace

double chipsIn(const Fields& fields, qsizetype index) {
    const double amount = fields.number(index);
    // NaN and negative amounts fail the comparison and give 0, and infinity is cut to the maximum.
    return amount > 0 ? std::min(amount, MOST_CHIPS) : 0;
}

int indexIn(const Fields& fields, qsizetype index) {
    // Index 0 is a real seat or card, so an unreadable field must become -1 and not 0.
    return std::isnan(fields.number(index)) ? -1 : fields.integer(index);
}

SeatVariable SeatVariable::read(const QString& value) {
    const Fields fields(value, u':');
    return {.userId = indexIn(fields, 0),
            .outOfHand = (fields.integer(1) & OUT_OF_HAND_FLAGS) != 0,
            .allIn = (fields.integer(1) & ALL_IN_FLAG) != 0,
            .bet = chipsIn(fields, 3)};
}

GiftVariable GiftVariable::read(const QString& value) {
    const Fields fields(value, u'|');
    return {.giftId = fields.integer(0), .senderSeat = indexIn(fields, 1)};
}

BidParams BidParams::read(const Fields& message) {
    return {.id = std::isnan(message.number(7)) ? 0 : message.number(7),
            .toCall = chipsIn(message, 2),
            .minRaise = chipsIn(message, 3),
            .maxBet = chipsIn(message, 5)};
}

QList<ShownHand> ShownHand::readAll(const Fields& message) {
    QList<ShownHand> hands;
    for (const Fields& entry : message.records(2, u';', u':')) {
        const Fields cards = entry.split(2, u',');
        hands.append({indexIn(entry, 0), {cards.text(0), cards.text(1)}});
    }
    return hands;
}

QString PotResult::potName() const {
    return potIndex == 0 ? "Main Pot" : "Side Pot " + QString::number(potIndex);
}

PotResult PotResult::read(const Fields& message) {
    const Fields entries = message.split(2, u';');
    PotResult result{.potIndex = entries.integer(0), .winners = {}};
    // Entry 0 holds the pot's index, so the winners start at 1.
    for (qsizetype i = 1; i < entries.size(); ++i) {
        const Fields record = entries.split(i, u':');
        // Entries without a numeric user id are dropped. An id of -1 is a number and stays, and
        // Winners sends such a pot to the dealer.
        if (std::isnan(record.number(0)))
            continue;
        Winner winner{.userId = record.integer(0),
                      .seat = indexIn(record, 1),
                      .amount = chipsIn(record, 2),
                      .atShowdown = record.integer(3) > 0,
                      .bestHand = {},
                      .handText = record.text(6)};
        const Fields bestHand = record.split(5, u',');
        for (qsizetype card = 0; card < bestHand.size(); ++card)
            winner.bestHand << indexIn(bestHand, card);
        if (const QString kicker = record.text(7); !kicker.isEmpty())
            winner.handText += " with " + kicker + " kicker";
        result.winners << winner;
    }
    return result;
}

CashierTerms CashierTerms::read(const Fields& message) {
    return {indexIn(message, 2), chipsIn(message, 3), chipsIn(message, 4), chipsIn(message, 5)};
}

TournamentTerms TournamentTerms::read(const Fields& message) {
    // A negative count would make the pool negative, and the prizes with it.
    const int players = std::max(0, message.integer(4));
    const double fee = chipsIn(message, 11);
    const double pool = fee * players;
    return {.seat = indexIn(message, 2),
            .tableName = message.text(3),
            .playerCount = players,
            .blindSpeed = std::max(0, message.integer(5)),
            .prizes = {pool * chipsIn(message, 6), pool * chipsIn(message, 7), pool * chipsIn(message, 8)},
            .totalFee = fee,
            .bank = chipsIn(message, 12)};
}
