/*
 * Puts a chain of questions to the social network, each sent from the answer to the one before.
 * start leads, through a login if there is no live session, to queryPermission, then to
 * queryPageLike if likes may be read, then to queryUser. The answers gather in _identity, which
 * goes out through _onOK once the user ID is known.
 */
#include "services/session/SocialSignIn.h"

#include "core/Config.h"
#include "core/Convert.h"

#include <QJsonArray>

void SocialSignIn::start(bool liveSession, std::function<void(const Identity&)> onOK,
                         std::function<void(const SessionFailure&)> onKO) {
    // Replaced before the callbacks below, so that a late answer to the old attempt cannot reach
    // the new ones.
    _attempt = std::make_unique<QObject>();
    _identity = {};
    _onOK = std::move(onOK);
    _onKO = std::move(onKO);
    if (liveSession)
        return queryPermission();
    logIn([this](const SocialNetwork::LoginResult& result) {
        if (result.success)
            queryPermission();
        else
            call(_onKO, SessionFailure{result.error, "FACEBOOK_SESSION_ERROR", result.userCancelled});
    });
}

void SocialSignIn::logIn(std::function<void(const SocialNetwork::LoginResult&)> done) {
    _network.logIn({"email", "user_friends", "user_likes"}, whileAlive(_attempt.get(), std::move(done)));
}

// An error answer ends the attempt through _onKO, so `answered` only sees the body of an answer
// without one.
void SocialSignIn::ask(const QString& path, const QVariantMap& parameters,
                       std::function<void(const QJsonObject&)> answered) {
    const std::function onAnswer = [this, answered = std::move(answered)](const SocialNetwork::GraphAnswer& answer) {
        if (answer.error.isEmpty())
            answered(answer.body);
        else
            call(_onKO, parseError(answer.error));
    };
    _network.graphGet(path, parameters, whileAlive(_attempt.get(), onAnswer));
}

// A declined permission is asked for again by a login; if that fails, the sign-in still goes on to
// queryUser with mayReadLikes false. An empty data list gives an empty status and goes there
// directly.
void SocialSignIn::queryPermission() {
    ask("/me/permissions/user_likes", {{"access_token", accessToken()}}, [this](const QJsonObject& answer) {
        const QString status = answer["data"][0]["status"].toString();
        _identity.mayReadLikes = status == "granted";
        if (_identity.mayReadLikes)
            queryPageLike();
        else if (status == "declined")
            logIn([this](const auto& result) { result.success ? queryPermission() : queryUser(); });
        else
            queryUser();
    });
}

void SocialSignIn::queryPageLike() {
    ask("/me/likes/" + Config::get().FACEBOOK_PAGE_ID, {{"access_token", accessToken()}},
        [this](const QJsonObject& answer) {
            _identity.likesPage = !answer["data"].toArray().isEmpty();
            queryUser();
        });
}

// Does not go through ask: an error answer without an ID ends in the same failure as any other
// missing ID.
void SocialSignIn::queryUser() {
    _identity.accessToken = accessToken();
    const std::function onAnswer = [this](const SocialNetwork::GraphAnswer& answer) {
        _identity.userId = Convert::jsonText(answer.body["id"]);
        if (_identity.userId.isEmpty())
            call(_onKO, SessionFailure{"Facebook returned no ID", ERROR_SERVER_CONNECTION});
        else
            call(_onOK, _identity);
    };
    _network.graphGet("/me", {{"fields", "id"}}, whileAlive(_attempt.get(), onAnswer));
}

QString SocialSignIn::accessToken() const {
    return _network.accessToken().value_or(SocialNetwork::AccessToken{}).text;
}

SessionFailure SocialSignIn::parseError(const QString& text) {
    if (!text.startsWith(u'{') || !text.endsWith(u'}'))
        return {"Unable to parse object, no matching braces: " + text, ERROR_SERVER_CONNECTION};
    QHash<QString, QString> values;
    // Cut at the first colon only: "errorMessage:Bad: token" becomes "errorMessage" and "Bad:
    // token".
    for (const QString& item : text.mid(1, text.size() - 2).split(", "))
        values.insert(item.section(u':', 0, 0), item.section(u':', 1));
    return {values.value("errorMessage"), values.value("errorCode")};
}
