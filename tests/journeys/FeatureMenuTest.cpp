/*
 * Plays through the feature menu's Shoot Out countdown with its claim, and the two jackpots that
 * grow by the second. The fixture signs in and opens the menu before a test begins. A test then
 * pushes server frames, moves the driver's clock on, and compares the screen with the commands
 * that the client sent.
 */
#include "core/Money.h"
#include "sandbox/accounts/Account.h"
#include "support/Journey.h"
#include "ui/Root.h"
#include "ui/art/Art.h"

namespace {

class FeatureMenu : public Journey {
protected:
    void SetUp() override {
        signIn();
        drive("tap #featureButton");
        // Comes last, so that no test counts what signing in and the first opening sent.
        forgetSent();
    }
    void newLobby() {
        Root::switchState(StateId::LobbyState);
        drive("tap #featureButton");
    }
};

TEST_F(FeatureMenu, ItsLookIsMadeOnlyWhenItIsFirstOpened) {
    const auto titles = [] {
        int found = 0;
        const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            const auto* art = qobject_cast<Art*>(item);
            found += art && art->name() == "shootoutTitle";
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(&Root::Instance());
        return found;
    };
    Root::switchState(StateId::LobbyState);
    drive("wait #featureButton");
    // Closed, it keeps counting what the server tells it, and has nothing to show it with.
    drive(R"(push ["rLC","1","6000"])");
    // 6000 s less this one second are 5999 s, or 99 minutes and 59 seconds.
    driver().advance(1000);
    EXPECT_EQ(titles(), 0);
    drive("tap #featureButton");
    EXPECT_TRUE(sees("99 : 59"));
    EXPECT_EQ(titles(), 1);
}

TEST_F(FeatureMenu, TheShootOutIsClaimedInTheLobby) {
    const qint64 before = sandbox().account(me.id)->chips;
    drive("wait 01 : 00\nwait 00 : 59\ntap CLAIM NOW\nwait LOTTERY WIN");
    const double prize = sent("aLW").value(0)["amount"].toDouble();
    EXPECT_TRUE(sees("PRIZE MONEY: $" + Money::getLongCashString(prize)));
    drive("tap OKAY\nwait $" + Money::getLongCashString(static_cast<double>(before) + prize) + "\nwait 14 : 5");
}

TEST_F(FeatureMenu, TheShootOutHandsOnOnlyACountdownThatItHas) {
    drive(R"(push ["rLC","1","6000"])");
    newLobby();
    EXPECT_TRUE(sees("100 : 00"));
    EXPECT_TRUE(sent("gLC").isEmpty());

    // With the claim unanswered no new countdown arrives, so the next lobby has none to take over
    // and must ask with gLC.
    sandbox().ignore("sCL");
    drive(R"(push ["rLC","1","-5"]
             wait 00 : 00
             tap CLAIM NOW)");
    newLobby();
    EXPECT_EQ(sent("gLC").size(), 1);
}

TEST_F(FeatureMenu, AnotherAccountDoesNotInheritTheCountdown) {
    drive(R"(push ["rLC","1","6000"])");
    giveGuestAccount("Uma");
    drive("drop\ntap Reconnect\ntap LOGIN TO VELMAR POKER\nwait Uma\ntap #featureButton");
    EXPECT_EQ(sent("gLC").size(), 1);
    EXPECT_FALSE(sees("100 : 00") || sees("99 : "));
}

TEST_F(FeatureMenu, BothJackpotsTickAndAskForTheirNextPeriod) {
    sandbox().ignore("gPJT");
    // The amount is rate * (now - start): 2 * (400 - 100) = 600, and 606 three seconds later;
    // 500000 * (400 - 375) = 12.5M, then 14M. The first jackpot ends at 410, ten seconds on, the
    // second at 1000, so within these 23 seconds one request is due.
    drive(R"(push ["rPJT","1","410","400","2","100","1"]
             push ["rPJT","1","1000","400","500000","375","2"])");
    EXPECT_TRUE(sees("600") && sees("12.5M"));
    driver().advance(3010);
    EXPECT_TRUE(sees("606") && sees("14M"));
    driver().advance(20'000);
    EXPECT_FALSE(sees("618") || sees("620"));
    ASSERT_EQ(sent("gPJT").size(), 1);
    EXPECT_EQ(sent("gPJT").first()["countdownID"], 1);
}

TEST_F(FeatureMenu, AnExpiredJackpotIsAskedForTenTimes) {
    sandbox().ignore("gPJT");
    for (int answer = 0; answer < 12; ++answer) {
        // Already over when it arrives: the end less the present is -4294967295, which does not
        // fit 32 bits.
        sandbox().push({"rPJT", "1", "-2147483648", "2147483647", "1e308", "0", "2"});
        driver().advance(3100);
    }
    EXPECT_EQ(sent("gPJT").size(), 10);
}

TEST_F(FeatureMenu, HiddenTickersDrawNoFramesButKeepCounting) {
    drive(R"(push ["rLC","1","754"])");
    EXPECT_GT(driver().framesDrawnDuring(2000), 0);
    drive("tap @0.5,0.1\nadvance 500");
    std::ignore = driver().framesDrawnDuring(500);
    EXPECT_EQ(driver().framesDrawnDuring(5000), 0);
    drive("tap #featureButton");
    // 754 s less the 8 s spent above are 746 s, or 12 : 26; the last digit is left open.
    EXPECT_TRUE(sees("12 : 2"));
}

} // namespace
