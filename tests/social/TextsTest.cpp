/*
 * Compares the text helpers of the inbox and the profile with tables of inputs and expected
 * results, mostly edge cases.
 */
#include "social/inbox/BigMessageScreen.h"
#include "social/inbox/InboxMessage.h"
#include "social/profile/Overview.h"
#include "support/Warnings.h"

TEST(Overview, TimeLeftCountsStartedDaysAndWholeMonths) {
    constexpr qint64 DAY = 86'400;
    // A started day counts in full, so one second past a day is 2 days. A month is 31 days: 40
    // days leave 9 over, and 62 leave 0, which is still written.
    const std::pair<qint64, const char*> cases[] = {{-5, ""},
                                                    {0, ""},
                                                    {1, "1 day"},
                                                    {DAY + 1, "2 days"},
                                                    {31 * DAY - 1, "31 days"},
                                                    {40 * DAY, "1 month, 9 days"},
                                                    {62 * DAY, "2 months, 0 day"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Overview::timeLeftText(seconds), text) << seconds;
}

TEST(Convert, LeadingIntStopsAtTheFirstOtherCharacter) {
    // A blank and a sign may lead. -7.9 stops at the point and gives -7 without rounding, and a
    // text without leading digits gives 0.
    const std::pair<const char*, int> cases[] = {{"25abc", 25}, {" -7.9", -7}, {"+3", 3}, {"", 0}, {"x1", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(Convert::leadingInt(text), number) << text;
}

TEST(Reader, LinksAddressesThatBeginAWord) {
    // An address has to follow white space or start the text, so the bracket rules one out. An
    // empty second string means that the text stays as it is.
    const std::pair<QString, QString> cases[] = {
        {"See https://a.b/c?d=1&e, now", "https://a.b/c?d=1&e"},
        {"one\nwww.a.b", "www.a.b"},
        {"ftps://a.b", "ftps://a.b"},
        {"(http://a.b)", ""},
        {"http:// a.b", ""},
        {"HTTP://A.B", ""},
        {"file:///etc/passwd", ""},
    };
    for (const auto& [text, address] : cases) {
        const QString link = QString(R"(<a href="%1">%1</a>)").arg(address);
        EXPECT_EQ(BigMessageScreen::CheckMessageForHyperlink(text),
                  address.isEmpty() ? text : QString(text).replace(address, link));
    }
}

TEST(Inbox, ARowShowsTheFirstLineAsPlainWords) {
    // Entities are decoded after the tags are gone, so the escaped gift keeps its angle brackets
    // instead of vanishing as a tag. A br tag ends the first line as a newline does.
    const std::pair<QString, QString> cases[] = {
        {"<b>50% more chips</b> &amp; a &lt;gift&gt;\nSecond line", "50% more chips & a <gift>"},
        {"<font color='#ff0000'>Today</font><br>only", "Today"},
    };
    for (const auto& [text, line] : cases) {
        const InboxMessage message{
            .id = 1, .type = InboxMessage::MESSAGE_TYPE_SYSTEM, .subject = {}, .senderName = {}, .text = text};
        EXPECT_EQ(message.content(), line) << text.toStdString();
    }
}
