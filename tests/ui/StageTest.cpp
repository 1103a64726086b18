#include "services/RunState.h"
#include "support/EmptyStage.h"
#include "ui/art/Art.h"
#include "ui/art/AvatarTDW.h"
#include "ui/art/LoadingSprite.h"

#include <QPainter>
#include <QTemporaryDir>

using Stage = EmptyStage;

TEST_F(Stage, DrawsOnlyWhileSomethingMovesInSight) {
    EXPECT_EQ(driver().framesDrawnDuring(1000), 0);
    auto* spinner = new LoadingSprite(&stage());
    EXPECT_NEAR(driver().framesDrawnDuring(1000), 20, 1);

    drive("background");
    spinner->setX(50);
    EXPECT_EQ(driver().framesDrawnDuring(1000), 0);
    drive("foreground");
    EXPECT_GT(driver().framesDrawnDuring(200), 0);
    spinner->setVisible(false);
    EXPECT_EQ(driver().framesDrawnDuring(1000), 0);
}

/// A picture file that the test paints over while it is shown: only a picture decoded anew shows the new colour.
class Probe {
public:
    explicit Probe(QQuickItem& stage) : _stage(stage) {
        paint(Qt::red);
        Root::assets().enqueueFile(_folder.filePath("probe.png"));
        Root::assets().loadQueue(&stage, [](double) {});
    }

    void paint(const QColor& colour) const {
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(colour);
        picture.save(_folder.filePath("probe.png"));
    }
    void show() {
        _art = std::make_unique<Art>(&_stage);
        _art->setName("probe");
    }
    void hide() { _art.reset(); }
    [[nodiscard]] Art& art() const { return *_art; }
    [[nodiscard]] QColor drawn(sim::Driver& driver) const {
        return driver.shot().pixelColor(_art->mapToScene({10, 10}).toPoint());
    }

private:
    QQuickItem& _stage;
    const QTemporaryDir _folder;
    std::unique_ptr<Art> _art;
};

TEST_F(Stage, ArtKeepsOnlyItsTextureAndDecodesItsFileAgainAfterALostContext) {
    Probe probe(stage());
    probe.show();
    EXPECT_EQ(probe.drawn(driver()), Qt::red);
    probe.paint(Qt::blue);
    driver().loseGpuContext();
    EXPECT_EQ(probe.drawn(driver()), Qt::blue);
}

TEST_F(Stage, ATextureOutlivesItsLastUserOnlyByAMoment) {
    Probe probe(stage());
    probe.show();
    EXPECT_EQ(probe.drawn(driver()), Qt::red);
    probe.hide();
    probe.paint(Qt::blue);
    probe.show();
    EXPECT_EQ(probe.drawn(driver()), Qt::red);
    probe.hide();
    std::ignore = driver().shot();
    driver().advance(3000);
    probe.show();
    EXPECT_EQ(probe.drawn(driver()), Qt::blue);
}

TEST_F(Stage, AHiddenPictureGivesUpItsTexture) {
    // Hidden itself, or with the item it lies in.
    for (const bool withHolder : {false, true}) {
        // So that no earlier probe's texture is still at hand.
        std::ignore = driver().shot();
        driver().advance(3000);
        Probe probe(stage());
        QQuickItem holder(&stage());
        probe.show();
        probe.art().setParentItem(&holder);
        QQuickItem* hidden = withHolder ? &holder : &probe.art();
        EXPECT_EQ(probe.drawn(driver()), Qt::red);
        // Shown again at once, it finds its texture still there.
        hidden->setVisible(false);
        std::ignore = driver().shot();
        probe.paint(Qt::blue);
        hidden->setVisible(true);
        EXPECT_EQ(probe.drawn(driver()), Qt::red) << withHolder;
        // Hidden for longer, it decodes its file again.
        hidden->setVisible(false);
        std::ignore = driver().shot();
        driver().advance(3000);
        hidden->setVisible(true);
        EXPECT_EQ(probe.drawn(driver()), Qt::blue) << withHolder;
        probe.hide();
    }
}

