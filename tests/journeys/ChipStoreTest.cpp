#include "core/Money.h"
#include "sandbox/accounts/Account.h"
#include "services/UsersData.h"
#include "support/Journey.h"
#include "ui/popups/PopupManager.h"

namespace {

const QString VALIDATE = "mobile/validate_receipt.php";
constexpr qint64 PACKAGE_CHIPS = 125'000; // for $4.99

class ChipStore : public Journey, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        prepare({.device = GetParam(), .bonuses = false});
        signIn();
        before = chips();
    }
    void openStore() { drive("tap CHIPS\nwait 125,000 CHIPS"); }
    // Read from the sandbox's own account, so a credit counts whether or not the client shows it.
    qint64 chips() { return sandbox().account(me.id)->chips; }
    sim::StandInStore& store() { return simulator().store; }

    qint64 before = 0;
};

TEST_P(ChipStore, APackageIsBoughtAndItsChipsArrive) {
    const LogCapture log;
    openStore();
    EXPECT_TRUE(sees("10 MILLION") && sees("$99.99"));
    // Requests made while the store opened are dropped, so that the counts below cover the
    // purchase alone.
    forgetSent();
    drive("tap $4.99\nwait PURCHASE PROCESSING...");
    // While a purchase is being processed, the player gets no way to close the popup.
    EXPECT_FALSE(sees("#cross"));
    // The new figure is the 10,000 chips held before plus the 125,000 of the package.
    drive("wait THANKS TESS\ntap OKAY\nwait $135,000");
    EXPECT_EQ(sent("gPC").size(), 2);
    EXPECT_EQ(sent("gPE").size(), 2);
    EXPECT_TRUE(store().unfinished().isEmpty());

    const auto form = posted(VALIDATE).first();
    // The plus, slash and equals signs must arrive unchanged; in a form, a plus that is not
    // escaped would be read as a space.
    EXPECT_TRUE(form["receipt"].contains("c3RhbmQ+aW4/c2lnbg=="));
    // Neither the hash nor the receipt may reach the log. The shorter piece ends before the plus,
    // so an escaped copy would be found as well.
    EXPECT_FALSE(log.text().contains(form["hash"]) || log.text().contains("c3RhbmQ"));
}

TEST_P(ChipStore, TheSpecialOfferMakesAMemberWhoSeesOtherDeals) {
    openStore();
    drive("tap $99.99\ntap OKAY\nwait $10,010,000\ntap CHIPS\nwait MEMBERS ONLY");
    EXPECT_FALSE(sees("125,000 CHIPS"));
}

TEST_P(ChipStore, EveryFailureEndsWithAButton) {
    using enum sim::StandInStore::Purchase;
    // One outcome is used up by each of the two purchases below. Neither gets as far as posting a
    // receipt.
    store().nextPurchases = {Cancelled, Refused};
    const QString failing = "tap $4.99\nwait PURCHASE ERROR\ntap OK\nwait PLAY NOW";
    for (int i = 0; i < 2; ++i) {
        openStore();
        drive(failing);
    }
    EXPECT_TRUE(posted(VALIDATE).isEmpty());

    // A success of 1 is not enough: while the status is pending, the purchase must end as an
    // error, with one gPC request where a completed one sends two.
    sandbox().overrideWeb(VALIDATE, 200, R"({"success": 1, "payment_id": 7, "status": "pending"})");
    openStore();
    forgetSent();
    drive(failing);
    EXPECT_EQ(sent("gPC").size(), 1);
}

