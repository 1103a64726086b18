/*
 * Sends requests to the sandbox's web server and checks replies, stored accounts and recorded
 * errors. Sessions, receipts and lucky codes are followed through to the account they change,
 * partly by logging in to the game server with what the web server returned. Other tests start a
 * sandbox that has to refuse, ask for paths and forms that must be turned down, or make the server
 * misbehave on purpose. Refused requests may or may not count as errors, so the tests check the
 * error list along with the reply.
 */
#include "Clients.h"
#include "sandbox/accounts/Account.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace sandbox::test {
namespace {

using testing::IsEmpty;

QJsonObject startSession(const Sandbox& servers, Form form) {
    // The same instant as the start time in options(), in milliseconds. It has to be set before
    // the hash, which covers it.
    form["rtime"] = "1800000000000";
    // Each of the three values is followed by &, the last one too.
    form["hash"] = digest(form["id"] + '&' + form["token"] + '&' + form["rtime"] + '&');
    return post(servers, "mobile/start_session.php", form).json();
}

TEST(SandboxWeb, AGuestSurvivesARestartAndMovesToTheSocialNetwork) {
    // Outlives both sandboxes, so the second finds what the first has stored.
    const QTemporaryDir data;
    Credentials guest{{}, "1234567"};
    {
        Sandbox servers(options(data.path()));
        // The same picture in two sizes; the account keeps its number, 5, and neither size nor
        // query.
        const QString avatar = servers.baseUrl() + "images/guest_avatars/%1/avatar_5.png?session=3";
        // Id 0 with isnew asks for a new account, whose id comes back in the reply.
        guest.id = startSession(servers, {{"id", "0"},
                                          {"isfb", "0"},
                                          {"token", guest.password},
                                          {"isnew", "1"},
                                          {"firstname", "Ann"},
                                          {"guestAvatar", avatar.arg(100)},
                                          {"guestAvatarLarge", avatar.arg(200)}})["id"]
                       .toString();
        // The client lasts for this one statement. The call returns after the server has handled
        // it, so the new buddy is in place before the sandbox closes.
        GameClient(servers, guest).call("sMA", {{"id", 2}});
        EXPECT_THAT(servers.errors(), IsEmpty());
    }

    // The first sandbox ended with its block, so this one knows the guest from the stored files
    // alone.
    Sandbox servers(options(data.path()));
    const Account* account = servers.account(guest.id);
    ASSERT_TRUE(account);
    EXPECT_EQ(account->avatar, 5);
    EXPECT_EQ(account->inbox.size(), 2);
    EXPECT_EQ(account->awards, QList{Award::GoodCompany});
    // The tie is stored on both sides.
    EXPECT_TRUE(servers.account(account->buddies.last())->buddies.contains(guest.id));
    // Ids must not start over after a restart, or a new guest would take an existing account.
    EXPECT_NE(servers.createGuest("Bob").id, guest.id);
    EXPECT_EQ(startSession(servers, {{"id", guest.id}, {"isfb", "0"}, {"token", guest.password}})["id"], guest.id);
    EXPECT_EQ(startSession(servers, {{"id", guest.id}, {"isfb", "0"}, {"token", "7654321"}})["code"], "LOGIN_FAILED");

    // The token belongs to 42 only when it ends in that number; 43 is refused.
    EXPECT_EQ(startSession(servers, {{"id", "42"}, {"isfb", "1"}, {"token", "social-token-43"}})["success"], false);
    const QJsonObject social =
        startSession(servers, {{"id", "42"}, {"isfb", "1"}, {"token", "social-token-42"}, {"guestId", guest.id}});
    // The account keeps its guest id, and the token from the social login now opens it.
    EXPECT_TRUE(GameClient(servers, {guest.id, social["token"].toString()}).take("logOK"));
    EXPECT_THAT(servers.errors(), IsEmpty());
}

TEST(SandboxWeb, RefusesToStartOnABusyPortOrOverDamagedAccounts) {
    const Sandbox first(options());
    Options samePort = options();
    // The first sandbox is still running and holds this port.
    samePort.gamePort = first.gamePort();
    EXPECT_THROW(Sandbox{samePort}, std::runtime_error);

    const QTemporaryDir data;
    QFile file(data.filePath("accounts.json"));
    // Cut off in the middle of the JSON. The file stays open, so the flush is what puts the bytes
    // on disk for the sandbox to read.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("[{") && file.flush());
    EXPECT_THROW(Sandbox{options(data.path())}, std::runtime_error);
}

TEST(SandboxWeb, CreditsAReceiptAndALuckyCodeOnce) {
    Sandbox servers(options());
    const QString id = servers.createGuest("Ann").id;
    const QString item = "com.tornvale.velmarpoker.chips1";
    // The transaction id contains +, / and =, which would be changed on the way if the form were
    // not encoded properly.
    const QString record = R"({"productId":"%1","transactionId":"a+b/c=="})";
    // Takes the receipt and the signed text separately, so that a test can send a hash that does
    // not fit.
    const auto validate = [&](const QString& receipt, const QString& signedReceipt) {
        const QString hash = digest("play" + signedReceipt + id + item);
        return post(servers, "mobile/validate_receipt.php",
                    {{"user", id}, {"platform", "play"}, {"item", item}, {"receipt", receipt}, {"hash", hash}})
            .json();
    };
    const QString restored = record.arg(item);
    // The same purchase in two shapes: wrapped in a receipt field, or as the bare record.
    const QString bought = R"({"receipt":)" + restored + '}';

    // Signed over the bare record but sent wrapped, so the hash is wrong: the reply is empty and
    // an error is recorded.
    EXPECT_THAT(validate(bought, restored), IsEmpty());
    EXPECT_EQ(servers.takeErrors().size(), 1);
    // The hash fits but the product is not the item asked for. That is refused in the reply and
    // not recorded as an error.
    EXPECT_EQ(validate(record.arg("cheaper"), record.arg("cheaper"))["success"], 0);
    EXPECT_EQ(validate(bought, bought)["status"], "completed");
    // The other shape carries the same transaction id, so it counts as the same purchase.
    EXPECT_EQ(validate(restored, restored)["message"], "Transaction already exists");
    // The guest began with 10,000, so 20,000 came in, once.
    EXPECT_EQ(servers.account(id)->chips, 30'000);

    for (const int used : {0, 1}) {
        const QJsonObject reply =
            post(servers, "mobile/luckycode.php", {{"luckycode", "WELCOME"}, {"user_id", id}}).json();
        EXPECT_EQ(reply["luckycode_response"]["already_used"], used);
    }
    EXPECT_EQ(servers.account(id)->chips, 35'000);
    EXPECT_THAT(servers.errors(), IsEmpty());
}

TEST(SandboxWeb, ServesOnlyKnownPathsAndWellEncodedForms) {
    const QTemporaryDir pictures;
    QDir(pictures.path()).mkpath("images/flags");
    for (const char* name : {"images/flags/3.png", "secret.png"}) {
        QFile file(pictures.filePath(name));
        // Each file contains its own path, so the body shows which file was served.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(name));
    }
    Options withPictures = options();
    withPictures.picturesDir = pictures.path();
    Sandbox servers(withPictures);

    EXPECT_EQ(get(servers, "").status, 200);
    EXPECT_EQ(get(servers, "images/flags/3.png?session=1").body, "images/flags/3.png");
    EXPECT_EQ(postRaw(servers, "mobile/check_logins.php", "note=a+b%2Bc").status, 200);
    // A bare plus is a space and %2B a real plus.
    EXPECT_EQ(servers.webRequests().last().form["note"], "a b+c");
    EXPECT_THAT(servers.errors(), IsEmpty());

    // The secret file lies in the pictures folder but outside the known paths, and the second path
    // tries to reach it through encoded slashes. Flag 17 has no file.
    for (const char* path :
         {"secret.png", "images/flags/..%2F..%2Fsecret.png", "images/flags/17.png", "report-problem.php"})
        EXPECT_GE(get(servers, path).status, 400) << path;
    // A raw space, an escape that is not hexadecimal, and a second equals sign.
    for (const char* body : {"note=a b", "note=%zz", "note=a=b"})
        EXPECT_EQ(postRaw(servers, "mobile/check_logins.php", body).status, 400) << body;
    // Four paths and three forms; the list was empty before them.
    EXPECT_EQ(servers.errors().size(), 7);
}

TEST(SandboxWeb, MisbehavesOnRequest) {
    Sandbox servers(options());
    servers.failWeb("privacy");
    EXPECT_EQ(get(servers, "privacy").status, 0);
    // The request is logged even though it got no answer.
    EXPECT_EQ(servers.webRequests().size(), 1);
    servers.restoreWeb("privacy");
    EXPECT_EQ(get(servers, "privacy").status, 200);

    servers.overrideWeb("images/*", 503, "later");
    // The pattern covers paths below images/, and the override answers without any pictures folder
    // being set.
    EXPECT_EQ(get(servers, "images/flags/1.png").status, 503);

    servers.stallWeb("privacy");
    // The helper get() waits for an answer, which will not come here, so the request is made by
    // hand.
    QNetworkAccessManager network;
    QNetworkReply* reply = network.get(QNetworkRequest(servers.baseUrl() + "privacy"));
    // The request must have reached the server before the abort, or the count would be 0 from the
    // start and the last check would prove nothing.
    EXPECT_TRUE(eventually([&] { return servers.stalledRequests() == 1; }));
    reply->abort();
    EXPECT_TRUE(eventually([&] { return servers.stalledRequests() == 0; }));
}

} // namespace
} // namespace sandbox::test
