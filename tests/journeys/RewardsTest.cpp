/*
 * Plays whole sessions of the client against the sandbox server and compares what the player sees
 * with what the server receives, through sent() for game commands and posted() for web forms. The
 * expected totals rest on a balance of $10,000 before any reward, so the code WELCOME, worth
 * $5,000, makes $15,000. Rewards arrive by popup, and the tests check their order as much as their
 * sums.
 */
#include "sandbox/accounts/Account.h"
#include "services/RunState.h"
#include "support/Journey.h"
#include "ui/Root.h"
#include "ui/popups/PopupManager.h"

namespace {

const QString REDEEM = "mobile/luckycode.php";
const QString WELCOME = "velmar://?luckycode=WELCOME";

using Rewards = Journey;

TEST_F(Rewards, BothBonusesAtFirstStart) {
    for (const char* device : {"ios-phone", "android-phone"}) {
        prepare({.device = device, .bonuses = true});
        signIn();
        drive("wait YOUR DAILY BONUS\nwait $16.5 K\nwait #dailyBonusOneChipGlow\ntap OK");
        drive("wait MOBILE INSTALL BONUS!\nwait 5 K\ntap ACCEPT\nwait $16,500");
        // The $16,500 is 10,000 to begin with, 5,000 for the install and 1,500 for the day; only
        // the 1,500 goes out with this command.
        EXPECT_EQ(sent("aBC"), (QList<QVariantMap>{{{"value", 1500}}}));
    }
}

TEST_F(Rewards, TheDailyBonusOpensOnceALobbyAndItsCrossClaimsNothing) {
    signIn();
    // "x" is no number and 1e400 lies beyond the range of a double, so arithmetic on such fields
    // could put NaN on the screen.
    const QStringList offer{"rDC", "1", "x", "0", "250", "500", "1e400", "7"};
    sandbox().push(offer);
    drive(R"(wait #dailyBonusFiveChipsGlow
             wait $10.5 K
             push ["rPD","1","Other;99;;;;;;;;;;;;;4711"]
             wait $10.5 K)");
    EXPECT_FALSE(driver().texts().join(u' ').contains("NaN"));
    drive("tap #cross\nwait PLAY NOW");
    sandbox().push(offer);
    driver().advance(1000);
    EXPECT_TRUE(sees("PLAY NOW"));
    EXPECT_TRUE(sent("aBC").isEmpty());
}

TEST_F(Rewards, ALinkIsRedeemedBeforeTheDailyBonusAndRefusedTheSecondRun) {
    signIn(WELCOME);
    drive("wait Congratulations, you just received a bonus of $5,000!\nlink " + WELCOME);
    EXPECT_EQ(posted(REDEEM).size(), 1);
    // No daily bonus is requested while the answer to the code is open; the OKAY below releases
    // the request.
    EXPECT_TRUE(sent("gDC").isEmpty());
    drive("tap OKAY\nwait $15,000");
    EXPECT_EQ(sent("gDC").size(), 1);

    signIn(WELCOME);
    drive("wait Invalid Promo Code\nwait you have already used");
}

TEST_F(Rewards, ALinkFloodedWithCodesSendsOnlyItsFirstFiveDistinctOnes) {
    QStringList codes{"WELCOME"};
    for (int n = 1; n < 20; ++n)
        codes << QString("NOPE%1").arg(n);
    const LogCapture log;
    // Forty codes, 20 of them distinct: repeats do not count, and five are sent, so the log
    // reports 20 - 5 = 15 dropped.
    signIn("velmar://?luckycode=" + (codes + codes).join("&luckycode="));
    driver().advance(1000);
    QStringList redeemed;
    for (const auto& form : posted(REDEEM))
        redeemed << form["luckycode"];
    EXPECT_THAT(redeemed, testing::UnorderedElementsAreArray(codes.first(5)));
    EXPECT_TRUE(log.text().contains("15 lucky codes of a link dropped"));
    for (int popup = 0; popup < 5; ++popup)
        drive("tap OKAY");
    drive("wait $15,000");
    EXPECT_EQ(PopupManager::getInstance().topmost(), nullptr);
}

TEST_F(Rewards, AReplyWithoutAVerdictShowsNothing) {
    signIn();
    const std::tuple<int, const char*, int> cases[] = {
        {200, R"({"success": "1"})", 1}, {200, R"({"success": 0, "message": "No"})", 1}, {200, "", 0}, {500, "", 0}};
    for (int n = 0; const auto& [status, body, bonusRequests] : cases) {
        forgetSent();
        sandbox().overrideWeb(REDEEM, status, body);
        // The growing number gives each round a code of its own.
        drive(QString("link %1%2\nadvance 100").arg(WELCOME).arg(++n));
        EXPECT_EQ(sent("gDC").size(), bonusRequests) << body;
        EXPECT_TRUE(sees("PLAY NOW")) << body;
    }
}

TEST_F(Rewards, TheLikePageOpensOnceAndStaysOpen) {
    launch();
    drive("tap For full features");
    waitForLobby();
    // The flag must be up before the lobby is entered, because entering it brings up the page.
    RunState::Instance().LIKE_POPUP = true;
    Root::switchState(StateId::LobbyState);
    drive("tap LIKE\ntap LIKE\ntap #cross");
    EXPECT_EQ(simulator().device().browsed, QList<QUrl>(2, QUrl(simulator().settings.FACEBOOK_PAGE_URL)));
    EXPECT_FALSE(RunState::Instance().LIKE_POPUP);
}

} // namespace
