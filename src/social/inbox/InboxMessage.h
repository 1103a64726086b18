#pragma once

#include "core/Fields.h"
#include "core/Markup.h"

#include <QObject>

#include <optional>

/// One message of the inbox, and what its row shows.
struct InboxMessage {
    Q_GADGET
    Q_PROPERTY(bool isRequest READ isRequest CONSTANT)
    Q_PROPERTY(bool ready READ isReady CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString content READ content CONSTANT)

public:
    /// Chip gifts (0) and tournament news (2) are listed in no category.
    enum Type { MESSAGE_TYPE_ADMIN = 1, MESSAGE_TYPE_FRIENDREQUEST = 3, MESSAGE_TYPE_SYSTEM = 255 };

    /// A record of "rML"; nothing for one that is cut short.
    [[nodiscard]] static std::optional<InboxMessage> read(const Fields& record) {
        constexpr int SENDER_NAME = 6;
        if (!record.has(SENDER_NAME))
            return std::nullopt;
        return InboxMessage{record.integer(0), record.integer(1), record.text(2), record.text(SENDER_NAME)};
    }

    [[nodiscard]] bool isRequest() const { return type == MESSAGE_TYPE_FRIENDREQUEST; }
    [[nodiscard]] bool isReady() const { return isRequest() || text.has_value(); }
    [[nodiscard]] QString title() const { return isRequest() ? "Buddy Request" : subject; }
    /// One plain line: the reader shows the markup, the row only the words.
    [[nodiscard]] QString content() const {
        return isRequest() ? senderName + " sent you a buddy request."
                           : Markup::toPlainText(text.value_or("")).section(u'\n', 0, 0);
    }

    int id = 0;
    int type = 0;
    QString subject;
    QString senderName;
    /// The full text, once the web server has given it.
    std::optional<QString> text{};
};
