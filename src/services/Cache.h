#pragma once

#include "core/Singleton.h"
#include "core/WallClock.h"

#include <QHash>

/// Avatar addresses, which expire, and the table's card objects, which stay until the table clears them.
class Cache : public QObject, public Singleton<Cache> {
public:
    /// Both the sweep's period and the age limit. Six minutes, whatever the name says.
    static constexpr qint64 ONE_HOUR = 360'000;

    /// An entry that exists stays as it is.
    static void StoreAvatarURL(const QString& id, const QString& url);
    [[nodiscard]] static QString GetAvatarURL(const QString& id);
    static void ClearAvatarURL(const QString& id);
    static void ClearAvatarURLs();

    /// The cache does not own a card; one that is destroyed drops out.
    static void StoreCard(const QString& name, QObject* card);
    template <class Card>
    [[nodiscard]] static Card* GetCard(const QString& name) {
        return qobject_cast<Card*>(inUse()._cards.value(name).data());
    }
    static void ClearCards();

private:
    struct CacheObject {
        QString value;
        qint64 timeCreated = 0;
    };

    /// The cache, with its sweep running from the first use on.
    static Cache& inUse();
    void sweep();

    QHash<QString, CacheObject> _avatarUrls;
    QHash<QString, QPointer<QObject>> _cards;
    Timer _sweep;
};
