#include "core/BannedWords.h"
#include "core/Fields.h"
#include "core/Markup.h"
#include "core/TextSafety.h"
#include "core/Version.h"
#include "support/Warnings.h"

using namespace Qt::StringLiterals;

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

TEST(Convert, PrintsNumbersInTheirShortestForm) {
    const std::pair<double, const char*> cases[] = {
        {1e-7, "1e-7"},
        {1.5e-7, "1.5e-7"},
        {1e-6, "0.000001"},
        {123e-20, "1.23e-18"},
        {1e21, "1e+21"},
        {1.25e21, "1.25e+21"},
        {1e20, "100000000000000000000"},
        {-1e20, "-100000000000000000000"},
        {-99999999999999983616.0, "-99999999999999980000"},
        {9007199254740994, "9007199254740994"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-1234.5, "-1234.5"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {-0.0, "0"},
        {Convert::NaN, "NaN"},
        {-INFINITY, "-Infinity"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(Convert::toText(number), text) << text;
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

TEST(BannedWords, ReadsEachLineAsEcmaScript) {
    // A line, a text, and the text masked by that line alone.
    const std::tuple<const char*, QString, QString> cases[] = {
        {R"(s\hit)", "shit, s it", "*****, s it"}, // an unknown escape is the letter itself
        {R"(b\ad)", "bad b\ad", "**** b\ad"},
        {R"(\p{L})", "p{L} pL", "***** pL"},               // no property classes
        {R"(\z)", "zoo", "**oo"},                          // no end-of-text anchor
        {R"(x\vy)", "x\vy x\ny", "**** x\ny"},             // only the vertical tab
        {R"([^]ck)", "duck", "d*****"},                    // any character
        {R"([]a])", "a]", "a]"},                           // an empty class, which matches nothing
        {R"([[:alpha:]])", "z :]", "z ***********"},       // a bracket is a plain character in a class
        {R"([\S]x)", u"\u00a0x yx"_s, u"\u00a0x *****"_s}, // the no-break space is white space in a class too
        {R"(\x4)", "x4", "***"},                           // too short for a hex escape
        {R"(\c1)", "\\c1 q", "*** q"},                     // no control escape: a backslash, then "c1"
        {R"(\8)", "8", "**"},
        {R"(\kid)", "kid", "****"},                           // no names, so no back-reference by name
        {R"((x)?ok\1)", "ok", "********"},                    // a group that did not match repeats as nothing
        {R"(end$)", u"end\u2028more"_s, u"****\u2028more"_s}, // every line break ends a line
        {R"(^more)", u"end\u2029more"_s, u"end\u2029*****"_s},
        {R"(\ud83d\ude00)", u"\U0001f600"_s, "************"}, // the two halves of one character
        {R"(|ok)", "ok", "***o***k***"},                      // after an empty match the search moves on
        {R"(a*+)", "aaa", "aaa"},                             // no possessive quantifier: not a pattern
    };
    for (const auto& [line, text, masked] : cases)
        EXPECT_EQ(BannedWords(line).mask(text), masked) << line;
}

TEST(BannedWords, NamesTheLineItSkips) {
    LogCapture log;
    EXPECT_EQ(BannedWords("darn\r\n\r\n(broken\r\nheck").mask("darn heck"), "**** ****");
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines[0].contains("line 3 ")) << log.text().toStdString();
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
