#pragma once

#include "ui/View.h"

/// A bet or a pot: one chip icon, centred on the marker's position, with the amount beside it.
class ChipStash : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString iconType READ iconType NOTIFY changed)
    /// Empty at 0, where the icon alone stands for a check or a fold.
    Q_PROPERTY(QString valueText READ valueText NOTIFY changed)
    /// How far the amount may reach to the right of the marker's position before it meets another marker that is
    /// shown, in points.
    Q_PROPERTY(double labelRoom READ labelRoom NOTIFY labelRoomChanged)
    /// Where the row is too short for the amount, it may stand this far lower (or, below 0, higher) beside its chip,
    /// out of the way of the marker that cuts it short, with `liftedRoom` to reach into. 0 where that gains nothing.
    Q_PROPERTY(double labelLift READ labelLift NOTIFY labelRoomChanged)
    Q_PROPERTY(double liftedRoom READ liftedRoom NOTIFY labelRoomChanged)
    /// False while a flying copy's amount would lie over another text, a chip or a card: it shows again once clear.
    Q_PROPERTY(bool labelClear READ labelClear NOTIFY labelClearChanged)
    /// Where the amount starts, to the right of the marker's position, in points.
    Q_PROPERTY(double labelX READ labelX CONSTANT)

public:
    /// Half a chip's side, in stage heights.
    static constexpr double CHIP_HALF = 0.025;

    ChipStash(double value, QString imageType);

    [[nodiscard]] double value() const { return _value; }
    [[nodiscard]] QString iconType() const { return _iconType; }
    [[nodiscard]] QString valueText() const;
    [[nodiscard]] double labelRoom() const { return _labelRoom; }
    [[nodiscard]] double labelLift() const { return _labelLift; }
    [[nodiscard]] double liftedRoom() const { return _liftedRoom; }
    [[nodiscard]] bool shown() const { return _shown; }
    void setLabelRoom(double room, double lift, double liftedRoom);
    [[nodiscard]] bool labelClear() const { return _labelClear; }
    [[nodiscard]] static double labelX();
    void setLabelClear(bool clear);
    /// Where its chip and its amount are drawn, in the coordinates of its parent. The amount's is empty while it
    /// shows none.
    [[nodiscard]] QRectF chipArea() const;
    [[nodiscard]] QRectF labelArea() const;

    /// 0 hides the marker, and a new amount fades in.
    void setValue(double value);
    /// For catching up: no fade, and nothing of what the marker showed or did before lingers.
    void setValueNoAnim(double value);
    void SetImageType(const QString& iconType);
    void show(bool shown = true);

    /// Sends a copy with the latest bet into the pot, then empties the marker. While a copy that shows flies, the
    /// marker is hidden: its amount is on the way.
    void moveTo(QPointF target, bool animVisible);
    /// Hides the marker and sends a copy with this amount to a winner, then empties the marker.
    void movePot(QPointF target, double correctValueToDisplay);

signals:
    void changed();
    void labelRoomChanged();
    void labelClearChanged();
    /// A copy of this marker has set off; it reports each step of its flight with `moved`.
    void sent(ChipStash* copy);
    void moved();

private:
    void take(double value);
    ChipStash* sendCopy(double amount, QPointF target, double seconds, Ease ease);

    double _value;
    /// The last amount shown since the last move. It outlasts `setValue(0)`, which may come before the sweep.
    double _moveValue;
    QString _iconType;
    double _labelRoom = 0;
    double _labelLift = 0;
    double _liftedRoom = 0;
    bool _labelClear = true;
    /// Its own state: `isVisible` is also false while a popup hides the table.
    bool _shown = false;
    Tween _fade;
    Tween _flight;
};
