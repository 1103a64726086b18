#pragma once

#include "core/Money.h"
#include "table/betting/RaiseColumn.h"
#include "ui/View.h"

/// The panel in which the player chooses a raise, by dragging a column of chips or stepping it with two arrows.
class Popup_RaiseOptions : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString amountText READ amountText NOTIFY changed)
    Q_PROPERTY(bool goingAllIn READ goingAllIn NOTIFY changed)
    /// Heights are parts of the full column.
    Q_PROPERTY(double columnHeight READ columnHeight NOTIFY changed)
    Q_PROPERTY(double potHeight READ potHeight CONSTANT)
    Q_PROPERTY(QString potText READ potText CONSTANT)

public:
    Popup_RaiseOptions(double minAmount, double maxAmount, double smallBlindAmount, double potAmount)
        : _column(minAmount, maxAmount, smallBlindAmount), _pot(potAmount) {}

    [[nodiscard]] double currentAmount() const { return _column.currentAmount(); }
    [[nodiscard]] bool goingAllIn() const { return _column.goingAllIn(); }

    [[nodiscard]] QString amountText() const {
        return Money::getShortenedCashString(Convert::roundHalfUp(currentAmount()));
    }
    [[nodiscard]] double columnHeight() const { return _column.height(); }
    /// Twice the column is far above the stage already.
    [[nodiscard]] double potHeight() const { return std::min(_column.heightOf(_pot), 2.0); }
    [[nodiscard]] QString potText() const { return "POT: " + Money::getShortenedCashString(_pot); }
    Q_INVOKABLE QString markAt(double height) const {
        return Money::getShortenedCashString(_column.maximum() * height);
    }

public slots:
    void dragTo(double height) {
        _column.dragTo(height);
        emit changed();
    }
    void stepUp() {
        _column.stepUp();
        emit changed();
    }
    void stepDown() {
        _column.stepDown();
        emit changed();
    }

signals:
    void changed();

private:
    RaiseColumn _column;
    const double _pot;
};
