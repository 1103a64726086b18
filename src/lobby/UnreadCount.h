#pragma once

#include "ui/View.h"

/// The number of unread messages, asked for every minute.
class UnreadCount : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString text MEMBER _text NOTIFY textChanged)

signals:
    void textChanged();

protected:
    void build() override;

private:
    void ask();
    void onCount(const Fields& message);

    QString _text;
    std::optional<int> _lastMessageCount;
    bool _waitingForMessageCount = false;
};
