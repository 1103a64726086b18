#include "Mutator.h"
#include "Rough.h"
#include "signin/connection/Popup_Connect.h"
#include "signin/connection/State_Disconnected.h"
#include "sim/drive/Sight.h"
#include "ui/Root.h"
#include "ui/popups/PopupManager.h"

#include <QJsonDocument>

namespace {

const QString TRAP = "trap.png";
constexpr int SCREENS = 5;
constexpr int VOLLEYS_A_SCREEN = 100;
constexpr int FRAMES_A_VOLLEY = 6;
/// The latest frames are the ones that the screen in front listens to.
constexpr int RECENT_FRAMES = 12;

/// What the sandbox never sends by itself.
const char* const RARE_MESSAGES[] = {
    R"(["sADM","1","News","Hello","mADM","0","1001"])",
    R"(["sADM","1","","","mBR","7","1001","55|Ann"])",
    R"(["sADM","1","","","mPJW","0","1001","1001|Tess|50000|VIP"])",
    R"(["sADM","1","","","mUABR","7","1001","Ann"])",
    R"(["rDC","1","500","100","200","900","100","3"])",
    R"(["mBI","1","5000"])",
    R"(["rSGO","1","2","900","0.3","3000"])",
    R"(["rSGBI","1","3","Cup","6","60","0.5","0.3","0.2","500","50","550","10000","1"])",
    R"(["rAC","1","1001,http://127.0.0.1:1/a.png|7,x"])",
    R"(["rLV","1","7","3"])",
    R"(["cb","1","100","luck"])",
    R"(["rADM","1","1"])",
    R"(["rUHR","1","201,204"])",
    R"(["rBIU","1","3","9000","200","2000"])",
    R"(["rBIT","1"])",
    R"(["rRB","1","3","7"])",
    R"(["rTO","1","3","7"])",
    R"(["rSI","1","request"])",
    R"(["rUFC","1"])",
    R"(["rTGRB","1"])",
    R"(["rGB","1"])",
    R"(["eER","1"])",
    R"(["sitKO","1"])",
};

/// Sound replies of the web server, to be spoilt.
const std::pair<const char*, const char*> WEB_REPLIES[] = {
    {"getVersionNumber.php", R"({"android":"1.0.0","ios":"1.0.0"})"},
    {"mobile/check_logins.php", R"({"success":false,"code":"LOGIN_FAILED","message":"No"})"},
    {"mobile/start_session.php", R"({"success":true,"id":"1001","token":"1","first":"Tess","fb_email":""})"},
    {"mobile/get_guest_avatars.php", "12"},
    {"mobile/set_guest_details.php", "1"},
    {"payments_package-list-new.php",
     R"({"packages":[{"id":"1","price_display":4.99,"mobile_chip_id":"com.tornvale.velmarpoker.thedondeal",)"
     R"("quantity":5000,"include_elite":1,"include_day_pass":1,"tag":"BEST"}]})"},
    {"mobile/validate_receipt.php", R"({"success":1,"payment_id":1,"status":"completed","receipt":"{}","data":""})"},
    {"mobile/luckycode.php", R"({"success":1,"luckycode_response":{"exists":1,"already_used":0,"active":1,)"
                             R"("boost_chips":500,"boost_elite_day":1,"boost_elite_month":0}})"},
    {"report-problem.php", "success=1"},
    {"message-detail.php", "success=1&message=Hello"},
    {"banned_words.list", "x"},
    {"images/*", "x"},
};

bool isTheOnlyWayOn(const Popup* popup) {
    return dynamic_cast<const Popup_Connect*>(popup) || dynamic_cast<const State_Disconnected*>(popup);
}

struct HostileServer : Rough {
    /// Real frames by their kind or command, so that the rare ones are thrown as often as the common ones.
    QMap<QString, QStringList> traffic;
    QStringList recent;
    QStringList heldBack;
    std::optional<Mutator> mutator;

    void remember(const QString& frame) {
        const QJsonDocument json = QJsonDocument::fromJson(frame.toUtf8());
        const QString kind = json["data"][0].toString(json["t"].toString());
        // After a kick the client would hear nothing more.
        if (kind == "nUL")
            return;
        if (!traffic[kind].contains(frame))
            traffic[kind] << frame;
        recent << frame;
        if (recent.size() > RECENT_FRAMES)
            recent.removeFirst();
    }

    void startListening(const QString& area) {
        startOver(area, [this](const QString& frame) {
            remember(frame);
            return QStringList{frame};
        });
    }

