#include "core/BannedWords.h"
#include "core/Fields.h"
#include "core/Markup.h"
#include "core/TextSafety.h"
#include "core/Version.h"
#include "support/Warnings.h"

TEST(Fields, NothingIsOutOfRange) {
    const std::pair<const char*, int> cases[] = {
        {"1.9", 1}, {"-1.9", -1}, {" +7 ", 7}, {"12abc", 0}, {"", 0}, {"inf", 0}, {"1e3", 1000}, {"1e99", INT_MAX},
    };
    for (const auto& [text, integer] : cases)
        EXPECT_EQ(Fields({text}).integer(0), integer) << text;

    const Fields message({"rXY", "1", "a|1;;b"});
    EXPECT_TRUE(std::isnan(message.number(9)));
    EXPECT_EQ(message.text(-1), "");
    EXPECT_EQ(message.records(2, u';', u'|').size(), 2);
    EXPECT_EQ(Convert::toText(1e6), "1000000");
}

TEST(Version, ComparesPartByPart) {
    EXPECT_TRUE(isOlderVersion("1.2.3", "1.2.4"));
    EXPECT_TRUE(isOlderVersion("1.2.10", "1.3.0"));
    EXPECT_FALSE(isOlderVersion("1.3.0", "1.2.10"));
    EXPECT_FALSE(isOlderVersion("1.3", "1.3.0"));
    EXPECT_FALSE(isOlderVersion("1.3.0", ""));
}

TEST(BannedWords, MasksWithTheLengthOfTheLine) {
    const BannedWords words("darn\r\n\r\n(broken\r\nzz+\r\nno\\sway\r\n\\u00e9cu");
    const std::pair<QString, const char*> cases[] = {
        {"  so \u00a0 clean\n", "so clean"}, {"unDARNed", "un****ed"}, {"zzzzzzzz!", "***!"},
        {"no\u00a0way", "*******"},          {"ÉCU", "********"},      {"(broken", "(broken"},
    };
    for (const auto& [text, masked] : cases)
        EXPECT_EQ(words.mask(text), masked);
    EXPECT_TRUE(words.mask("darn" + QString(QChar(0xd800))).startsWith("****"));
}

TEST(BannedWords, ARunawayPatternGivesUp) {
    const QString bait = QString(200, u'a') + u'!';
    EXPECT_EQ(BannedWords("(a+)+$\r\ndarn").mask(bait + "darn"), bait + "****");
}

TEST(TextSafety, EscapesTheAmpersandFirst) {
    EXPECT_EQ(StringUtil::stripHTML(R"(&lt;<b>"'\)"), "&amp;lt;&lt;b&gt;&quot;&apos;&#92;");
}

TEST(TextSafety, ChecksEmailAddresses) {
    for (const char* good : {"a@b.co", "a.b-c_d@x.y.info", "a@b..com"})
        EXPECT_TRUE(FormValidation::checkEmail(good)) << good;
    for (const char* bad : {"", ".a@b.co", "a@b.c", "a@b.museum", "a@bcom", "a@.com", "a@b.co\n"})
        EXPECT_FALSE(FormValidation::checkEmail(bad)) << bad;
}

TEST(Markup, KeepsOnlySimpleFormatting) {
    const std::pair<const char*, const char*> cases[] = {
        {"<B>hi</b><br/><u>x", "<b>hi</b><br><u>x</u>"},
        {"<font size=99 color='0xffffff'>x</font>", "<font color=\"#ffffff\">x</font>"},
        {"a<img src='http://evil/x.png'>b", "ab"},
        {"<<img>img src=x>", "&lt;img src=x&gt;"},
        {"&lt;img src=x&gt; &#92; &apos;", "&lt;img src=x&gt; \\ '"},
        {"<a href='x\"&gt;&lt;img' onclick=y>go</a></b>", "<a href=\"x%22%3E%3Cimg\">go</a>"},
    };
    for (const auto& [markup, safe] : cases)
        EXPECT_EQ(Markup::sanitize(markup), safe);
}
