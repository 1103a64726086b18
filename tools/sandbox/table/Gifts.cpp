#include "sandbox/table/Gifts.h"

#include "sandbox/table/Wire.h"

namespace sandbox::table {
namespace {

std::optional<int> readId(const QJsonObject& params, QStringView key) {
    const auto id = wholeNumber(params, key);
    return id && std::in_range<int>(*id) ? std::optional(int(*id)) : std::nullopt;
}

} // namespace

void Gifts::onBuyForPlayer(int buyer, const QJsonObject& params) {
    const auto target = readId(params, u"sfid");
    if (!target)
        return _state.host.reportError("a gift without a receiver");
    const auto seat = _state.seatOf(*target);
    buy(buyer, params, seat ? std::vector{*seat} : std::vector<int>());
}

void Gifts::buy(int buyer, const QJsonObject& params, const std::vector<int>& seats) {
    TableHost& host = _state.host;
    const auto id = readId(params, u"gid");
    const auto gift = id ? host.gift(*id) : std::nullopt;
    if (!gift)
        return host.reportError("a gift that is not in the catalogue");

    // The shop takes one order only, so it is closed whatever becomes of that order.
    host.send(buyer, "rTGB", {});
    if (host.isBannedFromGifts(buyer))
        return host.send(buyer, "rGB", {});

    const auto from = _state.seatOf(buyer);
    const Chips price = gift->price * std::ssize(seats);
    if (!from || seats.empty() || price > host.bank(buyer))
        return host.send(buyer, "eER", {});

    host.changeBank(buyer, -price);
    for (const int seat : seats) {
        const int receiver = _state.seats[seat].user;
        // The serial number makes the same gift from the same seat a change again.
        host.setUserVariables(receiver, {{"item_id", fields(*id, *from, ++_serial).join('|')}});
        host.sendToAll("rGP", fields(buyer, receiver, gift->name));
    }
}

} // namespace sandbox::table
