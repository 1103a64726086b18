/*
 * Routes each request for one poker table to the collaborator that answers it and ties their
 * lifetimes together. One shared state is built first, then the announcer, seating, dealer, gifts
 * and game that work on it. A request is looked up by its command, its handler runs to the end,
 * and then the dealer is woken to react to what changed. The levers for tests act on the same
 * state, partly through the dealer and the seating, and report unusable input to the host.
 */
#include "sandbox/table/Table.h"

#include "sandbox/table/CashGame.h"
#include "sandbox/table/Gifts.h"
#include "sandbox/table/SitAndGo.h"

#include <QRegularExpression>

namespace sandbox {

using namespace table;

/// The collaborators of one table and the requests that each of them answers.
struct Table::Parts {
    using Handler = std::function<void(int user, const QJsonObject& params)>;

    // The members below are already built when this body runs, all but the game, which stays null
    // until the last step. Nothing before that step may therefore lead to a finished hand, as the
    // dealer's callback dereferences it. The fixed variables reach the host before the announcer
    // publishes for the first time.
    Parts(TableSettings settings, TableHost& host) : state(std::move(settings), host) {
        host.setRoomVariables(fixedVariables(state.settings));
        announcer.publish();
        if (state.isTournament())
            game = std::make_unique<SitAndGo>(state, announcer, seating, dealer);
        else
            game = std::make_unique<CashGame>(state, announcer, seating, dealer);
    }

    // Brings one user up to date: the announcer's part first, then the open turn if it is theirs,
    // and "rCRD" as the last message.
    void catchUp(int user) {
        announcer.catchUp(user);
        dealer.turns().repeatTo(user);
        state.host.send(user, "rCRD", {});
    }

    // A request from somebody without a seat has lost a race with being stood up.
    void sitOut(int user) {
        if (const auto seat = state.seatOf(user))
            seating.sitOut(*seat, Absence::Requested);
    }
    void sitIn(int user) {
        if (const auto seat = state.seatOf(user))
            seating.sitIn(*seat, "request");
    }

    void changeAvatar(int user, const QString& url) {
        // A separator in the address would let the sender speak for another player.
        if (!QRegularExpression(R"(\Ahttps?://[^\s,|]+\z)").match(url).hasMatch())
            return state.host.reportError("an avatar address that is not a plain web address");
        // Id and address travel in a single field split by a comma, which is why the pattern above
        // refuses commas, bars and white space.
        state.host.sendToAll("rAC", {state.host.databaseId(user) + ',' + url});
    }

    void noteActivity(const QJsonObject& params) {
        if (!params["action"].isString())
            state.host.reportError("an activity report without an action");
    }

    // Declaration order matters from here on: each collaborator takes references to those above
    // it, and destruction runs backwards, so the game goes first and the state last.
    TableState state;
    Announcer announcer{state};
    Seating seating{state, announcer};
    Dealer dealer{state, announcer, seating, [this](const std::vector<int>& played) { game->handOver(played); }};
    Gifts gifts{state};
    std::unique_ptr<Game> game;

