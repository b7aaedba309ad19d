#include "app_services/options/game_options.h"
#include "scene/layout/panel.h"
#include "support/scene/fake_display.h"
#include "ui/controls/layout_helpers.h"
#include "ui_test.h"

namespace orbisk::test {
namespace {

using Align = UIMinMaxEdgePosition::MinMidMax;

TEST(LayoutHelpers, AlignsOnTheEdgesOfTheTargets)
{
    // Two targets spanning x from -100 to 50 and from 20 to 300.
    EXPECT_EQ(UIMinMaxEdgePosition::Align(Align::Mid, -100, 300), 100);
    EXPECT_EQ(UIMinMaxEdgePosition::Align(Align::Max, -100, 300), 300);
    EXPECT_EQ(UIMinMaxEdgePosition::Align(Align::Min, -100, 300), -100);
    EXPECT_THROW(UIMinMaxEdgePosition::Align(static_cast<Align>(2), 0, 1), std::logic_error);
    EXPECT_FLOAT_EQ(UIWorldAnchor::AlphaAt(25, 10, 20), 0.5F);
}

TEST_F(UiTest, OverlappingPanelsTakeTurnsOnTop)
{
    Load(R"(Item {
        Panel { id: a; objectName: "A"; depth: 3; width: 10; height: 10; UIZDepthSort { id: sa; panel: a; possibleCollisionElements: [sa, sb] } }
        Panel { id: b; objectName: "B"; depth: 3; width: 10; height: 10; UIZDepthSort { id: sb; panel: b; possibleCollisionElements: [sa, sb] } } })");
    auto& a = Find<Panel>("A");
    auto& b = Find<Panel>("B");
    Find<UIZDepthSort>("A").Sort();
    EXPECT_EQ(a.Depth(), 4);
    Find<UIZDepthSort>("B").Sort();
    EXPECT_EQ(b.Depth(), 4);
    EXPECT_EQ(a.Depth(), 3) << "the lower one swaps depths with the other";
}

TEST_F(UiTest, RenderQueueOrdersThePicturesWithinItsObject)
{
    Load(R"(Item {
        SceneObject { objectName: "Plain"; Sprite { objectName: "Hidden"; active: false }
                      RenderQueue { rendererQueue: 7; runOnUpdate: false; runOnEnable: true } }
        Sprite { objectName: "Alone"; Sprite { objectName: "Inner" }
                 RenderQueue { includeChildren: false } } })");
    EXPECT_EQ(Find<Sprite>("Hidden").z(), 7) << "inactive pictures are included";
    Step();
    EXPECT_EQ(Find<Sprite>("Alone").z(), 4000);
    EXPECT_EQ(Find<Sprite>("Inner").z(), 0);
}

TEST_F(UiTest, TheDrawnCursorChangesWhileTheButtonIsHeldAndGivesWayToTouch)
{
    auto& display = FakeDisplay::Install();
    GameOptions::CurrentOptionsData().SetTouch(false);
    Load(R"(SceneObject { objectName: "Ground"; width: 400; height: 400; hitArea: true
        TwoTextureMouseCursor { unPressedTexture: "cursor"; pressedTexture: "cursor_pressed" } })");
    ASSERT_TRUE(display.cursor);
    EXPECT_EQ(display.cursor->shape(), Qt::BitmapCursor);
    const qint64 open = display.cursor->pixmap().cacheKey();
    Press("Ground");
    RunFor(100ms);
    EXPECT_EQ(display.cursor->shape(), Qt::BitmapCursor);
    EXPECT_NE(display.cursor->pixmap().cacheKey(), open) << "the pressed picture while the button is held";
    Release();
    GameOptions::CurrentOptionsData().SetTouch(true);
    EXPECT_EQ(display.cursor->shape(), Qt::ArrowCursor) << "touch always has the system's cursor";
}

class CountingSprite : public AnimatedSprite {
public:
    int polishes = 0;

protected:
    void updatePolish() override
    {
        ++polishes;
        AnimatedSprite::updatePolish();
    }
};

TEST_F(UiTest, AnAnimatedSpriteIsDrawnAnewEveryFrame)
{
    auto& sprite = SceneObject::Create<CountingSprite>("Spinner", Load("SceneObject { width: 40; height: 40 }"));
    sprite.SetSpriteName("default_texture");
    sprite.setSize({20, 20});
    Step();
    Step();
    const int before = sprite.polishes;
    Step();
    Step();
    EXPECT_GE(sprite.polishes, before + 2);
}

} // namespace
} // namespace orbisk::test
