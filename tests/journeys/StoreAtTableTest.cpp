/*
 * Plays through buying chips, sending gifts and the shoot-out at a table, with simulated taps and
 * keys against a sandbox server. The checks look at the screen, at the commands sent and at the
 * balance in the sandbox account. A test joins a table first, and sits down where it needs a seat.
 * The gift tests then open the shop from a seat's own button. Each test runs once for every device
 * of the Phones suite, since SetUp hands the parameter to prepare.
 */
#include "sandbox/accounts/Account.h"
#include "services/ServerTidewire.h"
#include "support/TableJourney.h"
#include "ui/Root.h"
#include "ui/View.h"

namespace {

class StoreAtTable : public TableJourney, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { prepare({.device = GetParam(), .bonuses = false}); }
    sandbox::Account& account() { return *sandbox().account(me.id); }

    // Presses the button at its place in the scene, because every seat has one and a name alone
    // would not tell them apart. The seat must be on the current screen.
    void openGiftShop(int seat) {
        until([] { return Root::Instance().takesTouches(); });
        const auto* widget = Root::currentState()->findChild<View*>(QString("seat%1").arg(seat));
        const QQuickItem* button = widget->part("giftButton");
        const QPoint middle = button->mapToScene(button->boundingRect().center()).toPoint();
        driver().press(middle);
        driver().release(middle);
        drive("wait GIFT SHOP");
    }
    // The first seat held by a bot. The callers index the seats with it, so a bot must be sitting
    // at the table.
    int aBotsSeat() {
        const QList<sandbox::SeatSnapshot> seats = table().snapshot().seats;
        return static_cast<int>(std::ranges::find(seats, true, &sandbox::SeatSnapshot::bot) - seats.begin());
    }
};

TEST_P(StoreAtTable, TheCashierSendsAPoorPlayerToTheStoreAndSeesTheChips) {
    giveGuestAccount();
    account().chips = 10;
    joinTable();
    drive("tap #sitButton\ntap MINIMUM BUY IN:\nwait $0.99\nadvance 700\nkey back\nadvance 1000");
    ASSERT_TRUE(sees("TABLE CASHIER") && !sees("$0.99")) << "the back key closes the store alone";
    drive("tap MINIMUM BUY IN:\ntap $0.99\nwait PURCHASE SUCCESS");
    EXPECT_EQ(sent("sBIU").size(), 1);
    // The 10 chips left plus the 20,000 bought make $20,010, which now covers the buy-in that was
    // refused before.
    drive("tap OKAY\nwait $20,010\ntap MINIMUM BUY IN:");
    until([this] { return mySeat() >= 0; });
}

TEST_P(StoreAtTable, GiftsGoToOneSeatAndToTheTable) {
    joinTable();
    sitDown();
    const int seat = aBotsSeat();
    const int receiver = table().snapshot().seats[seat].user;
    // The user list gives the name by which the sandbox finds the account, and the account holds
    // the name shown on screen.
    const QString name = sandbox().account(ServerTidewire::Instance().getUserList()[receiver].name)->name;
    // Read after sitting down, so that the buy-in stays out of the sum below: 100 for the wine and
    // 6 * 50 for the beers, 400 in all.
    const qint64 before = account().chips;

    openGiftShop(seat);
    drive("tap Red Wine");
    EXPECT_TRUE(sees("BUY FOR\n" + name.toUpper()) && sees("$100") && sees("$600"));
    drive("tap 100\nwait #leaveButton\nwait #gift_2");
    EXPECT_EQ(sent("sGP"), (QList<QVariantMap>{{{"sfid", QString::number(receiver)}, {"gid", 2}}}));

    openGiftShop(mySeat());
    drive("tap Beer\nwait SELF\ntap TABLE\nwait #leaveButton\nwait #gift_1");
    EXPECT_EQ(account().chips, before - 100 - 6 * 50);
}

TEST_P(StoreAtTable, TheGiftShopTakesOneOrderAndOnlyForAGiftInSight) {
    joinTable();
    sitDown();
    openGiftShop(aBotsSeat());
    forgetSent();
    drive("tap Beer\ntap DRINKS");
    EXPECT_FALSE(sees("BUY FOR"));
    drive("tap GIFTS\ntap DRINKS\ntap Beer");
    // Three taps on tabs but two requests: the drinks were already showing at the first.
    EXPECT_EQ(sent("gGL").size(), 2);

    push({"rGL", "Nobody", ""});
    EXPECT_FALSE(sees("BUY FOR") || sees("Beer"));
    // Odd records, one of them empty and one with a price too large for a double, must still leave
    // a gift that can be tapped.
    push({"rGL", "Nobody", "0||Air|x;;777||Unpainted|1e400"});
    // Without an answer the order stays open, so the taps that follow would send a second one if
    // the shop let them.
    sandbox().ignore("sGP");
    drive("tap Unpainted\ntap NOBODY\ntap NOBODY\ntap TABLE\nkey back\nwait #leaveButton");
    EXPECT_EQ(sent("sGP").size() + sent("sGPR").size(), 1);
}

TEST_P(StoreAtTable, TheShootOutGoesOnFromTheLobbyAndPaysWithABanner) {
    joinTable();
    EXPECT_EQ(sent("gLC").size(), 1);
    const qint64 before = account().chips;
    drive("tap #featureClosed\nwait #featureOpen\ntap CLAIM NOW\nwait PRIZE MONEY: $");
    EXPECT_GT(account().chips, before);

    // The cross slides it out, where a plain banner would vanish.
    drive("tap #cross");
    // The banner stays in the queue while it slides, and is gone 400 ms later.
    EXPECT_EQ(Root::Instance().barQueue.size(), 1);
    driver().advance(400);
    EXPECT_TRUE(Root::Instance().barQueue.isEmpty());
}

TEST_P(StoreAtTable, TheBackKeyClosesTheStoreAndThenTheMenu) {
    joinTable();
    drive("tap #velmarButton\nwait $4.99\nadvance 700\nkey back\ntap #featureClosed\nkey back\nwait #featureClosed");
    EXPECT_FALSE(sees("#shootoutTitle") || sees("CONFIRM"));
}

INSTANTIATE_TEST_SUITE_P(Phones, StoreAtTable, testing::Values("ios-phone", "android-phone"));

} // namespace