    // The lambdas capture this, so they are valid only as long as these parts stay where they are;
    // the table keeps them on the heap for its whole life.
    const QHash<QString, Handler> handlers = {
        {"sCR", [this](int user, auto&) { catchUp(user); }},
        {"tSU", [this](int user, auto& params) { game->onSeatRequest(user, params); }},
        {"sBI", [this](int user, auto& params) { game->onBuyIn(user, params); }},
        {"sBIU", [this](int user, auto&) { game->onBankChanged(user); }},
        {"tST", [this](int user, auto&) { game->standUp(user); }},
        {"aSO", [this](int user, auto&) { sitOut(user); }},
        {"aSI", [this](int user, auto&) { sitIn(user); }},
        {"aBR", [this](int user, auto& params) { dealer.turns().onBet(user, params); }},
        {"aF", [this](int user, auto& params) { dealer.turns().onFold(user, params); }},
        {"aFT", [this](int user, auto& params) { dealer.turns().onTimeOut(user, params); }},
        {"sGP", [this](int user, auto& params) { gifts.onBuyForPlayer(user, params); }},
        {"sGPR", [this](int user, auto& params) { gifts.onBuyForTable(user, params); }},
        {"aC", [this](int user, const QJsonObject& params) { changeAvatar(user, params["avatarURL"].toString()); }},
        {"rUA", [this](int, auto& params) { noteActivity(params); }},
    };
};

Table::Table(TableSettings settings, TableHost& host) : _parts(std::make_unique<Parts>(std::move(settings), host)) {}

// Defined here because destroying the pointer needs the complete type of the parts, which the
// header only declares.
Table::~Table() = default;

const TableSettings& Table::settings() const {
    return _parts->state.settings;
}

int Table::seatedCount() const {
    return int(_parts->state.takenSeats().size());
}

// The user has to be among the clients before the dealer wakes, since a table deals only while a
// real client is present.
void Table::userEntered(int user) {
    _parts->state.clients.insert(user);
    _parts->dealer.wake();
}

void Table::userLeft(int user) {
    _parts->game->userLeft(user);
}

void Table::handle(int user, const QString& command, const QJsonObject& params) {
    const auto handler = _parts->handlers.find(command);
    if (handler == _parts->handlers.end())
        return _parts->state.host.reportError("unknown table request " + command);
    (*handler)(user, params);
    // Reached after a known command even if its handler refused the request; an unknown one has
    // returned above.
    _parts->dealer.wake();
}

TableSnapshot Table::snapshot() const {
    return _parts->state.snapshot();
}

void Table::stackNextDeck(const StackedDeck& deck) {
    bool readable = true;
    // One unreadable text clears the flag for good, and an empty hand stands in for it, so the
    // loop can go on and the error is reported once.
    const auto read = [&readable](const QString& codes) {
        const auto cards = poker::parseCards(codes);
        readable &= cards.has_value();
        return cards.value_or(poker::Cards());
    };
    poker::Deal deal{{}, read(deck.board)};
    // Walks the table's seats, not the map: a seat without an entry gets no fixed cards, and an
    // entry beyond the last seat is never read.
    for (int seat = 0; seat < settings().seats; ++seat)
        deal.holes.push_back(read(deck.holeCards.value(seat)));
    if (readable && deal.isPossible())
        _parts->dealer.stackNextDeck(std::move(deal));
    else
        _parts->state.host.reportError("the stacked deck holds an unknown card, a card twice or too many cards");
}

void Table::setBotStack(int index, qint64 stack) {
    TableState& state = _parts->state;
    // The range is tested first because the seat is indexed in the same condition.
    if (index < 0 || index >= state.settings.seats || !state.seats[index].bot || stack <= 0)
        return state.host.reportError(QString("no bot in seat %1 can be given %2 chips").arg(index).arg(stack));
    Seat& seat = state.seats[index];
    // During a hand the live stack belongs to the hand and the seat holds the one from before it,
    // so a new amount has to wait.
    if (seat.playing)
        seat.nextStack = stack;
    else
        seat.stack = stack;
    _parts->announcer.publish();
}

void Table::setBotStyle(BotStyle style, int onlySeat) {
    TableState& state = _parts->state;
    if (onlySeat < 0)
        state.styleOfNewBots = style;
    for (const int seat : state.takenSeats())
        if (state.seats[seat].bot && (onlySeat < 0 || seat == onlySeat))
            state.seats[seat].bot = style;
}

void Table::addBots(int count) {
    TableState& state = _parts->state;
    // Each round searches anew, as the seat just filled is no longer free. Asked for 5 bots with 3
    // seats free, it seats 3 and reports 2 more without a seat; the 3 stay.
    for (int bot = 0; bot < count; ++bot) {
        const auto seat = state.freeSeat();
        if (!seat)
            return state.host.reportError(QString("no free seat for %1 more bots").arg(count - bot));
        _parts->seating.seatBot(*seat, state.settings.maxBuyIn);
    }
}

void Table::holdDealing(bool held) {
    _parts->dealer.hold(held);
    // Waking follows the change of the flag, so that a release takes effect without waiting for
    // the next request.
    _parts->dealer.wake();
}

} // namespace sandbox
