#pragma once

#include "platform/game/Room.h"
#include "ui/View.h"

class AvatarTDW;
class BigClockSweep;

/// One seat, centred on its position: a SIT button, or a player with picture, name, chips and turn clock.
class PlayerAtTable : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool occupied READ isOccupied NOTIFY changed)
    Q_PROPERTY(bool currentSeat MEMBER _currentSeat NOTIFY changed)
    Q_PROPERTY(bool sitShown MEMBER _sitShown NOTIFY changed)
    Q_PROPERTY(bool hideGiftIcon MEMBER _hideGiftIcon NOTIFY changed)
    Q_PROPERTY(bool hasGift MEMBER _hasGift NOTIFY changed)
    Q_PROPERTY(QPointF giftOffset MEMBER _giftOffset NOTIFY changed)
    Q_PROPERTY(bool toAct MEMBER _toAct NOTIFY changed)
    Q_PROPERTY(bool winner MEMBER _winner NOTIFY changed)
    Q_PROPERTY(QString name MEMBER _name NOTIFY changed)
    Q_PROPERTY(QString cash MEMBER _cash NOTIFY changed)

public:
    PlayerAtTable(int seat, bool sitAllowed) : _seat(seat), _sitAllowed(sitAllowed), _sitShown(sitAllowed) {}

    /// The occupant's game-server id, or -1.
    [[nodiscard]] int id() const { return _user.id; }
    [[nodiscard]] const User& user() const { return _user; }
    [[nodiscard]] bool isOccupied() const { return _user.id >= 0; }

    /// Null empties the seat.
    void updateUser(const User* user, bool sitButtonAllowed);
    void showSitButton(bool val);
    void setCash(double cash);
    void setCurrentSeat(bool own) { change(_currentSeat, own); }
    void setHideGiftIcon(bool hide) { change(_hideGiftIcon, hide); }
    /// The gift's picture takes the place of the gift button, which still takes touches.
    void setHasGift(bool hasGift) { change(_hasGift, hasGift); }
    /// Where this table position has room for a gift, and so for its button.
    void setGiftOffset(QPointF offset) { change(_giftOffset, offset); }
    void loadAvatar(const QString& avatarURL);

    void startTimer(int seconds);
    void stopTimer();
    /// Frames the plate for a few seconds.
    void showWinner();
    void hideWinner();

public slots:
    void sit();
    void openProfile();
    void openGiftShop();

signals:
    void timedOut();
    /// Somebody left, came, or took another's place.
    void changedHands();
    void changed();

protected:
    void start() override;

private:
    template <class Value>
    void change(Value& member, const Value& value) {
        if (std::exchange(member, value) != value)
            emit changed();
    }
    void onNewOccupant();
    void onAvatarChange(const QString& avatarURL);

    const int _seat;
    User _user;
    bool _sitAllowed;
    bool _sitShown;
    bool _currentSeat = false;
    bool _hideGiftIcon = true;
    bool _hasGift = false;
    bool _toAct = false;
    bool _winner = false;
    bool _greetsNewcomers = false;
    QPointF _giftOffset;
    QString _name;
    QString _cash;
    AvatarTDW* _avatar = nullptr;
    BigClockSweep* _clock = nullptr;
    Tween _winnerEnd;
};