// Every road back to a zone login credits a purchase that was paid for but never checked, once, and no road sends
// an accepted receipt again.
TEST_P(ChipStore, APurchaseCutOffBeforeValidationIsCreditedOnceOnTheNextRoadIn) {
    const auto cutOff = [this] {
        const qsizetype held = store().unfinished().size();
        sandbox().failWeb(VALIDATE);
        openStore();
        drive("tap $4.99\nwait PURCHASE ERROR\ntap OK\nwait PLAY NOW");
        sandbox().restoreWeb(VALIDATE);
        // A failed assertion leaves only this lambda, not the test. The count is compared with the
        // one before, so it shows that this very purchase was kept.
        ASSERT_EQ(store().unfinished().size(), held + 1);
    };
    const auto restart = [this] {
        simulator().quit();
        signIn();
    };
    // The refused login comes before any zone login, so the purchase has to wait for the second
    // attempt.
    const auto refusedStart = [&] {
        simulator().quit();
        sandbox().refuseNextLogin("closed");
        launch();
        drive("wait FAILED TO CONNECT\ntap OKAY\ntap LOGIN TO VELMAR POKER");
        waitForLobby();
    };
    const auto reconnect = [this] {
        drive("drop\ntap Reconnect\ntap LOGIN TO VELMAR POKER");
        waitForLobby();
    };
    const auto switchZone = [this](const QString& tab, const QString& room) { drive("tap " + tab + "\nwait " + room); };
    struct Road {
        const char* name;
        std::function<void()> take;
        qint64 gain;
        qsizetype validations; ///< a cut-off one makes four tries
    };
    // The roads run in this order on one account. Those with no gain follow one that settled a
    // purchase, and show that its receipt is neither posted nor credited again. A cut-off purchase
    // makes four failed posts and one that succeeds, hence 4 + 1.
    const Road roads[] = {
        {"the next start", [&] { cutOff(), restart(); }, PACKAGE_CHIPS, 4 + 1},
        {"another start", restart, 0, 0},
        {"a lost connection and a Reconnect", [&] { cutOff(), reconnect(); }, PACKAGE_CHIPS, 4 + 1},
        {"a Reconnect more", reconnect, 0, 0},
        {"a zone switch", [&] { cutOff(), switchZone("Tournament", "Gold Rush"); }, PACKAGE_CHIPS, 4 + 1},
        {"a zone switch back", [&] { switchZone("Hold'em", "Brixton"); }, 0, 0},
        {"a refused start", [&] { cutOff(), refusedStart(); }, PACKAGE_CHIPS, 4 + 1},
    };

    // Android settles at the zone login, and the lobby shows the chips; iOS settles as the store opens.
    const bool android = simulator().device().isAndroid();
    for (const auto& [name, take, gain, validations] : roads) {
        // Taken anew for each road, since the chips and posts of the earlier ones add up.
        const qint64 had = chips();
        const qsizetype posts = posted(VALIDATE).size();
        take();
        // On iOS the store is opened even when nothing should be gained, as that is where a second
        // credit would show up. On Android the figure is awaited only if it changes, because an
        // unchanged one is there from the start.
        if (!android)
            drive("tap CHIPS\nwait 125,000 CHIPS\ntap #cross\nwait PLAY NOW");
        else if (gain > 0)
            drive("wait $" + Money::getLongCashString(double(had + gain)));
        // Leaves time for a surplus post or credit to arrive before the counting.
        driver().advance(1000);
        EXPECT_EQ(chips(), had + gain) << name;
        EXPECT_EQ(posted(VALIDATE).size(), posts + validations) << name;
        EXPECT_TRUE(store().unfinished().isEmpty()) << name;
    }
}

TEST_P(ChipStore, AReceiptWhoseAnswerWasLostIsFinishedWithoutASecondCredit) {
    sandbox().failWeb(VALIDATE);
    openStore();
    drive("tap $4.99\ntap OK");
    // Entering the transaction in the account by hand plays a validation that the server completed
    // but whose answer never came. The next post of the same receipt is then a repeat.
    sandbox().account(me.id)->transactions << store().unfinished().first()["transactionId"].toString();

    sandbox().restoreWeb(VALIDATE);
    openStore();
    // On Android the package has to be tapped again to bring the old receipt up, and that ends in
    // an error; on iOS opening the store is enough.
    if (simulator().device().isAndroid())
        drive("tap $4.99\nwait PURCHASE ERROR");
    EXPECT_EQ(chips(), before);
    EXPECT_TRUE(store().unfinished().isEmpty());
}

TEST_P(ChipStore, APurchaseOutlivesItsPopup) {
    openStore();
    // Every popup is closed as soon as the store reports success, so the rest of the purchase has
    // to run without the one that began it.
    QObject::connect(&store(), &StoreBilling::purchaseSucceeded, [] { PopupManager::getInstance().clearAll(); });
    drive("tap $4.99\nadvance 1500");
    EXPECT_EQ(PopupManager::getInstance().topmost(), nullptr);
    // This is the client's own count, which must follow even with no popup left to update it.
    EXPECT_EQ(UsersData::Instance().chipCount(), before + PACKAGE_CHIPS);
    EXPECT_TRUE(store().unfinished().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Phones, ChipStore, testing::Values("ios-phone", "android-phone"));

using ClosedChipStore = Journey;

TEST_F(ClosedChipStore, CanAlwaysBeLeft) {
    signIn();
    // One entry is no object and the other has no id or price and a quantity that is no number.
    // The store must still open, and the back key must lead out of it.
    sandbox().overrideWeb("payments_package-list-new.php", 200, R"({"packages": [7, {"quantity": "x"}]})");
    drive("tap CHIPS\nwait CHIP DEALS\nadvance 1000\nkey back\nwait PLAY NOW\nkey back\nwait exit the app");

    prepare({.device = "desktop", .bonuses = false});
    signIn();
    drive("tap CHIPS\nwait no app store\ntap #cross\nwait PLAY NOW");
    // With no app store on the device, the list of packages is not even asked for.
    EXPECT_TRUE(posted("payments_package-list-new.php").isEmpty());
}

} // namespace