TEST_F(Stage, ASymmetricPictureDrawsItsRightHalfAsTheLeftOnesMirrorImage) {
    // The left half of a picture that is blue at its outer edges and red between. It is large enough to be decoded
    // at the size it is drawn, and it covers a box a little narrower than itself.
    const QTemporaryDir folder;
    QImage half(300, 320, QImage::Format_RGB32);
    half.fill(Qt::red);
    QPainter(&half).fillRect(0, 0, 60, 320, Qt::blue);
    half.save(folder.filePath("half.png"));
    Root::assets().enqueueFile(folder.filePath("half.png"));
    Root::assets().loadQueue(&stage(), [](double) {});

    Art art(&stage());
    art.setName("half");
    art.setSymmetric(true);
    EXPECT_EQ(QSizeF(art.implicitWidth(), art.implicitHeight()), QSizeF(300, 160));
    art.setProperty("fill", Art::Cover);
    art.setSize({140, 80});
    // Drawn 150 points wide, 5 are cut off at each side; the blue is 15 points of it.
    const QImage shot = driver().shot();
    const std::pair<double, QColor> cases[] = {{3, Qt::blue}, {20, Qt::red},  {69, Qt::red},
                                               {71, Qt::red}, {120, Qt::red}, {137, Qt::blue}};
    for (const auto& [x, colour] : cases)
        EXPECT_EQ(shot.pixelColor(art.mapToScene({x, 40}).toPoint()), colour) << x;
}

TEST_F(Stage, ADisposedViewFallsSilentAtOnce) {
    int heard = 0;
    const QPointer view = stage().add<View>();
    View* inner = view->add<View>();
    inner->after(0, [&] { ++heard; });
    inner->everyMs(1, [&] { ++heard; });
    inner->post("mobile/get_guest_avatars.php", {}, [&](const HttpReply&) { ++heard; });
    inner->listen(&Root::Instance(), &Root::backPressed, [&] { ++heard; });

    view->dispose();
    emit Root::Instance().backPressed();
    driver().advance(100);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(view);
}

TEST_F(Stage, AShotHasTheDevicesPixels) {
    const std::pair<const char*, QSize> devices[] = {{"ios-phone", {1136, 640}},
                                                     {"android-phone", {1280, 720}},
                                                     {"small-phone", {480, 320}},
                                                     {"ios-tablet", {2048, 1536}},
                                                     {"desktop", {1136, 640}}};
    for (const auto& [device, pixels] : devices) {
        prepare({.device = device});
        launch();
        drive("wait For full features");
        EXPECT_EQ(driver().shot().size(), pixels) << device;
        EXPECT_EQ(sees("GUEST LOGIN"), !simulator().device().isAndroid()) << device;
    }
}

// The shared texture exists only with a GPU, which the tests do without, so this reads the size that Qt is given.
TEST_F(Stage, EachClientSizesTheSharedTextureByItsArtsScale) {
    const std::pair<const char*, std::pair<int, int>> devices[] = {{"ios-tablet", {1536, 1024}},
                                                                   {"ios-phone", {1024, 512}},
                                                                   {"small-phone", {1024, 512}},
                                                                   {"ios-tablet", {1536, 1024}}};
    for (const auto& [device, pixels] : devices) {
        prepare({.device = device});
        launch();
        EXPECT_EQ(std::pair(qEnvironmentVariableIntValue("QSG_ATLAS_WIDTH"),
                            qEnvironmentVariableIntValue("QSG_ATLAS_HEIGHT")),
                  pixels)
            << device;
    }
}

TEST_F(Stage, AvatarsShareOneAddressAndLoadOnlyFromTheWeb) {
    signIn();
    clearStage();
    const QString player = sandbox().createGuest("Other").id;
    forgetSent();
    AvatarTDW first(&stage());
    first.load(player);
    driver().settle();
    AvatarTDW second(&stage());
    second.load(player);
    driver().settle();
    EXPECT_TRUE(first.isLoaded() && second.isLoaded());
    EXPECT_THAT(sent("gUA"), testing::ElementsAre(QVariantMap{{"target_dbid", player}, {"size", "small"}}));

    const QString local = QCoreApplication::applicationDirPath() + "/assets/gfx/1x/preloader/cross.png";
    first.load(player, QUrl::fromLocalFile(local).toString());
    driver().settle();
    EXPECT_FALSE(first.isLoaded());
}

TEST_F(Stage, TheAppCountsAsShownOnlyOnceItsStageHasStarted) {
    simulator().launch();
    EXPECT_FALSE(RunState::Instance().activated);
    launch();
    EXPECT_TRUE(RunState::Instance().activated);
}

TEST_F(Stage, ALostGpuContextIsLoggedAndSoIsItsReturn) {
    const LogCapture log;
    launch(); // the first context, and the end of the client before, are neither
    QQuickWindow& window = simulator().window();
    emit window.sceneGraphInvalidated();
    emit window.sceneGraphInitialized();
    EXPECT_THAT(log.lines.filter("GPU context"), testing::ElementsAre("GPU context lost", "GPU context restored"));
}
