/*
 * Keeps one gift picture for each seat and moves it as the "item_id" user variable changes. show()
 * clears the seat, puts the picture at rest and then either fades it in or hands it to fly(),
 * which brings it from the sender's seat. remove() and rest() stop running tweens first, so a new
 * gift, a new occupant or a new layout cuts an animation short. The pictures are indexed by seat,
 * as the widgets in `_seats` are.
 */
#include "table/seats/SeatGifts.h"

#include "services/Kernel.h"
#include "services/ServerTidewire.h"
#include "table/model/Glide.h"
#include "table/model/TableFacts.h"
#include "table/seats/Seats.h"
#include "ui/Root.h"
#include "ui/art/Art.h"

namespace {
const QString GIFT_VARIABLE = "item_id";
constexpr double GIFT_SIZE = 0.065;
constexpr double OWN_GIFT_SCALE = 1.5;
constexpr QPointF OWN_GIFT_OFFSET(-0.15, -0.1);
constexpr double POINTS_PER_SECOND = 320;
constexpr double FADE_SECONDS = 0.5;
constexpr double GROW_SECONDS = 0.3;
} // namespace

// The seat widgets must exist by now, since each one is listened to here.
void SeatGifts::build() {
    for (int seat = 0; seat < _table.seatCount; ++seat) {
        auto* gift = new Art(this);
        gift->setProperty("fill", Art::Fit);
        gift->setSize(QSizeF(GIFT_SIZE, GIFT_SIZE) * stageHeight());
        _userGifts << gift;
        listen(&_seats.at(seat), &PlayerAtTable::changedHands, [this, seat] { remove(seat); });
    }
    listen(&ServerTidewire::Instance(), &ServerTidewire::onUserVariablesUpdate, &SeatGifts::onUserVariablesUpdate);
}

void SeatGifts::showAll() {
    // Passes the seat as its own sender, so gifts given earlier fade in where they stand instead
    // of flying.
    for (int seat = 0; seat < _table.seatCount; ++seat)
        show(seat, GiftVariable::read(_seats.at(seat).user().vars.text(GIFT_VARIABLE)).giftId, seat);
}

void SeatGifts::onUserVariablesUpdate(const User& user, const QStringList& changed) {
    if (!changed.contains(GIFT_VARIABLE))
        return;
    const GiftVariable gift = GiftVariable::read(user.vars.text(GIFT_VARIABLE));
    for (int seat = 0; seat < _table.seatCount; ++seat) {
        if (_seats.at(seat).id() == user.id)
            show(seat, gift.giftId, gift.senderSeat);
    }
}

void SeatGifts::remove(int seat) {
    Kernel::frameClock().stopTweensOf(_userGifts[seat]);
    _userGifts[seat]->setName({});
    _seats.at(seat).setHasGift(false);
}

// An id of 0, which is what GiftVariable starts with, or one without a texture leaves the seat
// bare.
void SeatGifts::show(int seat, int giftId, int senderSeat) {
    remove(seat);
    const QString picture = "gift_" + QString::number(giftId);
    if (giftId <= 0 || !Root::assets().hasTexture(picture))
        return;
    Art* gift = _userGifts[seat];
    // Read before rest(), which sets the opacity to 1.
    const double opacity = gift->opacity();
    gift->setName(picture);
    _seats.at(seat).setHasGift(true);
    rest(seat);
    if (_table.isSeat(senderSeat) && senderSeat != seat) {
        // It goes on from whatever was left of a fade, and arrives whole.
        gift->setOpacity(opacity);
        return fly(seat, senderSeat);
    }
    gift->setOpacity(0);
    tween(gift, FADE_SECONDS).to("opacity", 1).ease(Ease::InOut);
}

// Call it after rest(): the scale found here is the one to end with.
void SeatGifts::fly(int seat, int senderSeat) {
    Art* gift = _userGifts[seat];
    // In front of the other gifts, but beneath the speech bubbles and the panels, which the player reads and uses.
    if (QQuickItem* front = childItems().constLast(); front != gift)
        gift->stackAfter(front);
    const QPointF from = _table.layout.gift(senderSeat);
    const double scale = gift->scale();
    gift->setPosition(cornerFor(from));
    gift->setScale(1);

    Timeline flight = timeline();
    // The speed is constant, so the time follows the distance: 640.7 points are cut to 640 and
    // take 2 seconds.
    const double seconds = std::trunc(QLineF(from, pointOf(seat)).length()) / POINTS_PER_SECOND;
    glide(flight.append(gift, seconds), cornerFor(pointOf(seat))).to("opacity", 1);
    // Only the centred seat rests above scale 1. Its gift travels at normal size and grows to 1.5
    // after it lands.
    if (scale > 1)
        flight.append(gift, GROW_SECONDS).to("scale", scale).ease(Ease::InOut);
}

// For a changed layout. A gift in flight or in mid-fade goes straight to its resting place, fully
// opaque.
void SeatGifts::place() {
    for (int seat = 0; seat < _table.seatCount; ++seat)
        rest(seat);
}

void SeatGifts::rest(int seat) {
    Art* gift = _userGifts[seat];
    Kernel::frameClock().stopTweensOf(gift);
    gift->setPosition(cornerFor(pointOf(seat)));
    gift->setScale(_table.isCentred(seat) ? OWN_GIFT_SCALE : 1);
    gift->setOpacity(1);
}

// On a stage 1000 points high the picture is 65 points wide, so the point (300, 200) gives the
// corner (267.5, 167.5).
QPointF SeatGifts::cornerFor(QPointF point) {
    return point - QPointF(GIFT_SIZE, GIFT_SIZE) * stageHeight() / 2;
}

// The centred seat ignores the layout's gift point. On a stage 1000 points high its gift stands
// 150 points left of the seat and 100 above it.
QPointF SeatGifts::pointOf(int seat) const {
    return _table.isCentred(seat) ? _table.layout.seat(seat) + OWN_GIFT_OFFSET * stageHeight()
                                  : _table.layout.gift(seat);
}
