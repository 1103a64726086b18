/*
 * Sends price queries, purchases and restores through the shared PurchaseManager to a simulated
 * store and web server. Each callback adds one text to a common list, so the list shows both the
 * outcome and the order in which requests ended. Web replies are overridden to see which
 * transactions the store still holds afterwards.
 */
#include "services/purchase/PurchaseManager.h"

#include "support/FullDisk.h"
#include "support/Journey.h"

using testing::ElementsAre;

namespace {

const QString VALIDATE = "mobile/validate_receipt.php";
const QString SMALL = "com.tornvale.velmarpoker.chips1";
const QString LARGE = "com.tornvale.velmarpoker.chips2";

class Billing : public Journey, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        prepare({.device = GetParam(), .bonuses = false});
        signIn();
    }
    sim::StandInStore& store() { return simulator().store; }

    void price() {
        // Expects the unknown id to be left out of the answer rather than to spoil it.
        PurchaseManager::Instance().getPrices({SMALL, "unknown"}, [this](const PurchaseManager::Prices& prices) {
            endings << (prices && prices->size() == 1 ? prices->first().price : "no prices");
        });
    }
    void buy(const QString& id) {
        PurchaseManager::Instance().purchase(id, [this](const PurchaseManager::Result& result) {
            // An accepted purchase is recorded by its data, one that ended otherwise by its
            // message.
            endings << (result ? result->value(result->contains("data") ? "data" : "message").toString() : "rejected");
        });
    }
    void restore() {
        PurchaseManager::Instance().restorePurchases([this](bool any) { endings << (any ? "restored" : "nothing"); });
    }
    // Lets simulated time pass so that retries and callbacks finish, then empties the list for the
    // next check.
    QStringList ended() {
        driver().advance(100);
        return std::exchange(endings, {});
    }

    QStringList endings;
};

TEST_P(Billing, RequestsRunOneAtATimeAndPricesGetFourTries) {
    // The first query uses up four failures and gives up; the second meets the other three and
    // succeeds on its fourth try.
    store().priceFailures = 7;
    store().nextPurchases = {sim::StandInStore::Purchase::Cancelled};
    price();
    buy(SMALL);
    restore();
    price();
    buy(SMALL);
    // The endings come in the order of the calls, although the first query had to retry.
    EXPECT_THAT(ended(), ElementsAre("no prices", "1:User Cancelled", "nothing", "$0.99", "Payment accepted"));
    EXPECT_EQ(posted(VALIDATE).size(), 1);
    EXPECT_TRUE(store().unfinished().isEmpty());
    EXPECT_EQ(PurchaseManager::Instance().pendingTransactions(), simulator().device().isIOS());
}

TEST_P(Billing, OnlyAnAcceptedReceiptFinishesItsTransaction) {
    sandbox().overrideWeb(VALIDATE, 500, "");
    buy(SMALL);
    EXPECT_THAT(ended(), ElementsAre("rejected"));
    // The status 500 is tried four times with the same body, whereas the unreadable reply below
    // adds just one post, making five.
    EXPECT_EQ(posted(VALIDATE).size(), 4);
    EXPECT_EQ(posted(VALIDATE).first(), posted(VALIDATE).last());

    sandbox().overrideWeb(VALIDATE, 200, "<html>");
    buy(LARGE);
    EXPECT_THAT(ended(), ElementsAre("rejected"));
    EXPECT_EQ(posted(VALIDATE).size(), 5);
    EXPECT_EQ(store().unfinished().size(), 2);
}

TEST_P(Billing, ARestoreGoesOnAfterARejectedReceipt) {
    const QString unsold = "com.tornvale.velmarpoker.withdrawn";
    // The store needs a price to sell this item, but the web server goes on refusing its receipt
    // after the override is lifted.
    store().prices[unsold] = "$1";
    sandbox().overrideWeb(VALIDATE, 200, R"({"success": 0})");
    buy(unsold);
    buy(SMALL);
    ended();

    sandbox().restoreWeb(VALIDATE);
    if (simulator().device().isAndroid()) {
        store().restoreFails = true;
        restore();
        EXPECT_THAT(ended(), ElementsAre("nothing"));
        store().restoreFails = false;
    }
    restore();
    EXPECT_THAT(ended(), ElementsAre("restored"));
    // The small purchase was accepted and finished during the restore, so only the refused one
    // remains.
    ASSERT_EQ(store().unfinished().size(), 1);
    EXPECT_EQ(store().unfinished().first()["productId"].toString(), unsold);
}

// The store keeps each paid transaction until it is finished; one that it cannot keep it does not sell.
TEST_P(Billing, APurchaseThatTheStoreCannotRecordIsNotGranted) {
    {
        // The disk is full only within this block, so the purchase after it can succeed.
        const FullDisk full;
        buy(SMALL);
        EXPECT_THAT(ended(), ElementsAre("Unable to buy item (response: 6:Error)"));
    }
    EXPECT_THAT(posted(VALIDATE), testing::IsEmpty());
    EXPECT_TRUE(store().unfinished().isEmpty());
    buy(SMALL);
    EXPECT_THAT(ended(), ElementsAre("Payment accepted"));
}

// Runs every test above once for each phone.
INSTANTIATE_TEST_SUITE_P(Phones, Billing, testing::Values("ios-phone", "android-phone"));

} // namespace
