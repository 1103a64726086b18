/*
 * Checks popups and banners by advancing the driver's clock through their slides. Popups go
 * through the one PopupManager; while they slide, Root takes no touches, and a full-screen one
 * hides the stage once it has arrived. Banners queue on Root and show one at a time. The times
 * used here sit close to the ends of those slides, so a changed duration upsets them.
 */
#include "sim/drive/Sight.h"
#include "support/EmptyStage.h"
#include "ui/buttons/PulseButton.h"
#include "ui/popups/Banner.h"
#include "ui/popups/Notice.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/Popup_Confirm.h"

namespace {

struct Popups : EmptyStage {
    static PopupManager& layer() { return PopupManager::getInstance(); }
    static bool takesTouches() { return Root::Instance().takesTouches(); }

    /// How large the button that a target names has grown under a finger, which then strays off and lifts.
    double grownUnderAFinger(const QString& target) {
        driver().wait(target);
        const sim::Sight sight;
        QQuickItem* button = sight.find(target)->item;
        // The target must lie inside a PulseButton, since the climb ends only there.
        while (!qobject_cast<PulseButton*>(button))
            button = button->parentItem();
        driver().press(*sight.locate(target));
        driver().advance(150);
        const double scale = button->scale();
        // Lifting away from the button keeps it from firing, so the popup stays open for the next
        // target.
        driver().release({0, 0});
        return scale;
    }
};

using Banners = EmptyStage;

} // namespace

TEST_F(Popups, AFullScreenPopupDropsInAndHidesTheState) {
    int dismissed = 0;
    const QPointer popup = PopupManager::open<State_IncomingMessage>("Hello", "NEWS", [&] { ++dismissed; });
    EXPECT_EQ(popup->y(), -320);
    driver().advance(590);
    // The press comes just before the slide ends, and by the checks below the popup has arrived.
    // Where the touch began decides, so nothing is dismissed.
    driver().press({568, 422});
    driver().release({568, 422});
    EXPECT_EQ(dismissed, 0) << "a touch that began during the slide";
    EXPECT_EQ(popup->y(), 0);
    EXPECT_FALSE(stage().isVisible());

    drive("tap #cross");
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(stage().isVisible());
    popup->close();
    driver().advance(600);
    EXPECT_FALSE(popup);
    EXPECT_TRUE(takesTouches());
}

TEST_F(Popups, ASmallPopupRisesAndLeavesTheStateInSight) {
    auto* small = new Popup;
    // One point narrower than the stage's 568, this popup is not full-screen, so it starts below
    // the stage at 320 rather than above it at -320.
    small->setSize({567, 320});
    layer().add(small);
    EXPECT_EQ(small->y(), 320);
    driver().advance(600);
    EXPECT_TRUE(stage().isVisible());
}

TEST_F(Popups, TouchesReturnWithTheLastSlide) {
    PopupManager::open<Popup_Confirm>("First?");
    driver().advance(300);
    PopupManager::open<State_IncomingMessage>();
    // The slides run from about 0 to 600 ms and from 300 to 900. At 700 the first is over but the
    // second still holds touches back; at 900 both are done.
    driver().advance(400);
    EXPECT_FALSE(takesTouches());
    driver().advance(200);
    EXPECT_TRUE(takesTouches());

    layer().closeType<Popup_Confirm>();
    EXPECT_TRUE(layer().getIfPopupExists<Popup_Confirm>()) << "it is not on top";
    layer().closeType<State_IncomingMessage>();
    EXPECT_TRUE(sees("First?"));
}

TEST_F(Popups, AClearedSlideDoesNothing) {
    PopupManager::open<State_IncomingMessage>("", "", [] { clearStage(); });
    drive("tap OKAY");
    EXPECT_TRUE(takesTouches());

    PopupManager::open<Popup_Confirm>("Sure?");
    driver().advance(300);
    // Cleared halfway, the slide never reaches its end, so touches must return here. The 1000 ms
    // that follow would expose a leftover end step that hides the stage.
    clearStage();
    EXPECT_TRUE(takesTouches());
    driver().advance(1000);
    EXPECT_TRUE(stage().isVisible());
    EXPECT_EQ(layer().topmost(), nullptr);
}

