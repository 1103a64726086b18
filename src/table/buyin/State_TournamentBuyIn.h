/*
 * Shows the terms of a sit-and-go and requests the seat once they are accepted. The terms are
 * const after construction, which is why the properties can be CONSTANT and need no change signal.
 * Accepting sends only the seat through buyIn, which also closes the popup.
 */
#pragma once

#include "core/Money.h"
#include "table/buyin/State_BuyInBase.h"
#include "table/model/TableFacts.h"

/// The terms of a sit-and-go, with the one button that accepts them.
class State_TournamentBuyIn : public State_BuyInBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString rules READ rules CONSTANT)
    Q_PROPERTY(int playerCount READ playerCount CONSTANT)
    Q_PROPERTY(QString tableName READ tableName CONSTANT)
    Q_PROPERTY(QString bankText READ bankText CONSTANT)

public:
    State_TournamentBuyIn(TournamentTerms terms, Callback onBuyInFail)
        : State_BuyInBase(std::move(onBuyInFail)), _terms(std::move(terms)) {}

    [[nodiscard]] QString rules() const {
        return "START WITH " + shortCash(_terms.totalFee) + " TOURNEY CHIPS\nBLINDS WILL INCREASE EVERY " +
               QString::number(_terms.blindSpeed) + " MINUTES";
    }
    [[nodiscard]] int playerCount() const { return _terms.playerCount; }
    [[nodiscard]] QString tableName() const { return _terms.tableName; }
    [[nodiscard]] QString bankText() const { return shortCash(_terms.bank); }
    // Places count from 1, so place 1 reads index 0; the place must lie between 1 and the number
    // of prizes.
    Q_INVOKABLE QString prize(int place) const { return Money::getShortenedCashString(_terms.prizes.at(place - 1)); }

public slots:
    void accept() { buyIn({{"seat", _terms.seat}}); }

private:
    const TournamentTerms _terms;
};
