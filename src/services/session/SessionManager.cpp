#include "services/session/SessionManager.h"

#include "platform/Device.h"
#include "services/Kernel.h"
#include "services/Resource.h"
#include "services/ServerTidewire.h"
#include "services/session/GuestFile.h"

namespace {
constexpr int SESSION_RETRIES = 3;
constexpr int LOWEST_PASSWORD_TOKEN = 1'000'000;
constexpr int HIGHEST_PASSWORD_TOKEN = 100'000'000;
const QString KEY_STORE_LOCKED = "The key store is locked or unreachable";
/// The web server's verdicts on credentials, as against the ones on its own state.
const QStringList CREDENTIALS_REFUSED = {"LOGIN_FAILED", "SESSION_ERROR_INVALID_LOGIN"};
} // namespace

SessionManager::SessionManager() : _socialSignIn(Kernel::platform().socialNetwork) {}

void SessionManager::init() {
    if (SocialNetwork& network = Kernel::platform().socialNetwork; network.isSupported())
        network.init(Config::get().FACEBOOK_APP_ID);
    isFacebookUser = true;
}

bool SessionManager::checkForFacebookSession() const {
    const auto token = Kernel::platform().socialNetwork.accessToken();
    return token && token->expiry * 1000 > Kernel::wallClock().epochMs();
}

bool SessionManager::canResume() const {
    return checkForFacebookSession() || GuestFile::exists();
}

Form SessionManager::platformField() {
    const Device& device = Kernel::device();
    return device.isMobile() ? Form{{"platform", device.isAndroid() ? "android" : "iOS"}} : Form{};
}

void SessionManager::createNewUser() {
    _userPasswordToken =
        QString::number(QRandomGenerator::system()->bounded(LOWEST_PASSWORD_TOKEN, HIGHEST_PASSWORD_TOKEN + 1));
    _loginId = "0";
    _newGuestName = chosenUsername;
    _debugAccount.reset();
    isFacebookUser = false;
}

void SessionManager::useAccount(const DebugAccount& account) {
    _debugAccount = account;
    _userId = account.userName;
    _userAccessToken = account.password;
    _userPasswordToken = account.password;
}

void SessionManager::beginSession(QObject* owner, Callback onOK, Failed onKO) {
    _attempt = std::make_unique<QObject>();
    _onOK = whileAlive(owner, std::move(onOK));
    _onKO = whileAlive(owner, std::move(onKO));

    const bool transitioning = std::exchange(transitioningToFacebook, false);
    const bool liveSession = checkForFacebookSession();
    // A file that the web server turned down stays on the device, yet it signs nobody in again in this run.
    const bool guestFile = GuestFile::exists() && !_guestRefusal;
    // The file is the only key to its account, so a sign-up makes a new guest only where no file can sign in.
    // Otherwise it brings the returning guest back, as at start-up.
    if (!transitioning && _newGuestName && !guestFile)
        requestSession(SESSION_RETRIES);
    else if (!transitioning && !isFacebookUser && _guestRefusal)
        fail(*_guestRefusal);
    else if (!transitioning && guestFile && !(liveSession && isFacebookUser))
        signInFromGuestFile();
    else if (!transitioning && !isFacebookUser && !liveSession)
        requestSession(SESSION_RETRIES);
    else if (guestFile && _userId.isEmpty())
        resumeTransition();
    else
        signInWithSocialNetwork();
}

// A guest's move to the social network was cut short in an earlier run. The web server must hear who is moving.
void SessionManager::resumeTransition() {
    const std::function read = [this](GuestFile::Outcome outcome, const GuestFile::Credentials& credentials) {
        if (outcome == GuestFile::Outcome::Unavailable)
            return fail(KEY_STORE_LOCKED, ERROR_SERVER_CONNECTION);
        _userId = credentials.userId;
        signInWithSocialNetwork();
    };
    GuestFile::read(whileAlive(_attempt.get(), read));
}

void SessionManager::signInWithSocialNetwork() {
    const std::function signedIn = [this](const SocialSignIn::Identity& identity) {
        _social = identity;
        _loginId = identity.userId;
        _newGuestName.reset();
        isFacebookUser = true;
        requestSession(SESSION_RETRIES);
    };
    _socialSignIn.start(checkForFacebookSession(), whileAlive(_attempt.get(), signedIn), _onKO);
}

