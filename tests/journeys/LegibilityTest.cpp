#include "sim/drive/Sight.h"
#include "support/Journey.h"

#include <QFontMetricsF>
#include <QQuickItem>

using testing::IsEmpty;

namespace {

constexpr double LEGIBLE_PIXELS = 9;

/// Units as long as a server may send them.
const QStringList LONG_UNITS{"0", ":,000: MILLION: BILLION", ": THOUSAND: MILLION: BILLION"};

class Legibility : public Journey {
protected:
    /// The texts in sight that are cut short, or, when `floor` is given, drawn under it.
    static QStringList faults(double floor = 0) {
        QStringList found;
        for (const sim::Sight sight; const sim::Sight::Thing& thing : sight.things()) {
            if (thing.text.isEmpty())
                continue;
            if (thing.item->property("truncated").toBool())
                found << "cut: " + thing.text;
            if (const double pixels = sim::Sight::drawnPixelSize(thing.item); pixels < floor)
                found << QString::number(pixels) + " px: " + thing.text;
        }
        return found;
    }

    /// Whether the text's box would hold it whole at its legible size: on one line, or, where the box has the height of
    /// two, on two broken between words.
    static bool holdsAtLegibleSize(const QQuickItem* item) {
        QFont font = item->property("font").value<QFont>();
        font.setPixelSize(item->property("legible").toInt());
        const QFontMetricsF metrics(font);
        const QString text = item->property("text").toString();
        const double width =
            item->width() - item->property("leftPadding").toDouble() - item->property("rightPadding").toDouble();
        const double height =
            item->height() - item->property("topPadding").toDouble() - item->property("bottomPadding").toDouble();
        if (metrics.horizontalAdvance(text) <= width && metrics.height() <= height)
            return true;
        if (2 * metrics.height() > height)
            return false;
        for (qsizetype at = 0; at < text.size(); ++at) {
            if ((text[at] == u' ' || text[at] == u'\u200B') && metrics.horizontalAdvance(text.left(at)) <= width &&
                metrics.horizontalAdvance(text.mid(at + 1)) <= width)
                return true;
        }
        return false;
    }

    /// The amounts in sight with a unit of the server's.
    static QList<const QQuickItem*> amountsWithUnits() {
        static const QRegularExpression unit("^\\$.*(THOUSAND|MILLION|BILLION)");
        QList<const QQuickItem*> amounts;
        for (const sim::Sight sight; const sim::Sight::Thing& thing : sight.things()) {
            if (unit.match(thing.text).hasMatch())
                amounts << thing.item;
        }
        return amounts;
    }

    /// The widest piece of a text that may not be broken, at the size it is drawn, and the room it has.
    static std::pair<double, double> widestPieceAndRoom(const QQuickItem* item) {
        const QFontMetricsF metrics(sim::Sight::fittedFont(item));
        static const QRegularExpression breaks(R"([ \x{200B}\n])");
        double widest = 0;
        for (const QString& piece : item->property("text").toString().split(breaks))
            widest = std::max(widest, metrics.horizontalAdvance(piece));
        const double room =
            item->width() - item->property("leftPadding").toDouble() - item->property("rightPadding").toDouble();
        return {widest, room};
    }
};

} // namespace

TEST_F(Legibility, OnTheSmallPhoneNoTextIsUnderNinePixelsNorCut) {
    prepare({.device = "small-phone", .bonuses = true});
    signIn();
    const struct {
        const char* screen;
        const char* script;
    } screens[] = {
        {"daily bonus", "wait YOUR DAILY BONUS\nadvance 700"},
        {"online buddies", "tap OK\ntap ACCEPT\nwait PLAY NOW\ntap Marco\nwait JOIN ROOM"},
        {"leaderboard", "tap #lobbyLeaderboard\nadvance 1000"},
        {"raise picker", "key back\nadvance 700\ntap Piccadilly\ntap Join Table\ntap #sitButton\n"
                         "tap CUSTOM BUY IN:\ntap #bRaise\nadvance 600"},
        {"chat and toggles", "tap @0.5,0.3\ntry tap #bCall\ntry tap #bCheck\ntap #chatButton\nadvance 600"},
        {"long speech bubble", "tap Custom chat...\ntype Whatever happens we never fold\nkey enter\n"
                               "tap @0.9,0.3\nadvance 600"},
        {"gift shop", "tap #giftButton\ntap Martini\nadvance 600"},
    };
    for (const auto& [screen, script] : screens) {
        drive(script);
        EXPECT_THAT(faults(LEGIBLE_PIXELS), IsEmpty()) << screen;
    }
}

