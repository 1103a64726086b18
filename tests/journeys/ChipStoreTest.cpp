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
    qint64 chips() { return sandbox().account(me.id)->chips; }
    sim::StandInStore& store() { return simulator().store; }

    qint64 before = 0;
};

TEST_P(ChipStore, APackageIsBoughtAndItsChipsArrive) {
    const LogCapture log;
    openStore();
    EXPECT_TRUE(sees("10 MILLION") && sees("$99.99"));
    forgetSent();
    drive("tap $4.99\nwait PURCHASE PROCESSING...");
    EXPECT_FALSE(sees("#cross"));
    drive("wait THANKS TESS\ntap OKAY\nwait $135,000");
    EXPECT_EQ(sent("gPC").size(), 2);
    EXPECT_EQ(sent("gPE").size(), 2);
    EXPECT_TRUE(store().unfinished().isEmpty());

    const auto form = posted(VALIDATE).first();
    EXPECT_TRUE(form["receipt"].contains("c3RhbmQ+aW4/c2lnbg=="));
    EXPECT_FALSE(log.text().contains(form["hash"]) || log.text().contains("c3RhbmQ"));
}

TEST_P(ChipStore, TheSpecialOfferMakesAMemberWhoSeesOtherDeals) {
    openStore();
    drive("tap $99.99\ntap OKAY\nwait $10,010,000\ntap CHIPS\nwait MEMBERS ONLY");
    EXPECT_FALSE(sees("125,000 CHIPS"));
}

TEST_P(ChipStore, EveryFailureEndsWithAButton) {
    using enum sim::StandInStore::Purchase;
    store().nextPurchases = {Cancelled, Refused};
    const QString failing = "tap $4.99\nwait PURCHASE ERROR\ntap OK\nwait PLAY NOW";
    for (int i = 0; i < 2; ++i) {
        openStore();
        drive(failing);
    }
    EXPECT_TRUE(posted(VALIDATE).isEmpty());

    sandbox().overrideWeb(VALIDATE, 200, R"({"success": 1, "payment_id": 7, "status": "pending"})");
    openStore();
    forgetSent();
    drive(failing);
    EXPECT_EQ(sent("gPC").size(), 1);
}

TEST_P(ChipStore, APurchaseCutOffBeforeValidationIsCreditedOnceAtTheNextStart) {
    sandbox().failWeb(VALIDATE);
    openStore();
    drive("tap $4.99\nwait PURCHASE ERROR");
    simulator().quit();
    ASSERT_EQ(store().unfinished().size(), 1);
    EXPECT_EQ(chips(), before);

    // Android settles at sign-in, and the lobby shows the chips; iOS settles as the store opens.
    sandbox().restoreWeb(VALIDATE);
    const bool android = simulator().device().isAndroid();
    const std::pair<qint64, qsizetype> starts[] = {{PACKAGE_CHIPS, 1}, {0, 0}};
    for (int n = 2; const auto& [gain, validations] : starts) {
        const qint64 had = chips();
        const qsizetype posts = posted(VALIDATE).size();
        signIn();
        if (android && gain > 0)
            drive("wait $135,000");
        if (!android)
            openStore();
        EXPECT_EQ(chips(), had + gain) << "start " << n;
        EXPECT_EQ(posted(VALIDATE).size(), posts + validations) << "start " << n++;
        EXPECT_TRUE(store().unfinished().isEmpty());
    }
}

TEST_P(ChipStore, AReceiptWhoseAnswerWasLostIsFinishedWithoutASecondCredit) {
    sandbox().failWeb(VALIDATE);
    openStore();
    drive("tap $4.99\ntap OK");
    sandbox().account(me.id)->transactions << store().unfinished().first()["transactionId"].toString();

    sandbox().restoreWeb(VALIDATE);
    openStore();
    if (simulator().device().isAndroid())
        drive("tap $4.99\nwait PURCHASE ERROR");
    EXPECT_EQ(chips(), before);
    EXPECT_TRUE(store().unfinished().isEmpty());
}

TEST_P(ChipStore, APurchaseOutlivesItsPopup) {
    openStore();
    QObject::connect(&store(), &StoreBilling::purchaseSucceeded, [] { PopupManager::getInstance().clearAll(); });
    drive("tap $4.99\nadvance 1500");
    EXPECT_EQ(PopupManager::getInstance().topmost(), nullptr);
    EXPECT_EQ(UsersData::Instance().chipCount(), before + PACKAGE_CHIPS);
    EXPECT_TRUE(store().unfinished().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Phones, ChipStore, testing::Values("ios-phone", "android-phone"));

using ClosedChipStore = Journey;

TEST_F(ClosedChipStore, CanAlwaysBeLeft) {
    signIn();
    sandbox().overrideWeb("payments_package-list-new.php", 200, R"({"packages": [7, {"quantity": "x"}]})");
    drive("tap CHIPS\nwait CHIP DEALS\nadvance 1000\nkey back\nwait PLAY NOW\nkey back\nwait exit the app");

    prepare({.device = "desktop", .bonuses = false});
    signIn();
    drive("tap CHIPS\nwait no app store\ntap #cross\nwait PLAY NOW");
    EXPECT_TRUE(posted("payments_package-list-new.php").isEmpty());
}

} // namespace
