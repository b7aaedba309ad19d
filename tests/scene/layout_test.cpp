/*
 * Loads small QML scenes and checks where their objects end up: how the root scales with the
 * window, and how positions, edge anchors, clipping and camera lookup work out. Apart from the
 * first test, the numbers rest on a root of 1280 by 720 units, which Rotate turns into 720 by
 * 1280. World coordinates start at the bottom left and count upwards, while the QML text counts
 * down from the top left. Anchors set from C++ get a Step before their results are read.
 */
#include "scene/data_only/ui_camera.h"
#include "scene/layout/coordinates.h"
#include "scene/layout/edge_anchors.h"
#include "scene/stage/display_device.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

using LayoutTest = SceneTest;

// The width follows from the window's shape: 900 * 720 / 450 = 1440, and once turned, 450 * 1280 /
// 900 = 640.
TEST_F(LayoutTest, TheRootScalesToTheReferenceHeightOfItsOrientation)
{
    SceneObject& top = Load("property bool tall: Viewport.portrait");
    Resize(900, 450);
    EXPECT_EQ(top.size(), QSizeF(1440, 720));
    EXPECT_EQ(DisplayDevice::Instance().Orientation(), ScreenOrientation::LandscapeLeft);

    Rotate();
    EXPECT_EQ(top.size(), QSizeF(640, 1280));
    EXPECT_TRUE(top.property("tall").toBool());
    EXPECT_EQ(DisplayDevice::Instance().Orientation(), ScreenOrientation::Portrait);

    Scene::Instance().Root().SetReferenceHeight(720);
    EXPECT_EQ(top.size(), QSizeF(360, 720));
}

TEST_F(LayoutTest, PositionsCountUpwardsAndSurviveANewParent)
{
    Load(R"(SceneObject { objectName: "left"; x: 100; y: 100; width: 200; height: 200
                          SceneObject { objectName: "box"; x: 100; y: 150; width: 20; height: 10 } }
            SceneObject { objectName: "right"; x: 600; width: 100; height: 100; scale: 2 })");
    SceneObject& box = Find("box");
    // Positions are those of centres. The box's centre is at (110, 155) inside "left", whose own
    // is at (100, 100), so with y turned round the offset is (10, -55). In the world that makes
    // 100 + 110 and 720 - 255.
    EXPECT_EQ(box.LocalPosition(), QVector3D(10, -55, 0));
    EXPECT_EQ(box.WorldPosition(), QVector3D(210, 465, 0));

    box.SetParent(Find("right"), Keep::WorldPosition);
    EXPECT_EQ(box.WorldPosition(), QVector3D(210, 465, 0));
    box.SetLocalPosition({0, 10, 0});
    // Without Keep::WorldPosition the local position is carried over, so the box's centre lies 10
    // above that of "left", at (200, 530).
    box.SetParent(Find("left"));
    box.SetLocalScale({2, 3, 1});
    EXPECT_EQ(WorldBounds(box), QRectF(180, 515, 40, 30));
}

TEST_F(LayoutTest, EdgesFollowTargetsInOtherPanelsWithinOneFrame)
{
    SceneObject& top = Load(R"(Item { x: 30; y: 50; Panel { objectName: "page"; width: 10; height: 10 } }
        Panel { objectName: "bar"; anchors.fill: parent; Item { objectName: "edge"; anchors.top: parent.bottom } })");
    SceneObject& page = Find("page");
    page.Anchors().Fill(top);
    // The page hangs on an item inside the bar, which is written later and gets its own anchor
    // later still. One frame must settle both: 720 - 84 = 636 for the bar, then 636 - 6 = 630 for
    // the page.
    page.Anchors().Set(Edge::Top, {&Find<QQuickItem>("edge"), 0, -6});
    Find("bar").Anchors().Set(Edge::Bottom, {&top, 1, -84});
    Step();
    EXPECT_EQ(WorldBounds(Find("bar")), QRectF(0, 636, 1280, 84));
    EXPECT_EQ(WorldBounds(page), QRectF(0, 0, 1280, 630));

    Rotate();
    EXPECT_EQ(WorldBounds(Find("bar")), QRectF(0, 1196, 720, 84));
    EXPECT_EQ(WorldBounds(page), QRectF(0, 0, 720, 1190));
}

TEST_F(LayoutTest, OneEdgeKeepsTheSizeAndTheRuleSaysWhenItFollows)
{
    SceneObject& top = Load(R"(SceneObject { objectName: "box"; anchors.left: parent.left; width: 100; height: 40 })");
    SceneObject& box = Find("box");
    box.Anchors().Rule = AnchorRule::OnEnable;
    box.Anchors().Set(Edge::Right, {&top, 0.5F, -10});
    Step();
    Rotate();
    // Still the landscape place, 1280 * 0.5 - 10 - 100, because this rule waits for the next
    // enabling. After that it is 720 * 0.5 - 10 - 100 = 250.
    EXPECT_EQ(box.x(), 530);
    box.SetActive(false);
    box.SetActive(true);
    EXPECT_EQ(box.x(), 250);
    EXPECT_EQ(box.width(), 100);
}

TEST_F(LayoutTest, APanelKnowsWhatItClipsAway)
{
    Load(R"(Panel { objectName: "list"; width: 100; height: 100; clip: true
                    Item { objectName: "half"; y: 90; width: 20; height: 20 }
                    Item { objectName: "out"; y: 101; width: 20; height: 20 } })");
    EXPECT_TRUE(Find<Panel>("list").IsInView(Find<QQuickItem>("half")));
    EXPECT_FALSE(Find<Panel>("list").IsInView(Find<QQuickItem>("out")));
}

TEST_F(LayoutTest, ACameraOfTheSceneServesItsLayersBeforeTheRoots)
{
    Load(R"(objectName: "world"; UiCamera { layerMask: 1 << 17; eventType: UiCamera.World3D })");
    EXPECT_EQ(UiCamera::FindForLayer(17), &Find<UiCamera>("world"));
    EXPECT_EQ(&UiCamera::FindForLayer(5)->Object(), &Scene::Instance().Root());
}

} // namespace
} // namespace orbisk::test