TEST_F(Popups, OkayOnlyCallsBackAndNoOnlyCloses) {
    int confirmed = 0;
    Popup_Confirm::ask("Sure?", [&] { ++confirmed; });
    // Adds no second popup while a question is open: both OKAYs reach the first callback, and a
    // single NO leaves nothing on top.
    Popup_Confirm::ask("Really?", {});
    drive("tap OKAY\ntap OKAY\ntap NO\nadvance 600");
    EXPECT_EQ(confirmed, 2);
    EXPECT_EQ(layer().topmost(), nullptr);
}

TEST_F(Popups, ANoticeHasPlainButtonsAndTheMessagePopupPulsingOnes) {
    PopupManager::open<Notice>(NoticeContent{.heading = "WARNING", .message = "Wait", .buttonIcon = {}});
    driver().advance(700);
    EXPECT_EQ(grownUnderAFinger("OK"), 1);
    EXPECT_EQ(grownUnderAFinger("#cross"), 1);
    EXPECT_TRUE(sees("Wait")) << "neither closed it";

    layer().closeType<Notice>();
    PopupManager::open<State_IncomingMessage>("Hello");
    driver().advance(700);
    EXPECT_DOUBLE_EQ(grownUnderAFinger("OKAY"), 1.3);
    EXPECT_DOUBLE_EQ(grownUnderAFinger("#cross"), 1.3);
}

TEST_F(Popups, MarkupInAMessageIsShownAsItIs) {
    // Treated as rich text, the tags would vanish from the text that the script waits for, and the
    // image could be requested from the sandbox.
    const QString markup = "<img src='" + sandbox().baseUrl() + "spy.png'><b>hi</b>";
    PopupManager::open<State_IncomingMessage>(markup, markup);
    drive("advance 700\nwait " + markup);
    EXPECT_THAT(posted("spy.png"), testing::IsEmpty());
}

TEST_F(Banners, TakeTurns) {
    for (const char* text : {"One", "Two", "Three"})
        stage().add<NotificationBar>(text);
    // A banner's turn ends between 3260 and 3350 ms, so at 3100 One is still alone and 250 later
    // Two has taken over.
    driver().advance(3100);
    EXPECT_THAT(driver().texts(), testing::ElementsAre("One"));
    driver().advance(250);
    EXPECT_THAT(driver().texts(), testing::ElementsAre("Two"));
    drive("tap #cross\nadvance 50");
    EXPECT_THAT(driver().texts(), testing::ElementsAre("Three"));

    drive("background\nadvance 10000\nforeground");
    EXPECT_TRUE(sees("Three"));
}

TEST_F(Banners, StayInSightForTheirWholeSlideOut) {
    stage().add<NotificationBar>("Leaving");
    driver().advance(3260);
    EXPECT_TRUE(sees("Leaving")) << "near the end of its slide out";
    driver().advance(100);
    EXPECT_FALSE(sees("Leaving"));
}

TEST_F(Banners, TheQueueNeverStalls) {
    stage().add<NotificationBar>("Gone with its screen");
    stage().add<NotificationBar>("Gone too");
    clearStage();
    auto* taken = stage().add<NotificationBar>("Taken away");
    stage().add<NotificationBar>("Shown");
    // This takes the bar out of the scene without deleting it, so the queue cannot count on a
    // destructor to pass on the turn.
    taken->setParentItem(nullptr);
    driver().advance(100);
    EXPECT_THAT(driver().texts(), testing::ElementsAre("Shown"));
    driver().advance(3300);
    EXPECT_THAT(Root::Instance().barQueue, testing::IsEmpty());
}
