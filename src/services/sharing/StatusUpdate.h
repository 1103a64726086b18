#pragma once

#include "platform/PageBridge.h"

/// A post to a feed on the social network, made through the hosting page.
class StatusUpdate {
public:
    StatusUpdate(const QString& link, const QString& picture, const QString& name, const QString& caption,
                 const QString& description, PageBridge::Answer callback, const QString& method = "feed");

    void post() const;
    void postTo(const QString& userID) const;
    /// Without the page's dialogue, if the player allows that.
    void PostToWallQuick() const;
    void postPicture() const;

private:
    void hand(const QString& function, const QVariantMap& record) const;

    QVariantMap _record;
    PageBridge::Answer _callback;
};
