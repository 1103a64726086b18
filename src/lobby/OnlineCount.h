#pragma once

#include "ui/View.h"

/// The number of players online. It asks once.
class OnlineCount : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString online MEMBER _online NOTIFY onlineChanged)

public:
    static void refresh() { sendToZone("gSPC"); }

signals:
    void onlineChanged();

protected:
    void build() override;

private:
    QString _online = " ONLINE";
};