    /// From here on the servers' own answers are spoilt, doubled and overtaken.
    void turnHostile() {
        heldBack.clear();
        sandbox().setFrameFilter([this](const QString& frame) {
            remember(frame);
            heldBack.prepend(pick(2) == 0 ? mutator->spoilFrame(frame) : frame);
            if (pick(10) == 0)
                heldBack << frame;
            return pick(5) == 0 ? QStringList() : std::exchange(heldBack, {});
        });
        for (const auto& [path, reply] : WEB_REPLIES) {
            if (pick(2) == 0)
                sandbox().overrideWeb(path, 200, mutator->spoilReply(reply).toUtf8());
        }
    }

    void throwSomething(bool late) {
        const QStringList& kind = *std::next(traffic.cbegin(), pick(traffic.size()));
        QString frame = kind[pick(kind.size())];
        if (late && pick(15) == 0)
            frame =
                R"({"t":"ext","type":"str","data":)" + QString(RARE_MESSAGES[pick(std::size(RARE_MESSAGES))]) + u'}';
        else if (pick(3) == 0)
            frame = recent[pick(recent.size())];
        sandbox().pushFrame(pick(5) == 0 ? frame : mutator->spoilFrame(frame));
    }

    /// No spoilt field spells "NaN", so the client would have worked that out by itself.
    void expectOnlyNumbers() {
        const sim::Sight sight;
        EXPECT_FALSE(sight.find("NaN")) << sight.texts().join(" / ").left(500).toStdString();
        for (QList<QQuickItem*> items{&Root::Instance()}; !items.isEmpty();) {
            const QQuickItem* item = items.takeLast();
            const double sum =
                item->x() + item->y() + item->width() + item->height() + item->rotation() + item->scale();
            EXPECT_TRUE(qIsFinite(sum)) << item->metaObject()->className();
            items << item->childItems();
        }
    }

    void attack(const Route& route) {
        SCOPED_TRACE(route.screen.toStdString());
        startListening(GetParam());
        mutator.emplace(random, sandbox().baseUrl() + TRAP);
        drive(route.approach);
        // Half of the screens are already built from spoilt answers, and so may never appear.
        if (pick(2) == 0) {
            turnHostile();
            for (const QString& line : route.lastSteps.split(u'\n', Qt::SkipEmptyParts))
                drive(line.startsWith("tap ") || line.startsWith("wait ") || line.startsWith("drag ") ? "try " + line
                                                                                                      : line);
        } else {
            drive(route.lastSteps);
            turnHostile();
        }

        PopupManager& popups = PopupManager::getInstance();
        const QPointer<Popup> target = popups.topmost();
        for (int volley = 0; volley < VOLLEYS_A_SCREEN; ++volley) {
            // The screen that we came for takes its share before touches and pushes replace it.
            const bool late = volley >= VOLLEYS_A_SCREEN / 2;
            for (int i = 0; i < FRAMES_A_VOLLEY; ++i)
                throwSomething(late);
            driver().advance(pick(120));
            if (late && pick(2) == 0)
                pick(3) == 0 ? headForAHand() : touchSomething();
            if (pick(4) == 0)
                expectOnlyNumbers();
            if (pick(12) == 0)
                driver().draw();
            // Left alone, the popups that the frames open would hide it for most of the time.
            Popup* top = popups.topmost();
            if (top && top != target && !isTheOnlyWayOn(top) && pick(late ? 12 : 3) == 0)
                popups.close(top, false);
        }
        sandbox().setFrameFilter({});
        expectAlive();
        EXPECT_THAT(posted(TRAP), testing::IsEmpty());
        EXPECT_THAT(simulator().device().browsed, testing::Each(testing::Property(&QUrl::isLocalFile, false)));
    }
};

} // namespace

TEST_P(HostileServer, BreaksNoScreen) {
    // Some hands played to their end, so that every screen also hears what was meant for a table.
    startListening("table");
    drive("tap Piccadilly\ntap Join Table\ntap #sitButton\ntap CUSTOM BUY IN:");
    ASSERT_TRUE(driver().advanceUntil([this] { return traffic.contains("win"); }));

    for (const Route& route : someRoutes(SCREENS))
        attack(route);
    // A client that was lied to asks for things that the sandbox knows nothing of.
    std::ignore = sandbox().takeErrors();
}

INSTANTIATE_TEST_SUITE_P(Area, HostileServer, EVERY_AREA);
