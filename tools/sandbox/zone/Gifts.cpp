#include "sandbox/world/Catalogue.h"
#include "sandbox/zone/Commands.h"

namespace sandbox::zone {
namespace {

constexpr qint64 picturesChanged = 1'700'000'000;
constexpr int noSeat = -1;

// The shop names a seated player by user id and anybody else by database id. One who has just left has no name.
QString receiverName(const Request& request) {
    const int id = request.number("id", 0, INT_MAX);
    const User* user = request.world.user(id);
    const Account* account = user ? &user->account : request.world.accounts.find(QString::number(id));
    return account ? account->name : QString();
}

void listGifts(const Request& request) {
    const QString type = request.text("type");
    QStringList records;
    for (int id = 1; const catalogue::Gift* gift = catalogue::gift(id); ++id)
        if (type == "ALL" || type == gift->type)
            records << fields(id, gift->type, gift->name, gift->price, 0, picturesChanged).join('|');
    if (records.isEmpty())
        throw Violation{"unknown type"};
    request.reply("rGL", receiverName(request), records.join(';'));
}

// A buyer who holds no seat asks here instead of at the table.
void buyGift(const Request& request) {
    const int id = request.number("gid", 1, std::size(catalogue::gifts));
    const qint64 price = catalogue::gift(id)->price;
    User* receiver = request.world.user(request.number("sfid", 0, INT_MAX));
    if (request.me().giftsBanned)
        return request.reply("rGB");
    if (!receiver || request.me().chips < price)
        return request.reply("eER");

    request.me().addChips(-price);
    request.me().earn(Award::Generous);
    request.user.sendChips();
    receiver->setVariables({{"item_id", fields(id, noSeat, 0).join('|')}});
    request.reply("rTGB");
}

} // namespace

Commands giftCommands() {
    return {{"gGL", listGifts}, {"sGP", buyGift}};
}

} // namespace sandbox::zone
