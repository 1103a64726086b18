/*
 * Fetches the gifts of one tab, keeps the selection and its amounts in step with them, and sends a
 * single order. build() registers the handler before it asks for the first catalogue, and
 * onCatalogue() fills the model that the grid shows. Changes of tab, catalogue and selection all
 * pass through onClickGift(), which works out the captions anew. Both buy methods share one flag,
 * so an order sent by either blocks the other.
 */
#include "store/gifts/State_GiftShop.h"

#include "core/Money.h"
#include "services/ServerTidewire.h"
#include "ui/popups/PopupManager.h"

namespace {

constexpr int SEATS = 9;
constexpr std::array KIND_OF_TAB{"DRINK", "GIFT"};

QList<int> seatedUserIds(const Room& room) {
    QList<int> ids;
    for (int seat = 0; seat < SEATS; ++seat) {
        // An occupied seat's text begins with the user id, up to the first colon: "17:x" adds 17.
        // An empty text is a free seat and adds nothing.
        if (const QString occupant = room.vars.text("uSx_" + QString::number(seat)); !occupant.isEmpty())
            ids << Fields(occupant, u':').integer(0);
    }
    return ids;
}

QString ownUserId() {
    return QString::number(ServerTidewire::Instance().getMyUserId());
}

} // namespace

QString GiftOffer::priceText() const {
    return Money::getShortenedCashString(price);
}

// The server knows a seated player by user id, and anybody else by database id.
State_GiftShop::State_GiftShop(const QString& uid, QString name) : _uid(uid), _playerName(std::move(name)) {
    const ServerTidewire& link = ServerTidewire::Instance();
    for (const int id : seatedUserIds(link.getActiveRoom())) {
        if (link.getUserList().contains(id) && link.getUserList()[id].name == uid)
            _uid = QString::number(id);
    }
}

void State_GiftShop::build() {
    onMessage("rGL", &State_GiftShop::onCatalogue);
    askForCatalogue(_playerName);

    const ServerTidewire& link = ServerTidewire::Instance();
    _atTable = link.getActiveRoom().game && seatedUserIds(link.getActiveRoom()).contains(link.getMyUserId());
    // Without a seat of their own, the player's later tab requests carry their own user id in
    // place of the target's.
    if (!_atTable)
        _uid = ownUserId();
}

void State_GiftShop::askForCatalogue(const QString& id) const {
    sendToZone("gGL", {{"id", id}, {"type", KIND_OF_TAB.at(_tab)}});
}

void State_GiftShop::onCatalogue(const Fields& message) {
    _targetName = _playerName == ownUserId() ? "Self" : message.text(2);
    QList<GiftOffer> gifts;
    // Records start at field 3, split by semicolons and then by bars: "7|x|Tea|50" becomes id 7,
    // name "Tea" and price 50. The second part is skipped.
    for (const Fields& record : message.records(3, u';', u'|'))
        gifts.append({record.integer(0), record.text(2), Convert::orZero(record.number(3))});
    _gifts.reset(std::move(gifts));
    emit catalogueChanged();
    // The buttons must not sell a gift that has just left the grid.
    onClickGift(_selected_id);
}

QStringList State_GiftShop::prices() const {
    QStringList prices;
    for (const GiftOffer& gift : _gifts.records())
        prices << gift.priceText();
    return prices;
}

void State_GiftShop::showTab(int index) {
    const bool changed = std::exchange(_tab, index) != index;
    // Runs even when the tab is unchanged. Its selectionChanged signal also announces the new tab,
    // which has no signal of its own.
    onClickGift(-1);
    if (changed)
        askForCatalogue(_uid);
}

void State_GiftShop::onClickGift(int id) {
    const auto found = std::ranges::find(_gifts.records(), id, &GiftOffer::id);
    // An unknown id falls back to a default offer with id -1 and price 0, so clearing takes the
    // same path as selecting. At a price of 50 with 6 players the table amount is worked out from
    // 300; away from the table it is 0.
    const GiftOffer gift = found == _gifts.records().end() ? GiftOffer() : *found;
    const int players = _atTable ? ServerTidewire::Instance().getActiveRoom().vars.integer("spc") : 0;
    _selected_id = gift.id;
    _targetCaption = "BUY FOR\n" + _targetName.toUpper();
    _targetAmount = u'$' + gift.priceText();
    _tableAmount = u'$' + Money::getShortenedCashString(Convert::orZero(gift.price * players));
    emit selectionChanged();
}

void State_GiftShop::onClickBuyOne() {
    // The flag is set before sending and is not reset in this class, so a double click cannot
    // order twice.
    if (std::exchange(_sentGiftMessage, true))
        return;
    const QVariantMap order{{"sfid", _playerName}, {"gid", _selected_id}};
    _atTable ? sendToRoom("sGP", order) : sendToZone("sGP", order);
}

void State_GiftShop::onClickBuyTable() {
    if (!std::exchange(_sentGiftMessage, true) && _atTable)
        sendToRoom("sGPR", {{"gid", _selected_id}});
}

void State_GiftShop::onCross() {
    PopupManager::getInstance().closeType<State_GiftShop>();
}
