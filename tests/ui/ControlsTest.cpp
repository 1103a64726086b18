/*
 * Drives a button and a text input with simulated touches and keys on an empty stage, then checks
 * their signals, text and scale. SetUp makes a fresh control for each test, so counts start at
 * zero. The input's tests run twice, since their parameter sets multiline.
 */
#include "support/EmptyStage.h"
#include "ui/buttons/PulseButton.h"
#include "ui/text/CoreTextInput.h"

#include <QSignalSpy>
#include <QTest>

namespace {

struct Pulse : EmptyStage {
    void SetUp() override {
        EmptyStage::SetUp();
        button = new PulseButton(&stage());
        button->setPosition({100, 100});
        button->setSize({100, 40});
        QObject::connect(button, &PulseButton::triggered, [this] { ++fired; });
    }

    // Touches are in window pixels, here two to a stage point: 300, 240 is 150, 120, the centre of
    // a button that spans 100 to 200 by 100 to 140. The other point lies 100 points past its right
    // edge.
    const QPoint inside{300, 240};
    const QPoint outside{600, 240};
    PulseButton* button = nullptr;
    int fired = 0;
};

struct Input : EmptyStage, testing::WithParamInterface<bool> {
    void SetUp() override {
        EmptyStage::SetUp();
        input = new CoreTextInput;
        input->setProperty("prompt", "Say something");
        input->setProperty("multiline", GetParam());
        input->setProperty("maxChars", 5);
        input->setSize({200, 40});
        input->enter(&stage());
    }

    CoreTextInput* input = nullptr;
};

} // namespace

TEST_F(Pulse, GrowsAndFiresOnTheLift) {
    driver().press(inside);
    driver().advance(100);
    EXPECT_DOUBLE_EQ(button->scale(), 1.3);
    driver().release(inside);
    EXPECT_EQ(fired, 1);
    EXPECT_GT(button->scale(), 1) << "it fires before it has shrunk";
    EXPECT_TRUE(button->animating());
    driver().advance(100);
    EXPECT_DOUBLE_EQ(button->scale(), 1);
    EXPECT_FALSE(button->animating());
}

TEST_F(Pulse, AFingerThatStrayedFiresNothing) {
    const auto strayAndReturn = [this] {
        driver().press(inside);
        driver().move(outside);
        driver().move(inside);
        driver().release(inside);
    };
    strayAndReturn();
    EXPECT_EQ(fired, 0);
    button->setProperty("pulses", false);
    strayAndReturn();
    EXPECT_EQ(fired, 1) << "a plain button forgives it";
}

TEST_F(Pulse, TheTouchAreaMayBeWiderThanTheButton) {
    // The touch is 150 points from the button's centre, beyond the 50 of its own half width but
    // within the 200 of the widened one.
    button->setProperty("minTouchWidth", 400);
    driver().press(outside);
    driver().release(outside);
    EXPECT_EQ(fired, 1);
}

TEST_P(Input, TypesUpToItsLimit) {
    const QSignalSpy edits(input, &CoreTextInput::edited);
    const QSignalSpy enters(input, &CoreTextInput::enterPressed);
    const QSignalSpy exits(input, &CoreTextInput::focusOut);
    drive("tap Say something\ntype abcdefg\nkey enter\ntap @0.9,0.9");
    EXPECT_EQ(input->text(), "abcde");
    EXPECT_THAT(driver().texts(), testing::ElementsAre("abcde"));
    // One signal for each letter taken in: f and g, past the limit of 5, change nothing and signal
    // nothing.
    EXPECT_EQ(edits.size(), 5);
    EXPECT_EQ(enters.size(), 1);
    EXPECT_TRUE(exits.isEmpty() && input->isEditing()) << "a touch elsewhere leaves the focus alone";
    input->clearFocus();
    EXPECT_EQ(exits.size(), 1);
}

TEST_P(Input, ATextSetByItsOwnerIsAChangeToo) {
    const QSignalSpy edits(input, &CoreTextInput::edited);
    input->setText("hi");
    input->setText("hi");
    EXPECT_EQ(edits.size(), 1) << "the same text is no change";
    drive("tap hi");
    // The tap before this matters: without focus there would be no close under way when the next
    // setText comes.
    input->closeKeyboard({});
    input->setText("");
    EXPECT_EQ(edits.size(), 1) << "nor is one during the forced close";
}

TEST_P(Input, TypingOverASelectionKeepsToTheAllowedCharacters) {
    input->setProperty("restrict", "0-9");
    drive("tap Say something\ntype 1a23");
    // With everything selected, a refused letter must not delete the selection first, or the text
    // would end up empty.
    QTest::keyClick(&simulator().window(), Qt::Key_A, Qt::ControlModifier);
    drive("type x");
    EXPECT_EQ(input->text(), "123");
}

TEST_P(Input, TheForcedCloseIsSilentAndCallsOnlyTheNewestCallback) {
    const QSignalSpy enters(input, &CoreTextInput::enterPressed);
    const QSignalSpy exits(input, &CoreTextInput::focusOut);
    QStringList called;
    // With no focus there is nothing to wait for, so the callback runs before closeKeyboard
    // returns.
    input->closeKeyboard([&] { called << "unfocused"; });
    EXPECT_THAT(called, testing::ElementsAre("unfocused"));

    drive("tap Say something");
    input->closeKeyboard([&] { called << "first"; });
    input->closeKeyboard([&] { called << "second"; });
    driver().settle();
    EXPECT_THAT(called, testing::ElementsAre("unfocused", "second"));
    EXPECT_FALSE(input->isEditing());
    EXPECT_EQ(exits.size(), 0);

    // The silence ends with the close: the count of 1 is this key alone.
    drive("tap Say something\nkey enter");
    EXPECT_EQ(enters.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(OneLineAndMany, Input, testing::Bool());
