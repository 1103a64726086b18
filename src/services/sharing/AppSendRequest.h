#pragma once

#include "services/sharing/PageCall.h"

/// A request to other players on the social network, sent through the hosting page.
class AppSendRequest {
public:
    AppSendRequest(QStringList user_ids, QString message, PageBridge::Answer callback)
        : _user_ids(std::move(user_ids)), _message(std::move(message)), _callback(std::move(callback)) {}

    void send() const { hand("sendRequest", _user_ids.join(u',')); }
    void sendAll(const QString& filter) const { hand("sendRequestAll", filter); }

private:
    void hand(const QString& function, const QString& whom) const {
        callPage(function, {_message, whom}, "sendRequestCallback", _callback);
    }

    QStringList _user_ids;
    QString _message;
    PageBridge::Answer _callback;
};
