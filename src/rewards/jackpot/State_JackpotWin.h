#pragma once

#include "ui/popups/Popup.h"

/// A win as it is shown away from the table: the winner's picture and the news.
class State_JackpotWin : public Popup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString uid MEMBER _uid CONSTANT)
    Q_PROPERTY(QString message MEMBER _message CONSTANT)
    Q_PROPERTY(QString heading MEMBER _heading CONSTANT)

public:
    /// `uid` is the winner's database id.
    explicit State_JackpotWin(QString uid, QString message = "ENTER TEXT", QString heading = "INCOMING MESSAGE")
        : _uid(std::move(uid)), _message(std::move(message)), _heading(std::move(heading)) {}

private:
    QString _uid;
    QString _message;
    QString _heading;
};
