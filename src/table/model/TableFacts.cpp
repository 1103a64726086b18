/*
 * Answers questions about the active room from the server's current variables and user list, and
 * turns money into text. The static functions look the values up at each call, so their answers
 * can change between calls, whereas the seat count and the mode are read once, when the table is
 * made.
 */
#include "table/model/TableFacts.h"

#include "core/Money.h"
#include "services/Kernel.h"
#include "services/RunState.h"
#include "services/ServerTidewire.h"
#include "services/SoundManager.h"

namespace {
constexpr int USUAL_TURN_SECONDS = 20;
constexpr int SIT_AND_GO_RUNNING = 1;
} // namespace

TableFacts::TableFacts()
    : seatCount(ServerTidewire::Instance().getActiveRoom().maxUsers), mode(TableMode(vars().integer("table_mode"))),
      layout(seatCount, Kernel::metrics().points), turnStatus(announcedTurnStatus()) {}

const Variables& TableFacts::vars() {
    return ServerTidewire::Instance().getActiveRoom().vars;
}

const User* TableFacts::user(int id) {
    const UserList& users = ServerTidewire::Instance().getUserList();
    const auto found = users.find(id);
    return found == users.end() ? nullptr : &*found;
}

bool TableFacts::isMe(int userId) {
    return userId == ServerTidewire::Instance().getMyUserId();
}

bool TableFacts::animates() {
    return RunState::Instance().clientReady && RunState::Instance().activated;
}

void TableFacts::play(const QString& sound) {
    SoundManager::Instance().playSoundEffectFromResource(sound);
}

int TableFacts::turnSeconds() {
    const int seconds = vars().integer("time_limit_real");
    // A limit of zero or less falls back to 20 seconds.
    return seconds > 0 ? seconds : USUAL_TURN_SECONDS;
}

std::optional<SeatVariable> TableFacts::seatVariable(int seat) {
    const QString name = "uSx_" + QString::number(seat);
    return vars().has(name) ? std::optional(SeatVariable::read(vars().text(name))) : std::nullopt;
}

QHash<int, double> TableFacts::stacks() {
    QHash<int, double> stacks;
    for (const Fields& entry : Fields({vars().text("cash")}).records(0, u';', u':')) {
        // An amount that is not a number fails this test and its user is left out, while a stack
        // of 0 is kept.
        if (entry.number(1) >= 0)
            stacks.insert(indexIn(entry, 0), chipsIn(entry, 1));
    }
    return stacks;
}

bool TableFacts::sitAllowed() const {
    // A sit-and-go refuses seats only while its status is 1.
    if (mode == TableMode::SitAndGo)
        return vars().integer("sitngoStatus") != SIT_AND_GO_RUNNING;
    return mode != TableMode::Tournament && mode != TableMode::Closed;
}

QString longCash(double amount) {
    return u'$' + Money::getLongCashString(amount);
}

QString shortCash(double amount) {
    return u'$' + Money::getShortenedCashString(amount);
}
