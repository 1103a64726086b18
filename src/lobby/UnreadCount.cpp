/*
 * Polls for the unread count with at most one request outstanding, and signals only when the
 * number differs from the last one.
 */
#include "lobby/UnreadCount.h"

#include "ui/TableJoin.h"

namespace {
constexpr qint64 POLL_MS = 60'000;
constexpr int MOST_SHOWN = 99;
} // namespace

void UnreadCount::build() {
    onMessage("rMC", &UnreadCount::onCount);
    // A request sent between two zones is never answered.
    listen(&TableJoin::Instance(), &TableJoin::zoneChanged, [this] { _waitingForMessageCount = false; });
    everyMs(POLL_MS, [this] { ask(); });
    ask();
}

void UnreadCount::ask() {
    if (!std::exchange(_waitingForMessageCount, true))
        sendToZone("gMCM");
}

void UnreadCount::onCount(const Fields& message) {
    _waitingForMessageCount = false;
    const int count = message.integer(2);
    // The last count starts out unset, so even a first count of 0 is written and signalled.
    if (std::exchange(_lastMessageCount, count) == count)
        return;
    _text = count > MOST_SHOWN ? "99+" : message.text(2);
    emit textChanged();
}
