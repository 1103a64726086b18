#pragma once

#include "social/inbox/InboxMessage.h"
#include "ui/View.h"

class State_MessageCenter;

/// The reader of one promotion or one message from the house.
class BigMessageScreen : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString subject READ subject CONSTANT)
    Q_PROPERTY(QString markup READ markup CONSTANT)

public:
    BigMessageScreen(State_MessageCenter& center, InboxMessage message)
        : _center(center), _message(std::move(message)) {}

    /// Turns every web or ftp address that begins a word into a link.
    [[nodiscard]] static QString CheckMessageForHyperlink(QString text);

    [[nodiscard]] QString subject() const { return "MESSAGE SUBJECT - " + _message.subject.toUpper(); }
    [[nodiscard]] QString markup() const { return CheckMessageForHyperlink(_message.text.value_or("")); }

public slots:
    void onClickClose();
    void onClickDelete();
    void OnHTMLLinkClick(const QString& address);

private:
    State_MessageCenter& _center;
    const InboxMessage _message;
};
