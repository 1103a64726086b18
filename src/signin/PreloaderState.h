#pragma once

#include "ui/View.h"

class ServerWait;

/// Loads the main art, the table layouts, the sounds and the gift pictures, then opens the lobby.
class PreloaderState : public View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(double progress MEMBER _progress NOTIFY progressChanged)

signals:
    void progressChanged();

protected:
    void build() override;
    void start() override;

private:
    void onCatalogue(const Fields& message);
    void finish();

    double _progress = 0;
    ServerWait* _wait = nullptr;
    QMetaObject::Connection _catalogue;
};