// Amounts shrink as far as they must in the room list and on the leaderboard, but they are never cut, nor broken inside
// a word.
TEST_F(Legibility, LongUnitsAreNeverCut) {
    for (const char* device : {"small-phone", "ios-phone", "ios-tablet"}) {
        prepare({.device = device, .bonuses = false});
        sandbox().answerMoneyUnits(LONG_UNITS);
        signIn();
        for (const char* screen : {"tap Underworld", "tap Tournament", "tap #lobbyLeaderboard"}) {
            drive(QString("%1\nadvance 1000").arg(screen));
            EXPECT_THAT(faults(), IsEmpty()) << device << ' ' << screen;
            const QList<const QQuickItem*> amounts = amountsWithUnits();
            for (const QQuickItem* amount : amounts) {
                const auto [widest, room] = widestPieceAndRoom(amount);
                EXPECT_LE(widest, room) << device << ' ' << amount->property("text").toString().toStdString();
            }
            EXPECT_GT(amounts.size(), 0) << device << ' ' << screen;
        }
    }
}

// An amount stands at 9 pixels or more wherever a second line or the room beside it holds it there: the fee borrows
// what the name and the players' count leave empty. Only a leaderboard card, too narrow for one line and too short for
// two, has its amounts shrink further, and never cut.
TEST_F(Legibility, LongUnitsOnTheSmallPhoneStayLegibleWhereverTheirRoomAllows) {
    prepare({.device = "small-phone", .bonuses = false});
    sandbox().answerMoneyUnits(LONG_UNITS);
    signIn();
    const struct {
        const char* screen;
        const char* script;
        bool allLegible;
    } screens[] = {
        {"Tournament tab", "tap Tournament\nadvance 1000", true},
        {"leaderboard", "tap Hold'em\nadvance 1000\ntap #lobbyLeaderboard\nadvance 1000", false},
    };
    for (const auto& [screen, script, allLegible] : screens) {
        drive(script);
        EXPECT_THAT(faults(), IsEmpty()) << screen;
        const QList<const QQuickItem*> amounts = amountsWithUnits();
        for (const QQuickItem* amount : amounts) {
            const std::string text = amount->property("text").toString().toStdString();
            const auto [widest, room] = widestPieceAndRoom(amount);
            EXPECT_LE(widest, room) << screen << ": " << text;
            const double pixels = sim::Sight::drawnPixelSize(amount);
            EXPECT_TRUE(pixels >= LEGIBLE_PIXELS || (!allLegible && !holdsAtLegibleSize(amount)))
                << screen << ": " << pixels << " px: " << text;
        }
        EXPECT_GT(amounts.size(), 0) << screen;
    }
}

TEST_F(Legibility, LongUnitsOnTheSmallPhoneTakeASecondLineInTheFriendsBox) {
    prepare({.device = "small-phone", .bonuses = false});
    sandbox().answerMoneyUnits(LONG_UNITS);
    signIn();
    drive("wait 515.625 THOUSAND");
    int amounts = 0;
    for (const sim::Sight sight; const sim::Sight::Thing& thing : sight.things()) {
        if (thing.text.endsWith(" THOUSAND") && !thing.text.startsWith(u'$')) {
            EXPECT_GE(sim::Sight::drawnPixelSize(thing.item), LEGIBLE_PIXELS) << thing.text.toStdString();
            EXPECT_FALSE(thing.item->property("truncated").toBool()) << thing.text.toStdString();
            ++amounts;
        }
    }
    EXPECT_GT(amounts, 0);
}
