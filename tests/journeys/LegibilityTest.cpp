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

// Amounts shrink as far as they must in the room list, but they are never cut, nor broken inside a word.
TEST_F(Legibility, LongUnitsAreNeverCut) {
    for (const char* device : {"small-phone", "ios-phone", "ios-tablet"}) {
        prepare({.device = device, .bonuses = false});
        sandbox().answerMoneyUnits(LONG_UNITS);
        signIn();
        for (const char* tab : {"Underworld", "Tournament"}) {
            drive(QString("tap %1\nadvance 1000").arg(tab));
            EXPECT_THAT(faults(), IsEmpty()) << device << ' ' << tab;
            int amounts = 0;
            for (const sim::Sight sight; const sim::Sight::Thing& thing : sight.things()) {
                if (!thing.text.startsWith("$") || !thing.text.contains("THOUSAND"))
                    continue;
                const auto [widest, room] = widestPieceAndRoom(thing.item);
                EXPECT_LE(widest, room) << device << ' ' << thing.text.toStdString();
                ++amounts;
            }
            EXPECT_GT(amounts, 0) << device << ' ' << tab;
        }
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
