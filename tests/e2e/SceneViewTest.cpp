// The scene renderer in a real Qt Quick window: what it draws from the atlas, and how mouse
// and touch input reach the display tree in stage coordinates.
#include "app/Atlas.h"
#include "app/SceneView.h"
#include "scene/AtlasSizes.h"

#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tarvel {
namespace {

// Each test gets a fresh stage with one card at (20, 30) in a 400 x 400 window. The window owns
// both items through their parents, so the raw pointers are not deleted here.
class SceneViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(atlas.load(QStringLiteral(":/assets/atlas.png"), QStringLiteral(":/assets/atlas.json")));
        window = std::make_unique<QQuickWindow>();
        window->setColor(Qt::black);
        window->resize(400, 400);
        // The stage is shown magnified twice, as at zoom 2.
        stageItem = new QQuickItem(window->contentItem());
        stageItem->setSize(QSizeF(200, 200));
        stageItem->setScale(2);
        // Items scale about their centre by default, which would put the stage's corner at (-100,
        // -100). From the top left, a window point is simply twice the stage point.
        stageItem->setTransformOrigin(QQuickItem::TopLeft);
        view = new SceneView(stageItem);
        view->setSize(QSizeF(200, 200));
        view->setAtlas(&atlas);
        card.setTexture(QStringLiteral("harten2"));
        card.setPosition(20, 30);
        stage.addChild(&card);
        view->setRoot(&stage);
        window->show();
        // Grabs and input need a window that is on show. A failed assertion in the set-up makes
        // gtest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // The wait runs the event loop, so that the requested repaint can happen before the grab.
    // Tests index the image by window coordinates, which match its pixels only at a device pixel
    // ratio of 1.
    QImage grab()
    {
        view->update();
        QTest::qWait(50);
        return window->grabWindow();
    }

    Atlas atlas;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem* stageItem = nullptr;
    SceneView* view = nullptr;
    scene::Node stage;
    scene::Node card;
};

bool isLight(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200;
}

TEST_F(SceneViewTest, DrawsAPictureFromTheAtlasAtItsStagePlaceMagnified)
{
    const QImage image = grab();
    // The middle of the two of hearts lies between its pips: white card stock.
    const QPoint inside((20 + 10) * 2, (30 + scene::CARD_SIZE.height / 2) * 2);
    EXPECT_TRUE(isLight(image.pixel(inside)));
    // This is stage point (5, 5), left of and above the card, where the window's own colour must
    // show.
    EXPECT_EQ(image.pixel(QPoint(10, 10)), qRgb(0, 0, 0));
}

TEST_F(SceneViewTest, AMovedNodeShowsAtItsNewPlaceAndAHiddenOneNotAtAll)
{
    card.setPosition(100, 30);
    QImage image = grab();
    // Both probes lie 10 right of and 50 below the card's corner, first for its old place and then
    // for its new one.
    EXPECT_EQ(image.pixel(QPoint(30 * 2, 80 * 2)), qRgb(0, 0, 0));
    EXPECT_TRUE(isLight(image.pixel(QPoint(110 * 2, 80 * 2))));
    card.visible = false;
    image = grab();
    EXPECT_EQ(image.pixel(QPoint(110 * 2, 80 * 2)), qRgb(0, 0, 0));
}

TEST_F(SceneViewTest, ANodeAddedToAShownTreeShowsAtItsStagePlaceMagnified)
{
    // These tests run on the software renderer, which reads a picture's texture and its place
    // in the window the moment the picture joins a tree already shown.
    grab();
    scene::Node second;
    second.setTexture(QStringLiteral("harten2"));
    second.setPosition(120, 20);
    stage.addChild(&second);
    const QImage image = grab();
    EXPECT_TRUE(isLight(image.pixel(QPoint((120 + 10) * 2, (20 + scene::CARD_SIZE.height / 2) * 2))));
    // Not drawn at its stage place unmagnified as well, above the first card.
    EXPECT_EQ(image.pixel(QPoint(120 + 10, 20 + 10)), qRgb(0, 0, 0));
    second.removeFromParent();
}

