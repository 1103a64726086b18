#pragma once

#include "core/Config.h"
#include "core/Singleton.h"
#include "platform/HttpClient.h"
#include "services/session/SocialSignIn.h"

/// Who the player is, and the web session that comes before every connection to the game server.
class SessionManager : public QObject, public Singleton<SessionManager> {
public:
    using Failed = std::function<void(const SessionFailure&)>;

    SessionManager();

    void init();
    /// Whether the social network holds an access token that has not expired.
    [[nodiscard]] bool checkForFacebookSession() const;
    /// Whether the player can sign in without being asked who they are.
    [[nodiscard]] bool canResume() const;

    /// Makes the next session start create a guest from `chosenUsername` and `chosenGuestAvatar`.
    void createNewUser();
    /// Ends in one of the callbacks, unless the owner has died or a newer call has taken over.
    void beginSession(QObject* owner, Callback onOK, Failed onKO);
    /// Plays as a debug account from here on, also across zone switches and reconnections, until a new guest.
    void useAccount(const DebugAccount& account);
    [[nodiscard]] const std::optional<DebugAccount>& debugAccount() const { return _debugAccount; }

    /// The database id; empty until one is known.
    [[nodiscard]] QString userId() const { return _userId; }
    [[nodiscard]] QString userDBID() const { return _userId; }
    [[nodiscard]] QString userAccessToken() const { return _userAccessToken; }
    [[nodiscard]] QString userPasswordToken() const { return _userPasswordToken; }
    /// Whichever of the two tokens the game server expects of this player.
    [[nodiscard]] QString zonePassword() const { return isFacebookUser ? _userAccessToken : _userPasswordToken; }
    [[nodiscard]] QString emailAddress() const { return _emailAddress; }
    [[nodiscard]] bool GET_LIKE_PAGE_PERMISSION() const { return _social.mayReadLikes; }
    [[nodiscard]] bool GET_ALREADY_LIKED_PAGE() const { return _social.likesPage; }

    /// The "platform" field of the web server's sign-in requests; no field on the desktop.
    [[nodiscard]] static Form platformField();

    bool isFacebookUser = false;
    /// Set by a guest who chose the social network: the next session ignores the guest file.
    bool transitioningToFacebook = false;
    QString chosenUsername;
    int chosenGuestAvatar = 0;

private:
    void resumeTransition();
    void signInWithSocialNetwork();
    void signInFromGuestFile();
    void requestSession(int retriesLeft);
    [[nodiscard]] Form sessionRequest();
    void onSessionReply(const HttpReply& reply);
    void succeed();
    void fail(const QString& message, const QString& code);
    void fail(const SessionFailure& failure);

    SocialSignIn _socialSignIn;
    SocialSignIn::Identity _social;
    QString _loginId;
    QString _userId;
    QString _userAccessToken;
    QString _userPasswordToken;
    QString _emailAddress;
    /// The first name of the guest that the next session start creates.
    std::optional<QString> _newGuestName;
    /// The web server's refusal of the returning guest's credentials, which are not to be offered again.
    std::optional<SessionFailure> _guestRefusal;
    std::optional<DebugAccount> _debugAccount;
    Callback _onOK;
    Failed _onKO;
    std::unique_ptr<QObject> _attempt;
    /// The time of the last try, so that a try that follows within the same millisecond is still told apart.
    qint64 _lastTryMs = 0;
};
