/*
 * Feeds public messages from the server to the chat log and, for seated speakers, to bubbles if
 * these are enabled. The player's own quick phrase goes straight to a bubble and is not logged
 * here.
 */
#include "table/chat/TableTalk.h"

#include "services/BlockedList.h"
#include "services/RunState.h"
#include "services/ServerTidewire.h"
#include "table/chat/SpeechBubble.h"
#include "table/model/TableFacts.h"
#include "table/seats/Seats.h"

namespace {
constexpr qsizetype TAG_LENGTH = 3;
constexpr double BUBBLE_RISE = 0.06;
constexpr double OWN_PHRASE_RISE_POINTS = 5;
} // namespace

void TableTalk::build() {
    listen(&ServerTidewire::Instance(), &ServerTidewire::onPublicMessage, &TableTalk::onPublicMessage);
    onMessage("rADM", [this](const Fields& message) { _isAdmin = message.integer(2) == 1; });
}

void TableTalk::onPublicMessage(const User& sender, const QString& message) {
    // "[a]hello" loses its first three characters and becomes "hello".
    const QString text = message.startsWith(u'[') ? message.mid(TAG_LENGTH) : message;
    if (_isAdmin && !_table.isSeated())
        return _table.chatLog.addUserMessage(sender.id, "Admin", TableLog::WHITE, text);
    if (BlockedList::Instance().isBlocked(sender.name))
        return;

    // Negative for a speaker without a seat, who then gets a white name and no bubble.
    const int seat = _seats.seatOf(sender.id);
    _table.chatLog.addUserMessage(sender.id, realName(sender), TableLog::seatColour(seat), text);
    if (seat >= 0 && RunState::Instance().CHAT_BUBBLES_ENABLED)
        bubbleOf(seat).say(text, _table.layout.seat(seat).y() - BUBBLE_RISE * stageHeight());
}

void TableTalk::showOwnPhrase(const QString& phrase) {
    if (!_table.isSeated() || !RunState::Instance().CHAT_BUBBLES_ENABLED)
        return;
    SpeechBubble& bubble = bubbleOf(_table.currentSeat);
    // From a y of 100 the bubble rises to 95, and `say` then sinks it by 5, back to 100.
    bubble.say(phrase, bubble.y() - OWN_PHRASE_RISE_POINTS);
}

SpeechBubble& TableTalk::bubbleOf(int seat) {
    // A reference into the hash: a new position gets a null entry, and the bubble built below is
    // stored through it.
    SpeechBubble*& bubble = _userSpeech[_table.layout.getTablePosition(seat)];
    if (!bubble) {
        bubble = add<SpeechBubble>();
        bubble->setPosition(_table.layout.seat(seat));
    }
    return *bubble;
}