TEST_F(SceneViewTest, TheControlsStillGetAtlasPicturesOnceTheAtlasIsATexture)
{
    grab(); // the atlas is on the graphics card, its decoded picture let go
    const QImage picture = atlas.picture(QStringLiteral("harten2"));
    ASSERT_EQ(picture.size(), atlas.frame(QStringLiteral("harten2")).size().toSize());
    EXPECT_TRUE(isLight(picture.pixel(10, picture.height() / 2)));
    EXPECT_TRUE(atlas.picture(QStringLiteral("no such picture")).isNull());
}

TEST_F(SceneViewTest, TouchPhasesReachTheTouchedNodeInStageCoordinates)
{
    std::vector<scene::TouchEvent> events;
    // The card is put 10 left of and above the finger, so the move to (100, 150) leaves its corner
    // at (90, 140).
    card.onTouch = [&](const scene::TouchEvent& e) {
        events.push_back(e);
        if (e.phase == scene::TouchPhase::Moved)
            card.setPosition(e.stage.x - 10, e.stage.y - 10);
    };
    auto device = std::unique_ptr<QPointingDevice>(QTest::createTouchDevice());
    // The temporary sequence sends its event when it is destroyed at the end of the statement, so
    // each line is one separate event for finger 0.
    QTest::touchEvent(window.get(), device.get()).press(0, QPoint(60, 100));
    QTest::touchEvent(window.get(), device.get()).move(0, QPoint(200, 300));
    QTest::touchEvent(window.get(), device.get()).release(0, QPoint(200, 300));
    // Exactly three: a phase delivered twice fails here, and a missing one stops the test before
    // the indexing below.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].phase, scene::TouchPhase::Began);
    EXPECT_EQ(events[0].stage, (scene::Point{30, 50}));
    EXPECT_EQ(events[0].target, &card);
    EXPECT_EQ(events[1].phase, scene::TouchPhase::Moved);
    EXPECT_EQ(events[1].stage, (scene::Point{100, 150}));
    EXPECT_EQ(events[2].phase, scene::TouchPhase::Ended);
    // The dragged card follows the finger: its left margin, halfway down, is at (100, 192).
    EXPECT_TRUE(isLight(grab().pixel(QPoint(100 * 2, 192 * 2))));
}

TEST_F(SceneViewTest, MouseDragsReachTheTouchedNode)
{
    std::vector<scene::TouchPhase> phases;
    card.onTouch = [&](const scene::TouchEvent& e) { phases.push_back(e.phase); };
    QTest::mousePress(window.get(), Qt::LeftButton, {}, QPoint(60, 100));
    QTest::mouseMove(window.get(), QPoint(120, 160));
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, QPoint(120, 160));
    // Unlike the touch test this allows extra moves, so the end is looked for at the back and not
    // at index 2.
    ASSERT_GE(phases.size(), 3u);
    EXPECT_EQ(phases.front(), scene::TouchPhase::Began);
    EXPECT_EQ(phases[1], scene::TouchPhase::Moved);
    EXPECT_EQ(phases.back(), scene::TouchPhase::Ended);
}

TEST_F(SceneViewTest, APressOnNothingTouchableIsLeftToWhatLiesBelow)
{
    bool touched = false;
    card.onTouch = [&](const scene::TouchEvent&) { touched = true; };
    card.touchable = false;
    QTest::mousePress(window.get(), Qt::LeftButton, {}, QPoint(60, 100));
    QTest::mouseRelease(window.get(), Qt::LeftButton, {}, QPoint(60, 100));
    // The press is at stage point (30, 50), where the other tests do reach the card, so only the
    // touchable flag keeps the handler quiet.
    EXPECT_FALSE(touched);
    EXPECT_EQ(view->root(), &stage);
}

} // namespace
} // namespace tarvel
