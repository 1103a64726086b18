/*
 * Keeps the whole inbox in _messages and shows one category of it in _rows. The "rML" answer
 * replaces the first and refills the second through selectCategory(). A row's text is fetched
 * separately over HTTP and written into _rows alone. Accepting, declining, blocking and deleting
 * only send a command; the server's reply to it triggers a new request for the list.
 */
#include "social/inbox/InboxScreen.h"

#include "core/Log.h"
#include "services/ServerTidewire.h"
#include "services/session/SessionManager.h"
#include "social/inbox/State_MessageCenter.h"

namespace {

struct Category {
    const char* label;
    int type;
};

// The position here is the category index used by categoryLabels(), selectCategory() and
// onClickDeleteAll(), so reordering the entries reorders the tabs. Index 0 is the one selected at
// the start.
constexpr Category CATEGORIES[] = {{"PROMOTIONS", InboxMessage::MESSAGE_TYPE_SYSTEM},
                                   {"FRIEND REQUESTS", InboxMessage::MESSAGE_TYPE_FRIENDREQUEST},
                                   {"ADMIN", InboxMessage::MESSAGE_TYPE_ADMIN}};
constexpr int LARGEST_COUNT = 99;

} // namespace

void InboxScreen::build() {
    onMessage("rML", &InboxScreen::onList);
    // Each of these replies leads to a fresh "gMLM", whose "rML" answer rebuilds the rows.
    for (const char* done : {"rMA", "rMD", "rMDA"})
        onMessage(done, [](const Fields&) { requestNewMessages(); });
    requestNewMessages();
}

void InboxScreen::onList(const Fields& message) {
    _messages.clear();
    for (const Fields& record : message.records(2, u':', u';')) {
        if (const auto entry = InboxMessage::read(record))
            _messages << *entry;
    }
    // The total counts the pieces of the raw field, so it includes types that no category lists
    // and records that read() rejects. The test for an empty field keeps an empty inbox at 0.
    _center.setMessageCount(message.text(2).isEmpty() ? 0 : static_cast<int>(message.split(2, u':').size()));
    // This must come before selectCategory(), whose listChanged also announces the new loading
    // state.
    _loading = false;
    selectCategory(_selectedCategory);
}

QList<InboxMessage> InboxScreen::messagesOf(int type) const {
    QList<InboxMessage> messages = _messages;
    messages.removeIf([type](const InboxMessage& message) { return message.type != type; });
    return messages;
}

QStringList InboxScreen::categoryLabels() const {
    QStringList labels;
    for (const auto& [label, type] : CATEGORIES) {
        const qsizetype count = messagesOf(type).size();
        // For ADMIN, a count of 0 gives "ADMIN", 5 gives "ADMIN (5)", 99 gives "ADMIN (99)" and
        // 100 gives "ADMIN (99+)".
        const QString figure = count > LARGEST_COUNT ? "99+" : QString::number(count);
        labels << (count == 0 ? label : QString("%1 (%2)").arg(label, figure));
    }
    return labels;
}

void InboxScreen::selectCategory(int index) {
    _selectedCategory = index;
    // The rows are copies of entries in _messages, which never receive the fetched texts. After a
    // change of category or a new list, the texts have to be fetched again.
    _rows.reset(messagesOf(CATEGORIES[index].type));
    emit listChanged();
}

void InboxScreen::fetchText(int row) {
    const InboxMessage* message = _rows.at(row);
    // Buddy requests count as ready without a text, so they cause no HTTP request.
    if (!message || message->isReady())
        return;
    const auto& session = SessionManager::Instance();
    // The id travels with the row number, so that onText() can tell whether the row still holds
    // the message asked for.
    post("message-detail.php",
         {{"id", session.userId()}, {"access_token", session.zonePassword()}, {"msg_id", QString::number(message->id)}},
         [this, row, id = message->id](const HttpReply& reply) { onText(row, id, reply); });
}

void InboxScreen::onText(int row, int id, const HttpReply& reply) {
    if (!reply.ok || reply.formValue("success") != "1")
        return debugLog("The text of a message could not be loaded");
    // The row may hold another message by now.
    if (const InboxMessage* message = _rows.at(row); message && message->id == id)
        _rows.edit(row, [&reply](InboxMessage& entry) { entry.text = reply.formValue("message").remove(u'\r'); });
}

void InboxScreen::read(int row) {
    if (const InboxMessage* message = _rows.at(row))
        _center.openBigMessage(*message);
}

void InboxScreen::answer(const QString& command, int row, QVariantMap params) {
    if (const InboxMessage* message = _rows.at(row)) {
        params.insert("id", message->id);
        sendToZone(command, params);
    }
}

void InboxScreen::onClickDeleteAll() {
    // Sends the type, not the index: category 0 goes out as "255".
    sendToZone("sMDA", {{"type", QString::number(CATEGORIES[_selectedCategory].type)}});
}

// The server expects an object here, however empty.
void InboxScreen::requestNewMessages() {
    ServerTidewire::Instance().sendExtMessage(ZONE_EXT, "gMLM", QVariantMap());
}
