#include "Mutator.h"
#include "Rough.h"

#include <QJsonDocument>

namespace {

const QString TRAP = "trap.png";
constexpr int BLOWS_A_SCREEN = 60;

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
};

const char* const ENDPOINTS[] = {"payments_package-list-new.php", "message-detail.php",          "mobile/luckycode.php",
                                 "mobile/get_guest_avatars.php",  "mobile/validate_receipt.php", "images/*"};

struct HostileServer : Rough {
    /// Real frames by their kind or command, so that the rare ones are thrown as often as the common ones.
    QMap<QString, QStringList> traffic;

    void remember(const QString& frame) {
        const QJsonDocument json = QJsonDocument::fromJson(frame.toUtf8());
        traffic[json["data"][0].toString(json["t"].toString())] << frame;
    }

    void record(const QString& area) {
        startOver(area, [this](const QString& frame) {
            remember(frame);
            return QStringList{frame};
        });
        drive(routes(area).last());
    }

    void throwSomething(Mutator& mutator) {
        const QStringList& kind = *std::next(traffic.cbegin(), pick(traffic.size()));
        const QString& frame = kind[pick(kind.size())];
        sandbox().pushFrame(pick(5) == 0 ? frame : mutator.spoilFrame(frame));
    }
};

} // namespace

TEST_P(HostileServer, BreaksNoScreen) {
    record("table");
    record(GetParam());
    QMap<QString, QStringList> quiet = traffic;
    for (const QString data : RARE_MESSAGES)
        remember(R"({"t":"ext","type":"str","data":)" + data + u'}');
    QMap<QString, QStringList> loud = traffic;

    for (int round = 0; round < length; ++round) {
        for (const QString& route : routes(GetParam())) {
            startOver(GetParam());
            drive(route);
            SCOPED_TRACE(route.right(120).toStdString());

            // Live answers are spoilt, doubled and held back as well.
            Mutator mutator(random, sandbox().baseUrl() + TRAP);
            sandbox().setFrameFilter([&, held = QStringList()](const QString& frame) mutable -> QStringList {
                held.prepend(pick(2) == 0 ? mutator.spoilFrame(frame) : frame);
                if (pick(10) == 0)
                    held << frame;
                return pick(5) == 0 ? QStringList() : std::exchange(held, {});
            });
            sandbox().overrideWeb(ENDPOINTS[pick(std::size(ENDPOINTS))], 200, mutator.spoilText({}).toUtf8());

            for (int blow = 0; blow < BLOWS_A_SCREEN; ++blow) {
                // The screen that we came for takes its share before touches and pushes replace it.
                const bool late = blow >= BLOWS_A_SCREEN / 2;
                traffic = late ? loud : quiet;
                throwSomething(mutator);
                driver().advance(pick(120));
                if (late && pick(3) == 0)
                    touchSomething();
                if (pick(20) == 0)
                    driver().draw();
            }
            sandbox().setFrameFilter({});
            expectAlive();
            EXPECT_THAT(posted(TRAP), testing::IsEmpty());
            EXPECT_THAT(simulator().device().browsed, testing::Each(testing::Property(&QUrl::isLocalFile, false)));
        }
    }
    // A client that was lied to asks for things that the sandbox knows nothing of.
    std::ignore = sandbox().takeErrors();
}

INSTANTIATE_TEST_SUITE_P(Area, HostileServer, EVERY_AREA);
