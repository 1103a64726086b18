#include "core/Money.h"
#include "sandbox/accounts/Account.h"
#include "services/ServerTidewire.h"
#include "sim/drive/Script.h"
#include "sim/drive/Sight.h"
#include "support/EmptyStage.h"
#include "support/FullDisk.h"
#include "support/TableJourney.h"
#include "ui/Root.h"
#include "ui/popups/Popup_Confirm.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QLineF>
#include <QQmlComponent>
#include <QQmlContext>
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

    /// The amounts in sight with a unit of the server's, with a dollar sign or without, as on a gift's price.
    static QList<const QQuickItem*> amountsWithUnits() {
        static const QRegularExpression unit("^\\$?[0-9].*(THOUSAND|MILLION|BILLION)");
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
// what the name and the players' count leave empty, the highest stakes stack in a row that grows for them, and the
// leaderboard's cards and the gift shop's price buttons grow by a second line. A screen whose boxes could not hold it
// there would have its amounts shrink further, never cut.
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
        {"Underworld tab, highest stakes first", "tap Underworld\nwait Speakeasy\ntap Stakes\nadvance 1000", true},
        {"leaderboard", "tap Hold'em\nadvance 1000\ntap #lobbyLeaderboard\nadvance 1000", true},
        {"gift shop",
         "key back\nadvance 700\ntap Piccadilly\ntap Join Table\ntap #sitButton\ntap CUSTOM BUY IN:\n"
         "tap #giftButton\ntap GIFTS\ntap #gift_10\nadvance 600",
         true},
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

namespace {

/// Each device, with the units that the sandbox gives by default and with long ones.
using DeviceAndUnits = std::tuple<std::string, bool>;

std::string deviceAndUnits(const testing::TestParamInfo<DeviceAndUnits>& info) {
    const auto& [device, longUnits] = info.param;
    return QString::fromStdString(device).replace(u'-', u'_').toStdString() +
           (longUnits ? "_LongUnits" : "_DefaultUnits");
}

const auto EVERY_DEVICE_AND_UNITS =
    testing::Combine(testing::Values("small-phone", "ios-phone", "android-phone", "ios-tablet"), testing::Bool());

/// Where the smallest phone has no room for an amount with a long unit at the legible size, and how small it may get
/// there at the least: the table's bets beside a seat or another bet, whose row is narrower than "THOUSAND" at 9
/// pixels, and the pre-action call toggle, whose square is.
const std::pair<QString, double> NO_ROOM_ON_THE_SMALLEST_PHONE[] = {
    {"ChipStashLook.qml", 7},
    {"ActionButton.qml", 6},
};

/// Chips on their way from a marker, to the pot after a round of bets or to a winner, that carry an amount: copies of
/// the marker, which have no name of their own. A payout flies with the pot's chip.
int chipsInFlight(bool payout) {
    int flying = 0;
    for (const sim::Sight sight; const sim::Sight::Thing& thing : sight.things()) {
        const QQuickItem* chips = thing.item;
        if (chips->inherits("ChipStash") && chips->objectName().isEmpty() &&
            !chips->property("valueText").toString().isEmpty() &&
            (chips->property("iconType").toString() == "pot") == payout)
            ++flying;
    }
    return flying;
}

/// The shares of a split pot in flight whose amount is drawn at another size than the pot's beside its chip, and how
/// many show their amount.
QStringList sharesOffThePotsSize(int& shown) {
    const sim::Sight sight;
    // The amount beside the chip, while it shows.
    const std::function<const QQuickItem*(const QQuickItem*)> amountOf = [&](const QQuickItem* item) {
        for (const QQuickItem* part : item->childItems()) {
            if (part->objectName() == "amount")
                return part->isVisible() ? part : nullptr;
            if (const QQuickItem* found = amountOf(part))
                return found;
        }
        return static_cast<const QQuickItem*>(nullptr);
    };
    const QQuickItem* pot = nullptr;
    for (const sim::Sight::Thing& thing : sight.things()) {
        if (thing.item->inherits("ChipStash") && thing.item->objectName() == "pot0")
            pot = amountOf(thing.item);
    }
    if (!pot)
        return {"the pot's amount is not in sight"};
    QStringList found;
    for (const sim::Sight::Thing& thing : sight.things()) {
        const QQuickItem* share = thing.item->inherits("ChipStash") && thing.item->objectName().isEmpty() &&
                                          thing.item->property("iconType").toString() == "pot"
                                      ? amountOf(thing.item)
                                      : nullptr;
        shown += share ? 1 : 0;
        if (share && sim::Sight::drawnPixelSize(share) != sim::Sight::drawnPixelSize(pot))
            found << QString("share %1 at %2 px, the pot's %3 at %4 px")
                         .arg(sim::Sight::quoted(share->property("text").toString()))
                         .arg(sim::Sight::drawnPixelSize(share))
                         .arg(sim::Sight::quoted(pot->property("text").toString()))
                         .arg(sim::Sight::drawnPixelSize(pot));
    }
    return found;
}

class OnEveryDevice : public TableJourney, public testing::WithParamInterface<DeviceAndUnits> {
protected:
    static constexpr qint64 BANKROLL = 100'000'000;
    /// What one bot goes all in with, so that a raise brings an amount of its own beside the blinds.
    static constexpr qint64 RAISER_STACK = 175'000;
    /// Long enough for the chips to reach their places after a bet, and shorter than a bot's turn.
    static constexpr qint64 SETTLING_MS = 600;
    static constexpr int MANY_BETS = 3;

    [[nodiscard]] static QString device() { return QString::fromStdString(std::get<0>(GetParam())); }

    /// The faults that the driver's `overlaps` finds in sight, each after the moment it was found at. On the smallest
    /// phone with long units, an amount drawn small where no room can hold it is left out, down to its least size.
    QStringList overlapsAt(const QString& moment) {
        static const QRegularExpression tooSmall(R"(^too small: .*, (\S+)\) at ([\d.]+) px$)");
        const bool noRoom = device() == "small-phone" && std::get<1>(GetParam());
        QStringList found;
        for (const QString& fault : sim::runCommand(driver(), "overlaps")) {
            const QRegularExpressionMatch small = tooSmall.match(fault);
            const auto allowed = [&](const std::pair<QString, double>& place) {
                return small.captured(1) == place.first && small.captured(2).toDouble() >= place.second;
            };
            if (!noRoom || !small.hasMatch() || std::ranges::none_of(NO_ROOM_ON_THE_SMALLEST_PHONE, allowed))
                found << moment + ": " + fault;
        }
        return found;
    }

    /// A fresh client on the device, with the units of this run.
    void start(sim::Options options) {
        options.device = device();
        prepare(options);
        if (std::get<1>(GetParam()))
            sandbox().answerMoneyUnits(LONG_UNITS);
    }

    /// Plays a script of the screen tour as a phone does, and looks for faults at each moment where the tour takes its
    /// picture.
    QStringList faultsAlong(const QString& area) {
        QFile script(SCREENS_DIR "/" + area + ".drive");
        EXPECT_TRUE(script.open(QIODevice::ReadOnly)) << area.toStdString();
        static const QRegularExpression otherDevices("^desktop: .*$", QRegularExpression::MultilineOption);
        static const QRegularExpression phonesOnly("^mobile: ");
        QStringList found;
        for (QString line : QString(script.readAll()).remove(otherDevices).split(u'\n')) {
            if (line.remove(phonesOnly).startsWith("shot "))
                found << overlapsAt(area + ' ' + QFileInfo(line).baseName());
            else
                drive(line);
        }
        return found;
    }

    /// Whose turn it is, and what each seat has bet: while these stay, the table stands still.
    [[nodiscard]] std::pair<int, QList<qint64>> betting() {
        const sandbox::TableSnapshot now = table().snapshot();
        QList<qint64> bets;
        for (const sandbox::SeatSnapshot& seat : now.seats)
            bets << seat.bet;
        return {now.phase == sandbox::TablePhase::Waiting ? -1 : now.turnUser, bets};
    }
    /// Checks or calls at each of our turns until the condition comes true, which it is asked at every frame.
    void callDownUntil(const std::function<bool()>& condition) {
        const int myId = ServerTidewire::Instance().getMyUserId();
        for (const qint64 end = driver().now() + sim::Driver::PATIENCE_MS; !condition();) {
            if (driver().now() > end)
                throw sim::DriveError("Waited in vain. On the screen:\n" + driver().texts().join(u'\n'));
            if (table().snapshot().turnUser == myId && sees("#bFold"))
                drive(sees("#bCheck") ? "tap #bCheck" : "tap #bCall");
            else
                driver().advance(sim::Driver::FRAME_MS);
        }
    }
    /// Looks at these moments of a flight of chips, in milliseconds since they set off, which the last frame saw.
    QStringList faultsInFlight(const QString& flight, bool payout, std::initializer_list<qint64> moments) {
        QStringList found;
        qint64 since = 0;
        int mostShares = 0;
        for (const qint64 moment : moments) {
            driver().advance(moment - std::exchange(since, moment));
            const QString name = QString("%1 +%2 ms").arg(flight).arg(moment);
            EXPECT_GT(chipsInFlight(payout), 0) << name.toStdString() << ": the chips have landed";
            found << overlapsAt(name);
            int shares = 0;
            for (const QString& share : payout ? sharesOffThePotsSize(shares) : QStringList())
                found << name + ": " + share;
            mostShares = std::max(mostShares, shares);
        }
        if (payout && mostShares < 2)
            found << flight + ": the shares' amounts never showed together";
        return found;
    }
    /// A fresh client with a bankroll to match, seated at the table of the highest blinds among bots that always call.
    void sitAtTheHighestStakes() {
        start({.bonuses = false});
        giveGuestAccount();
        sandbox().account(me.id)->chips = BANKROLL;
        joinTable("The Don's Table", "Las Vegas");
        table().setBotStyle(sandbox::BotStyle::AlwaysCall);
        sitDown();
    }
    /// The first bot seated after us, who acts between our turns.
    [[nodiscard]] int botAfterMe() {
        const QList<sandbox::SeatSnapshot> seats = table().snapshot().seats;
        int seat = mySeat();
        do
            seat = (seat + 1) % static_cast<int>(seats.size());
        while (!seats[seat].bot);
        return seat;
    }
};

} // namespace

// Whatever the device and the units, every text in every screen of the tour stands clear of the others and inside its
// box, and no amount is cut.
TEST_P(OnEveryDevice, EveryScreenOfTheTourReadsWhole) {
    QStringList faults;
    start({.bonuses = true});
    launch();
    faults << faultsAlong("signin/social");
    start({.web = "http://127.0.0.1:1/"});
    launch();
    faults << faultsAlong("signin/offline");
    // Only iOS offers the guest login.
    if (device().startsWith("ios-")) {
        start({.bonuses = true});
        launch();
        faults << faultsAlong("signin/guest");
    }
    start({.bonuses = true});
    giveGuestAccount();
    launch();
    faults << faultsAlong("first-start");
    for (const char* area : {"lobby", "social", "store", "table"}) {
        start({.bonuses = false});
        signIn();
        drive("wait PLAY NOW\nadvance 500");
        faults << faultsAlong(area);
    }
    EXPECT_THAT(faults, IsEmpty()) << faults.join(u'\n').toStdString();
}

// At the table of the highest blinds, with a raise beside them, the bets, the stacks, the raise picker and the action
// bar, with its toggles while others act, read whole each time the table comes to rest.
TEST_P(OnEveryDevice, AHandAtTheHighestStakesReadsWhole) {
    sitAtTheHighestStakes();
    const int raiser = botAfterMe();
    table().setBotStyle(sandbox::BotStyle::AllIn, raiser);
    table().setBotStack(raiser, RAISER_STACK);
    deal();

    QStringList faults;
    int togglesBesideManyBets = 0;
    int myTurns = 0;
    const int myId = ServerTidewire::Instance().getMyUserId();
    for (auto looked = std::pair(-2, QList<qint64>()); table().snapshot().phase != sandbox::TablePhase::Waiting;) {
        const auto before = betting();
        driver().advance(SETTLING_MS);
        if (betting() != before || before == looked)
            continue;
        looked = before;
        const auto& [turn, bets] = before;
        const auto betsOut = std::ranges::count_if(bets, [](qint64 bet) { return bet > 0; });
        const QString moment = QString("%1 bets out, ").arg(betsOut);
        if (turn == myId) {
            faults << overlapsAt(moment + "my turn");
            if (myTurns++ == 0) {
                drive("tap #bRaise\nadvance 600");
                faults << overlapsAt(moment + "raise picker");
                drive("tap @0.5,0.3\nadvance 600");
            }
            drive(sees("#bCheck") ? "tap #bCheck" : "tap #bCall");
        } else if (sees("#bAutoFold")) {
            faults << overlapsAt(moment + "toggles while another acts");
            togglesBesideManyBets += betsOut >= MANY_BETS ? 1 : 0;
        }
    }
    EXPECT_THAT(faults, IsEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_GT(togglesBesideManyBets, 0);
    EXPECT_GT(myTurns, 0);
}

// Watching the table of the highest blinds before sitting down, the bets, the stacks and the empty seats' SIT buttons
// read whole each time the bots' play comes to rest with bets out.
TEST_P(OnEveryDevice, WatchingTheHighestStakesReadsWhole) {
    constexpr int MOMENTS = 4;
    constexpr int LONGEST_WATCH = 200;
    start({.bonuses = false});
    giveGuestAccount();
    joinTable("The Don's Table", "Las Vegas");
    table().holdDealing(false);

    QStringList faults;
    int moments = 0;
    auto looked = std::pair(-2, QList<qint64>());
    for (int watched = 0; moments < MOMENTS && watched < LONGEST_WATCH; ++watched) {
        const auto before = betting();
        driver().advance(SETTLING_MS);
        const auto betsOut = std::ranges::count_if(before.second, [](qint64 bet) { return bet > 0; });
        if (betting() != before || before == looked || betsOut == 0)
            continue;
        looked = before;
        ASSERT_TRUE(sees("#sitButton"));
        faults << overlapsAt(QString("watching, look %1, %2 bets out").arg(++moments).arg(betsOut));
    }
    EXPECT_THAT(faults, IsEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_EQ(moments, MOMENTS);
}

// A round's bets on their way to the pot, and the two shares of a split pot on their way to the winners, read whole in
// the middle of their flights.
TEST_P(OnEveryDevice, ChipsInFlightReadWhole) {
    sitAtTheHighestStakes();
    // Kings with the same kickers for us and for the first bot, and less for every other bot.
    sandbox::StackedDeck deck{{{mySeat(), "Kd Qc"}}, "Ks 9c 7h 4d 2s"};
    const QStringList bots{"Kc Qd", "3c 5h", "3d 6h", "5s 6c", "3h 5d", "3s 6d"};
    const QList<sandbox::SeatSnapshot> seats = table().snapshot().seats;
    for (int seat = 0, next = 0; seat < seats.size(); ++seat) {
        if (seats[seat].bot)
            deck.holeCards[seat] = bots[next++];
    }
    deal(deck);

    QStringList faults;
    callDownUntil([] { return chipsInFlight(false) > 0; });
    faults << faultsInFlight("bets swept", false, {100, 150, 200});
    callDownUntil([] { return chipsInFlight(true) > 0; });
    EXPECT_EQ(chipsInFlight(true), 2) << "a share flies to each winner";
    faults << faultsInFlight("split pot paid", true, {0, 150, 250, 350, 450});
    EXPECT_THAT(faults, IsEmpty()) << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Legibility, OnEveryDevice, EVERY_DEVICE_AND_UNITS, deviceAndUnits);

namespace {

/// Play at a table, looked at all the while.
class BusyTable : public TableJourney {};

} // namespace

// Forty actions at the table of the highest blinds, looked at every few frames, chips in flight included: every text
// reads whole, at the legible size or more.
TEST_F(BusyTable, FortyActionsAtTheHighestStakesReadWholeAtEveryMoment) {
    constexpr int ACTIONS = 40;
    constexpr qint64 LOOK_EVERY_MS = 3 * sim::Driver::FRAME_MS;
    prepare({.device = "ios-phone", .bonuses = false});
    giveGuestAccount();
    sandbox().account(me.id)->chips = 100'000'000;
    joinTable("The Don's Table", "Las Vegas");
    table().setBotStyle(sandbox::BotStyle::Random);
    sitDown();
    table().holdDealing(false);

    const int myId = ServerTidewire::Instance().getMyUserId();
    // Each fault once, after the moment it was first seen at: one that stays, or moves with chips in flight, is seen
    // at many looks.
    static const QRegularExpression place(R"(\(\d+,\d+ \d+x\d+, )");
    QStringList faults;
    QSet<QString> seen;
    int actions = 0;
    int chipsLooked = 0;
    for (auto turn = std::pair(0, -1); actions < ACTIONS;) {
        if (table().snapshot().turnUser == myId && sees("#bFold") && Root::Instance().takesTouches())
            drive(sees("#bCheck") ? "tap #bCheck" : "tap #bCall");
        else
            driver().advance(LOOK_EVERY_MS);
        const sandbox::TableSnapshot after = table().snapshot();
        if (const auto next = std::pair(after.handNumber, after.turnUser); next != turn) {
            actions += turn.second >= 0 ? 1 : 0;
            turn = next;
        }
        for (const QString& fault : sim::runCommand(driver(), "overlaps")) {
            if (const QString what = QString(fault).replace(place, "("); !seen.contains(what)) {
                seen << what;
                faults << QString("hand %1, action %2, %3 ms: %4")
                              .arg(after.handNumber)
                              .arg(actions)
                              .arg(driver().now())
                              .arg(fault);
            }
        }
        chipsLooked += chipsInFlight(false) + chipsInFlight(true) > 0 ? 1 : 0;
        ASSERT_LT(driver().now(), 600'000) << "the table stood still";
    }
    EXPECT_THAT(faults, IsEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_GT(chipsLooked, 0) << "never looked while chips flew";
}

namespace {

/// Labels put on a blank stage, to show what the driver's `overlaps` counts as a fault and what it leaves alone.
class LegibilityCheck : public EmptyStage {
protected:
    /// Each fault that `overlaps` finds among these items, by its kind and its texts alone. The items stay on the stage
    /// until the next call.
    QStringList faultsAmong(const char* items) {
        _labels.reset();
        // The client's own engine, which any of its looks leads to, knows the client's modules.
        QQmlComponent look(Root::Instance().lookOf(&Popup_Confirm::staticMetaObject)->engine());
        // On white, where Qt's black text shows.
        look.setData(QByteArray("import QtQuick\nimport Velmar.Ui\nRectangle {\nwidth: 400; height: 300\n") + items +
                         "\n}",
                     QUrl("qrc:/Labels.qml"));
        if (!look.isReady())
            throw std::runtime_error(look.errorString().toStdString());
        _labels.reset(qobject_cast<QQuickItem*>(look.create()));
        _labels->setParentItem(&stage());
        QStringList found = sim::runCommand(driver(), "overlaps");
        static const QRegularExpression whereabouts(R"( \([^)]*\)| beyond .*$)");
        for (QString& fault : found)
            fault.remove(whereabouts);
        return found;
    }

private:
    std::unique_ptr<QQuickItem> _labels;
};

} // namespace

TEST_F(LegibilityCheck, FindsTextsDrawnOverEachOtherOrPastTheirBoxAndAmountsCutOrTooSmall) {
    const struct {
        const char* what;
        const char* items;
        QStringList faults;
    } cases[] = {
        {"drawn over each other",
         R"(Text { text: "FOLD" }
            Text { x: 12; y: 3; text: "$175 THOUSAND" })",
         {R"(overlap: "FOLD" and "$175 THOUSAND")"}},
        {"boxes over each other, glyphs apart",
         R"(Text { width: 200; text: "LEFT" }
            Text { x: 100; width: 200; text: "RIGHT"; horizontalAlignment: Text.AlignRight })",
         {}},
        {"beside the short line of a centred text",
         R"(Text { id: two; text: "THE FIRST LINE, THE WIDER\nSHORT"; horizontalAlignment: Text.AlignHCenter }
            Text { anchors { right: two.right; bottom: two.bottom } text: "BESIDE" })",
         {}},
        {"under an opaque panel",
         R"(Text { text: "UNDERNEATH" }
            Rectangle { width: 120; height: 40; color: "black"; Text { x: 10; text: "ON TOP"; color: "white" } })",
         {}},
        {"under a veil, still seen",
         R"(Text { text: "UNDERNEATH" }
            Rectangle { width: 120; height: 40; color: "black"; opacity: 0.5; Text { x: 10; text: "ON TOP" } })",
         {R"(overlap: "UNDERNEATH" and "ON TOP")"}},
        {"clipped away where the other is",
         R"(Item { width: 20; height: 20; clip: true; Text { text: "CLIPPED AWAY" } }
            Text { x: 30; text: "SHOWN" })",
         {}},
        {"transparent",
         R"(Text { text: "SEEN" }
            Text { text: "GHOST"; opacity: 0 }
            Text { text: "GLASS"; color: "transparent" })",
         {}},
        {"past its box", R"(Text { width: 30; text: "MUCH TOO LONG" })", {R"(past its box: "MUCH TOO LONG")"}},
        {"past its box where a clip hides the excess",
         R"(Item { width: 30; height: 20; clip: true; Text { width: 30; text: "MUCH TOO LONG" } })",
         {}},
        {"into the room its padding borrows",
         R"(Text { width: 30; leftPadding: -40; rightPadding: -40; text: "BORROWS"; horizontalAlignment: Text.AlignHCenter })",
         {}},
        {"a line typed past its box",
         R"(TextInput { x: 150; width: 30; text: "typed on and on" })",
         {R"(past its box: "typed on and on")"}},
        {"an elided amount and an elided name",
         R"(Text { width: 40; text: "$175 THOUSAND"; elide: Text.ElideRight }
            Text { y: 30; width: 40; text: "Bartholomew"; elide: Text.ElideRight })",
         {R"(amount cut: "$175 THOUSAND")"}},
        // The stage is drawn at two pixels a point.
        {"an amount under the legible size, and a word",
         R"(Text { text: "$25"; font.pixelSize: 4 }
            Text { y: 30; text: "FOLD"; font.pixelSize: 4 })",
         {R"(too small: "$25" at 8 px)"}},
        {"an amount at the legible size", R"(Text { text: "$25"; font.pixelSize: 6; scale: 0.75 })", {}},
        {"an amount under the legible size, under an opaque panel",
         R"(Text { text: "$25"; font.pixelSize: 4 }
            Rectangle { width: 40; height: 20; color: "black" })",
         {}},
        {"an amount under the legible size, clipped away",
         R"(Item { y: 30; width: 2; height: 20; clip: true; Text { x: 5; text: "$25"; font.pixelSize: 4 } })",
         {}},
        {"fitted labels",
         R"(Caption { width: 40; height: 20; text: "$175 THOUSAND" }
            Caption { x: 40; width: 40; height: 20; text: "FOLD" })",
         {}},
    };
    for (const auto& [what, items, faults] : cases)
        EXPECT_EQ(faultsAmong(items), faults) << what;
}

TEST_F(LegibilityCheck, WritesItsLinesToAFileWhenGivenOne) {
    ASSERT_THAT(faultsAmong(R"(Text { text: "FOLD" }
                               Text { x: 12; text: "CALL" })"),
                testing::SizeIs(1));
    const QStringList printed = sim::runCommand(driver(), "overlaps");
    const QTemporaryDir folder;
    const QString file = folder.filePath("faults.txt");
    EXPECT_THAT(sim::runCommand(driver(), "overlaps " + file), IsEmpty());
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString(written.readAll()), printed.join(u'\n') + u'\n');

    const QString second = folder.filePath("second.txt");
    {
        const FullDisk full;
        EXPECT_THROW(sim::runCommand(driver(), "overlaps " + second), sim::DriveError) << "on a full disk";
    }
    EXPECT_FALSE(QFile::exists(second));
}
