/*
 * Drives the busy ring with simulated time in 10 ms steps; half-full samples at 250 and 750 ms
 * tell its two directions apart by the reversed flag.
 */
#include "hub/accounts/sign_in/view_elements.h"
#include "scene/widgets/graphic.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

TEST_F(SceneTest, TheBusyRingEmptiesAndFillsOneWayThenTheOther)
{
    Load(R"(SignInBusy { objectName: "Ring" })");
    auto& ring = Find<Graphic>("Ring");
    Step();
    RunFor(250ms, 10ms);
    EXPECT_NEAR(ring.FillAmount(), 0.5F, 0.05F);
    EXPECT_FALSE(ring.IsFillReversed());
    RunFor(500ms, 10ms);
    EXPECT_NEAR(ring.FillAmount(), 0.5F, 0.05F);
    EXPECT_TRUE(ring.IsFillReversed());
    RunFor(500ms, 10ms);
    EXPECT_FALSE(ring.IsFillReversed());

    auto& element = *ring.FindComponent<ProcessingElement>();
    element.Pause();
    const float paused = ring.FillAmount();
    // Unpaused, 300 ms would move the fill visibly, so exact equality shows the pause holds.
    RunFor(300ms, 10ms);
    EXPECT_EQ(ring.FillAmount(), paused);
}

} // namespace
} // namespace orbisk::test
