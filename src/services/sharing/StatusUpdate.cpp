/*
 * Builds one record of feed fields and hands it to the hosting page under different function
 * names. Every route ends in hand, which registers the same callback name; only the quick post and
 * the picture look at the cached permissions first.
 */
#include "services/sharing/StatusUpdate.h"

#include "services/sharing/AppPermissions.h"
#include "services/sharing/PageCall.h"

StatusUpdate::StatusUpdate(const QString& link, const QString& picture, const QString& name, const QString& caption,
                           const QString& description, PageBridge::Answer callback, const QString& method)
    : _record{{"method", method}, {"link", link},       {"picture", picture},
              {"name", name},     {"caption", caption}, {"description", description}},
      _callback(std::move(callback)) {}

void StatusUpdate::post() const {
    hand("postToFeed", _record);
}

void StatusUpdate::postTo(const QString& userID) const {
    // A copy, so that the recipient does not stay in the record for later posts.
    QVariantMap addressed = _record;
    addressed["to"] = userID;
    hand("postToUserFeed", addressed);
}

void StatusUpdate::PostToWallQuick() const {
    AppPermissions::isGranted(AppPermissions::PUBLISH_ACTIONS) ? hand("postToFeedQuick", _record) : post();
}

void StatusUpdate::postPicture() const {
    // The request does not hold up the picture, which is handed over whether or not the permission
    // is granted.
    if (!AppPermissions::isGranted(AppPermissions::PUBLISH_ACTIONS))
        AppPermissions::RequestPermission({AppPermissions::PUBLISH_ACTIONS}, "Share Screenshots");
    hand("postToPhoto", {{"picture", _record["picture"]}, {"description", _record["description"]}});
}

void StatusUpdate::hand(const QString& function, const QVariantMap& record) const {
    callPage(function, {record}, "postToFeedCallback", _callback);
}
