/*
 * Offers the avatars that the web server has and, on confirmation, creates the guest account and
 * adds a SignInRoad to sign it in. The server sends only a count, from which the pictures'
 * addresses are built. The selection can change freely until confirm() wins takeChoice(); from
 * then on _signingIn freezes it.
 */
#include "signin/guest/State_GuestAvatar.h"

#include "services/Resource.h"
#include "services/ServerTidewire.h"
#include "services/session/SessionManager.h"
#include "signin/SignInRoad.h"
#include "signin/connection/Popup_Connect.h"

namespace {
constexpr double PAUSE_SECONDS = 0.5;
constexpr int MAX_AVATARS = 10'000;
} // namespace

QStringList State_GuestAvatar::picturesFor(const HttpReply& count) {
    QStringList pictures;
    // Avatars are numbered from 1, so a count of 3 gives 1, 2 and 3. A count of zero or less gives
    // an empty list, which build() reports as a failure, and the cap bounds the list when the
    // count is huge.
    for (int number = 1, last = std::min(Convert::toInt(count.text()), MAX_AVATARS); number <= last; ++number)
        pictures << Resource::guestAvatarUrl(number);
    return pictures;
}

void State_GuestAvatar::build() {
    offerChoice();
    post("mobile/get_guest_avatars.php", {}, [this](const HttpReply& reply) {
        if (!reply.ok)
            return Popup_Connect::open().showFailure({reply.error, ERROR_SERVER_CONNECTION});
        const QStringList pictures = picturesFor(reply);
        if (pictures.isEmpty())
            return Popup_Connect::open().showFailure({"There are no avatars to choose from", ERROR_SERVER_CONNECTION});
        after(PAUSE_SECONDS, [this, pictures] {
            _pictures = pictures;
            _loading = false;
            emit picturesChanged();
        });
    });
}

void State_GuestAvatar::select(int number) {
    if (_signingIn)
        return;
    _selected = number;
    emit choiceChanged();
}

void State_GuestAvatar::confirm() {
    // Nothing picked is tested first, so that an early OKAY does not use up the choice.
    if (_selected == 0 || !takeChoice())
        return;
    _signingIn = true;
    emit choiceChanged();

    auto& session = SessionManager::Instance();
    session.chosenGuestAvatar = _selected;
    session.createNewUser();
    ServerTidewire::Instance().clearTidewire();
    add<SignInRoad>(SignInRoad::Kind::NewGuest);
}
