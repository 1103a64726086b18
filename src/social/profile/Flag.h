#pragma once

#include "core/Config.h"
#include "ui/art/RemotePicture.h"

/// A country's flag, from the web server. Flag 0 stands for no country.
class Flag : public RemotePicture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int flagID READ flagID WRITE load NOTIFY urlChanged)

public:
    using RemotePicture::RemotePicture;

    [[nodiscard]] int flagID() const { return _flagID; }
    void load(int flagID) {
        _flagID = flagID;
        setUrl(Config::url(QString("images/flags/%1.png").arg(flagID)));
    }

private:
    int _flagID = -1;
};