void SessionManager::signInFromGuestFile() {
    const std::function read = [this](GuestFile::Outcome outcome, const GuestFile::Credentials& credentials) {
        if (outcome == GuestFile::Outcome::Refused)
            return fail("Session file has incorrect data", "LOGIN_FAILED");
        if (outcome == GuestFile::Outcome::Unavailable)
            return fail(KEY_STORE_LOCKED, ERROR_SERVER_CONNECTION);
        _loginId = _userId = credentials.userId;
        _userPasswordToken = credentials.password;
        isFacebookUser = credentials.isFacebook;
        _newGuestName.reset();
        requestSession(SESSION_RETRIES);
    };
    GuestFile::read(whileAlive(_attempt.get(), read));
}

void SessionManager::requestSession(int retriesLeft) {
    const auto replied = [this, retriesLeft](const HttpReply& reply) {
        if (reply.ok)
            onSessionReply(reply);
        else if (retriesLeft > 0)
            requestSession(retriesLeft - 1);
        else
            fail(reply.error, ERROR_SERVER_CONNECTION);
    };
    Kernel::http().post(_attempt.get(), Config::url("mobile/start_session.php"), sessionRequest(), replied);
}

Form SessionManager::sessionRequest() {
    const QString& secret = Config::get().CLIENT_LOGIN_HASH;
    const QString token = isFacebookUser ? _social.accessToken : _userPasswordToken;
    _lastTryMs = std::max(Kernel::wallClock().epochMs(), _lastTryMs + 1);
    const QString time = QString::number(_lastTryMs);
    const QString digest = Convert::md5(Convert::md5(QStringList{_loginId, token, time, secret}.join(u'&')) + secret);
    const auto avatar = [this](int pixels) {
        return isFacebookUser ? QString() : Resource::guestAvatarUrl(chosenGuestAvatar, pixels);
    };

    Form form{{"id", _loginId},
              {"isfb", isFacebookUser ? "1" : "0"},
              {"token", token},
              {"guestId", _userId},
              {"guestAvatar", avatar(100)},
              {"guestAvatarLarge", avatar(200)},
              {"hash", digest},
              {"rtime", time}};
    form << platformField();
    if (_newGuestName)
        form << Form{{"isnew", "1"}, {"firstname", *_newGuestName}, {"lastname", ""}};
    return form;
}

void SessionManager::onSessionReply(const HttpReply& reply) {
    const auto json = reply.json();
    const auto text = [&json](const char* key) { return Convert::jsonText(json->value(key)); };
    if (json && !Convert::isTruthy(json->value("success"))) {
        const SessionFailure refusal{text("message"), text("code")};
        // Nor is the refused id passed on as the player's own, to be carried into a social-network account.
        if (!isFacebookUser && !_newGuestName && CREDENTIALS_REFUSED.contains(refusal.code)) {
            _guestRefusal = refusal;
            _userId.clear();
        }
        return fail(refusal);
    }
    // Without an id there is nothing to sign in with, and the guest file must not be overwritten with that.
    const QString id = json ? text("id") : QString();
    if (id.isEmpty())
        return fail("The session reply cannot be read", ERROR_SERVER_CONNECTION);

    const auto adopt = [this, id, token = text("token"), email = text("fb_email")] {
        _loginId = isFacebookUser ? _loginId : id;
        _userId = id;
        _userAccessToken = token;
        _emailAddress = email;
        _newGuestName.reset();
        _guestRefusal.reset();
    };
    if (isFacebookUser) {
        // A guest's account moves to the social network only where the network has none yet.
        GuestFile::leaveWith(id);
        adopt();
        return succeed();
    }

    // Failing to rewrite a returning guest's file is harmless while the old one is there. An account without a file
    // would be gone at the next start, so a sign-up, or a reply that names another account, fails where its file
    // cannot be written, and leaves everything as it was, for a later try. The file of another account is kept.
    const bool sameAccount = !_newGuestName && !_userId.isEmpty() && id == _userId;
    const std::function written = [this, adopt, sameAccount](WriteResult result) {
        if (result != WriteResult::Written && (!sameAccount || !GuestFile::exists()))
            return fail(unkeptAccount(result));
        adopt();
        succeed();
    };
    GuestFile::write({id, _userPasswordToken, false}, whileAlive(_attempt.get(), written), !sameAccount);
}

void SessionManager::succeed() {
    ServerTidewire::Instance().clearTidewire();
    call(_onOK);
}

void SessionManager::fail(const QString& message, const QString& code) {
    fail(SessionFailure{message, code});
}

// A sign-up that failed is over: the player's next try starts from the screens again.
void SessionManager::fail(const SessionFailure& failure) {
    _newGuestName.reset();
    call(_onKO, failure);
}
