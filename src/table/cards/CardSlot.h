#pragma once

#include <QQuickItem>

#include <numbers>

class Card;

/// A place for one card, centred on its position. It is built once and refilled, and hidden while it is empty.
class CardSlot : public QQuickItem {
    Q_OBJECT
    /// The card's turn about its vertical axis.
    Q_PROPERTY(double turn MEMBER _turn WRITE setTurn NOTIFY poseChanged)
    /// Points by which the card is raised as part of a winning hand.
    Q_PROPERTY(double lift MEMBER _lift WRITE setLift NOTIFY poseChanged)

public:
    static constexpr double FACE_DOWN = std::numbers::pi;

    CardSlot(QSizeF cardSize, QQuickItem* parent);

    /// Takes the card of this code, face up and opaque. An empty code empties the slot.
    void hold(const QString& code);
    [[nodiscard]] bool isEmpty() const { return !_card; }

    void setTurn(double turn);
    void setLift(double lift);

signals:
    void poseChanged();

private:
    void pose();

    const QSizeF _cardSize;
    Card* _card = nullptr;
    double _turn = 0;
    double _lift = 0;
};
