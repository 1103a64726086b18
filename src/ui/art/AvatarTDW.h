#pragma once

#include "ui/art/RemotePicture.h"

/// A player's picture by database id. It finds the address in the cache, or asks the server for it.
class AvatarTDW : public RemotePicture {
    Q_OBJECT
    QML_ELEMENT
    /// Setting it loads that player's picture; an empty id clears the box.
    Q_PROPERTY(QString userId READ userId WRITE load NOTIFY userIdChanged)

public:
    explicit AvatarTDW(QQuickItem* parent = nullptr);

    [[nodiscard]] QString userId() const { return _userId; }
    /// An address given here replaces the cached one.
    void load(const QString& userid, const QString& url = {});
    [[nodiscard]] bool willNeedToLoad(const QString& userid) const { return userid != _userId || !isLoaded(); }
    void clearAvatarAndMask();

signals:
    void userIdChanged();

private:
    void askServer();

    QString _userId;
    QMetaObject::Connection _waiting;
};
