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
    Q_PROPERTY(QString markup READ markup NOTIFY markupChanged)

public:
    BigMessageScreen(State_MessageCenter& center, InboxMessage message)
        : _center(center), _message(std::move(message)) {}

    /// Turns every web or ftp address that begins a word into a link.
    [[nodiscard]] static QString CheckMessageForHyperlink(QString text);

    [[nodiscard]] QString subject() const { return "MESSAGE SUBJECT - " + _message.subject.toUpper(); }
    /// The message with its links, the one under the finger or the pointer in its own colour.
    [[nodiscard]] QString markup() const;

public slots:
    void onClickClose();
    void onClickDelete();
    void OnHTMLLinkClick(const QString& address);

    /// Where the finger or the pointer is: the address of the link there, or nothing.
    void pressLink(const QString& address);
    void releaseLink(const QString& address);
    void hoverLink(const QString& address);

signals:
    void markupChanged();

private:
    void setActiveLink();

    State_MessageCenter& _center;
    const InboxMessage _message;
    QString _pressed;
    QString _hovered;
    QString _active;
};
