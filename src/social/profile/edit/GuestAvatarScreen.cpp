/*
 * Loads the pictures a player may choose from, and stores the chosen one on the server. Pictures
 * are known by number, and firstNumber() ties these numbers to positions in _pictures. Only a
 * successful reply to confirm() reaches onSaved(), which spreads the news and closes the profile.
 */
#include "social/profile/edit/GuestAvatarScreen.h"

#include "services/Cache.h"
#include "services/Resource.h"
#include "services/UsersData.h"
#include "services/session/SessionManager.h"
#include "signin/guest/State_GuestAvatar.h"

namespace {
constexpr double PAUSE_SECONDS = 0.5;
constexpr int SOCIAL_PICTURE = 0;
constexpr int LARGE_PIXELS = 200;
} // namespace

int GuestAvatarScreen::firstNumber() {
    return SessionManager::Instance().isFacebookUser ? SOCIAL_PICTURE : 1;
}

void GuestAvatarScreen::build() {
    post("mobile/get_guest_avatars.php", {}, [this](const HttpReply& reply) {
        // The pictures are taken from the reply before the pause, since the handler only borrows
        // the reply.
        if (reply.ok)
            after(PAUSE_SECONDS, [this, pictures = State_GuestAvatar::picturesFor(reply)] { offer(pictures); });
    });
}

void GuestAvatarScreen::offer(const QStringList& guestPictures) {
    _pictures = guestPictures;
    // The social picture goes in front so that it sits at number 0 and the others keep theirs.
    if (firstNumber() == SOCIAL_PICTURE)
        _pictures.prepend(Resource::socialPictureUrl(SessionManager::Instance().userDBID()));
    _loading = false;
    emit picturesChanged();
}

void GuestAvatarScreen::select(int number) {
    _selected = number;
    emit selectionChanged();
}

void GuestAvatarScreen::confirm() {
    auto& session = SessionManager::Instance();
    session.chosenGuestAvatar = _selected;
    // Number 3 is at index 3 - 0 = 3 when the social picture leads the list, and at 3 - 1 = 2
    // otherwise.
    const QString normal = _pictures.value(_selected - firstNumber());
    const QString large = _selected == SOCIAL_PICTURE ? Resource::socialPictureUrl(session.userDBID(), "large")
                                                      : Resource::guestAvatarUrl(_selected, LARGE_PIXELS);
    post("mobile/set_guest_details.php",
         {{"userid", session.userDBID()}, {"picture_url", normal}, {"picture_url_large", large}},
         [this, normal](const HttpReply& reply) {
             if (reply.ok)
                 onSaved(normal);
         });
}

// The cached addresses go before the new picture is announced, so listeners do not run against the
// old entries. Closing the popup comes last, after profile() has been used.
void GuestAvatarScreen::onSaved(const QString& url) {
    Cache::ClearAvatarURLs();
    emit UsersData::Instance().pictureChanged(url);
    profile().reportAvatar(url);
    leaveProfile();
}
