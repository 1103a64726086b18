#pragma once

#include "ui/popups/Notice.h"

/// The form that the table's three notices share.
class TableNotice : public Notice {
protected:
    TableNotice(const QString& heading, const QString& message, double lineY = NoticeContent().lineY)
        : Notice({.heading = heading, .message = message, .fontSize = 24, .lineY = lineY}) {}
};

/// The player stood up during this hand.
class State_CantSitDownYet : public TableNotice {
public:
    State_CantSitDownYet()
        : TableNotice("WARNING", "YOU MUST WAIT TILL THE CURRENT HAND HAS FINISHED BEFORE YOU CAN SIT BACK DOWN", 1.9) {
    }
};

/// The server refused a gift.
class Popup_BannedFromGifts : public TableNotice {
public:
    Popup_BannedFromGifts() : TableNotice("BANNED", "YOU HAVE BEEN BANNED FROM SENDING GIFTS") {}
};

/// Opens in place of the chat panel.
class Popup_BannedFromChat : public TableNotice {
public:
    Popup_BannedFromChat() : TableNotice("BANNED", "YOU HAVE BEEN BANNED FROM CHAT") {}
};
