#pragma once

#include "ui/popups/Popup.h"

/// Asks the player to accept, decline or block a buddy request. The cross leaves it waiting in the inbox.
class State_FriendRequest : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString message READ message CONSTANT)

public:
    State_FriendRequest(QString name, QString messageId) : _name(std::move(name)), _messageId(std::move(messageId)) {}

    [[nodiscard]] QString message() const { return _name + " sent you a buddy request"; }

public slots:
    void accept() { answer("sMA", {{"id", _messageId}}); }
    void decline() { answer("sMD", {{"id", _messageId}}); }
    void block() { answer("sMD", {{"id", _messageId}, {"blocked", true}}); }

private:
    void answer(const QString& command, const QVariantMap& params) {
        sendToZone(command, params);
        close();
    }

    const QString _name;
    const QString _messageId;
};
