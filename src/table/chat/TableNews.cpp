/*
 * Turns room messages into rows of the dealer's log. `build` ties each command to a handler, which
 * picks numbered fields out of the message. News of a seat goes through `addUserMessage`, with the
 * name in the seat's colour; the rest is put together as one sentence and logged by `write`.
 */
#include "table/chat/TableNews.h"

#include "core/TextSafety.h"
#include "table/model/TableFacts.h"

void TableNews::build() {
    onSeatNews("rPS", "joined the table");
    onSeatNews("rRB", "used auto re-buy");
    onSeatNews("rTO", "used auto top-off");
    onMessage("rPST", &TableNews::onLeft);
    onMessage("rLV", &TableNews::onPromotion);
    onMessage("rGP", &TableNews::onGiftBought);
    // With 50 in field 2 and "a win" in field 3, the row reads "+50 experience for a win".
    onMessage("xp", [this](const Fields& message) { writeReward(message.text(2) + " experience", message.text(3)); });
    onMessage("cb", [this](const Fields& message) {
        writeReward(longCash(chipsIn(message, 2)) + " cash bonus", message.text(3));
    });
}

void TableNews::onSeatNews(const QString& command, const QString& text) {
    // The text is captured by value, as the handler runs after the caller's argument is gone.
    onMessage(command, [this, text](const Fields& message) {
        if (const User* user = TableFacts::user(indexIn(message, 3)))
            _table.dealerLog.addUserMessage(user->id, realName(*user), TableLog::seatColour(indexIn(message, 2)), text);
    });
}

// The message carries the name, since its user may have left the room already.
void TableNews::onLeft(const Fields& message) {
    if (const int userId = indexIn(message, 2); userId >= 0)
        _table.dealerLog.addUserMessage(userId, message.text(4), TableLog::seatColour(indexIn(message, 3)),
                                        "left the table");
}

void TableNews::onPromotion(const Fields& message) {
    const int userId = indexIn(message, 2);
    const QString promotion = " promoted to level " + message.text(3) + u'!';
    if (TableFacts::isMe(userId))
        write("You were" + promotion);
    else if (const User* user = TableFacts::user(userId))
        write(realName(*user).toUpper() + " was" + promotion);
}

void TableNews::onGiftBought(const Fields& message) {
    const User* buyer = TableFacts::user(indexIn(message, 2));
    const User* target = TableFacts::user(indexIn(message, 3));
    // The sentence names both, so an unknown user at either end leaves no row.
    if (!buyer || !target)
        return;
    const bool iBought = TableFacts::isMe(buyer->id);
    QString whom = realName(*target).toUpper();
    if (buyer == target)
        whom = iBought ? "yourself" : "themself";
    else if (TableFacts::isMe(target->id))
        whom = "you";

    const QString gift = message.text(4);
    // An empty name must be ruled out before `front` is read, and gets "a". "Apple" is lowered to
    // 'a' first and gets "an".
    const bool vowel = !gift.isEmpty() && QStringView(u"aeiou").contains(gift.front().toLower());
    write((iBought ? "You" : realName(*buyer).toUpper()) + " bought " + whom + (vowel ? " an " : " a ") + gift);
}

void TableNews::writeReward(const QString& reward, const QString& reason) {
    if (_table.isSeated())
        write(u'+' + reward + " for " + reason);
}

// Names and gifts may hold markup, which `addMessage` would take as it is.
void TableNews::write(const QString& plainText) {
    _table.dealerLog.addMessage(StringUtil::stripHTML(plainText));
}
