/*
 * Posts once with no hosting page, and then through a page that records what it is asked for. The
 * same StatusUpdate outlives the launched client and serves the second Kernel, and the page's
 * answer is given by hand to see it reach the update's callback.
 */
#include "services/sharing/AppSendRequest.h"
#include "services/sharing/StatusUpdate.h"
#include "support/Journey.h"

namespace {

struct RecordingPage : PageBridge {
    void addCallback(const QString& name, Answer callback) override { callbacks[name] = std::move(callback); }
    void call(const QString& function, const QVariantList& arguments) override { calls[function] = arguments; }

    QMap<QString, Answer> callbacks;
    QMap<QString, QVariantList> calls;
};

using Sharing = Journey;

TEST_F(Sharing, PostsReachAHostingPageAndDoNothingWithoutOne) {
    QVariant answer;
    const StatusUpdate update("link", "picture", "name", "caption", "words", [&](const QVariant& a) { answer = a; });
    launch();
    update.post();

    RecordingPage page;
    Platform platform = Kernel::platform();
    platform.pageBridge = &page;
    simulator().quit();
    const Kernel hosted(platform, simulator().settings);
    update.PostToWallQuick();
    update.postTo("7");
    AppSendRequest({"1", "2"}, "Join me", {}).send();

    // QMap gives its keys in sorted order, so this list does not tell the order of the calls.
    EXPECT_THAT(page.calls.keys(), testing::ElementsAre("postToFeed", "postToUserFeed", "sendRequest"));
    EXPECT_EQ(page.calls["postToUserFeed"].first().toMap()["to"], "7");
    EXPECT_EQ(page.calls["sendRequest"], (QVariantList{"Join me", "1,2"}));
    page.callbacks["postToFeedCallback"]("posted");
    EXPECT_EQ(answer, "posted");
}

} // namespace
