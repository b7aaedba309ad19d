/*
 * Checks tweens, tween players and sequences on a clock that the tests step by hand. Each test
 * loads or creates a small scene, advances time by exact amounts and compares the value reached
 * with the one worked out from duration and delay. Step advances in one go and RunFor in several
 * steps, which matters where time left over from one part must flow into the next.
 */
#include "scene/layout/coordinates.h"
#include "scene/tweens/sequence.h"
#include "scene/tweens/tween_player.h"
#include "scene/tweens/tweens.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

using TweenTest = SceneTest;
constexpr double CLOSE = 1e-4;

TEST_F(TweenTest, PlaysAfterItsDelayWhileTheGameIsPausedAndTurnsBackFromWhereItIs)
{
    Load(R"(Panel { objectName: "box"; AlphaTween { duration: 1; delay: 0.5; easing.type: Easing.Linear } })");
    // Stops scaled time; the tween is expected to run on regardless.
    MainLoop::Instance().SetTimeScale(0);
    auto& tween = Find<Tween>();
    int finishes = 0;
    // Adds 1 if the tween is already disabled when it reports its end and 100 if not, so a final 1
    // means one finish, raised after disabling.
    tween.OnFinished.Add(this, [&] { finishes += tween.IsEnabled() ? 100 : 1; });
    EXPECT_FALSE(tween.IsEnabled());

    tween.PlayForward();
    EXPECT_EQ(Find("box").opacity(), 0);
    RunFor(1100ms);
    // 1.1 s less the delay of 0.5 s leaves 0.6 s of a linear second.
    EXPECT_NEAR(Find("box").opacity(), 0.6, CLOSE);

    tween.PlayReverse();
    // The way back starts at 0.6 with no new delay: after 0.58 s there is 0.02 left, and the next
    // 20 ms end it.
    RunFor(580ms);
    EXPECT_TRUE(tween.IsEnabled());
    Step(20ms);
    EXPECT_EQ(Find("box").opacity(), 0);
    EXPECT_EQ(finishes, 1);

    tween.ResetToBeginning();
    // The last play was in reverse, so the beginning is the far end, factor 1.
    EXPECT_EQ(tween.Factor(), 1);
}

TEST_F(TweenTest, LoopsBouncesAndRestsWhileInactive)
{
    Load(
        R"(component Turn: NumberTween { property: "x"; to: 100; duration: 1; easing.type: Easing.Linear; enabled: true }
            SceneObject { objectName: "loop"; Turn { style: Tween.Loop } }
            SceneObject { objectName: "bounce"; Turn { style: Tween.PingPong } })");
    // After 1.3 turns the loop has started again and stands at 30, while the bounce is on its way
    // back at 100 - 30 = 70.
    RunFor(1300ms);
    EXPECT_NEAR(Find("loop").x(), 30, 0.01);
    EXPECT_NEAR(Find("bounce").x(), 70, 0.01);

    Find("loop").SetActive(false);
    RunFor(500ms);
    EXPECT_NEAR(Find("loop").x(), 30, 0.01);
    // At 1.8 s in all the bounce has come down to 20; the inactive loop has kept its 30.
    EXPECT_NEAR(Find("bounce").x(), 20, 0.01);
}

TEST_F(TweenTest, APlayerMovesItsOwnGroupOnly)
{
    Load(R"(SceneObject { objectName: "box"; anchors.fill: parent
                TweenPlayer { group: 2; direction: Tween.Reverse }
                SlideTween { group: 2; from: "0,-40" }
                ColorTween { group: 2; target: face; from: "black"; to: "red" }
                ScaleTween { group: 1; from: 3; to: 4 }
                Rectangle { id: face; objectName: "face" }
            })");
    auto& player = Find<TweenPlayer>();
    EXPECT_EQ(player.direction, Tween::Direction::Reverse);
    player.Sample(0);
    // Sample(0) applies the from values at once, here 40 units up. The scale tween of group 1
    // would have tripled the size had it been touched.
    EXPECT_EQ(WorldBounds(Find("box")), QRectF(0, -40, 1280, 720));

    // Play(true) runs towards the to values, even with the direction set to Reverse.
    player.Play(true);
    EXPECT_TRUE(player.IsPlaying());
    RunFor(200ms);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(WorldBounds(Find("box")), QRectF(0, 0, 1280, 720));
    EXPECT_EQ(Find<QQuickItem>("face").property("color").value<QColor>().name(), "#ff0000");
}

TEST_F(TweenTest, APositionTweenFromCodeCanBeRetargeted)
{
    SceneObject& box = SceneObject::Create("box", Load(""));
    auto& tween = BeginTween<PositionTween>(box, {}, {100, 0, 0}, 1);
    RunFor(500ms);
    // More than half the way at half the time, so the default easing is not linear.
    EXPECT_GT(box.LocalPosition().x(), 50);
    // Changed in mid-play: the tween must read its target anew to end exactly there.
    tween.to = {0, -80, 0};
    RunFor(500ms);
    EXPECT_EQ(box.LocalPosition(), QVector3D(0, -80, 0));
}

TEST_F(TweenTest, ASequenceCarriesLeftOverTimeIntoItsNextStep)
{
    SceneObject& box = Load("scale: 2");
    int calls = 0;
    Sequence sequence =
        Sequence(this).Wait(1s).Call([&] { ++calls; }).Animate(box, "scale", 4, 1s, QEasingCurve::Linear).Call([&] {
            calls += 10;
        });
    // A single step: 1 s goes to the wait and the other 0.5 s to the animation, from 2 half way to
    // 4. Dropping the remainder would leave the scale at 2.
    Step(1500ms);
    EXPECT_NEAR(box.scale(), 3, CLOSE);

    sequence.Pause();
    Step(5s);
    sequence.Play();
    MainLoop::Instance().SetTimeScale(0);
    Step(5s);
    // Neither the pause nor a time scale of 0 let the sequence move on; unlike the tween above, it
    // follows the scaled clock.
    EXPECT_EQ(calls, 1);

    MainLoop::Instance().SetTimeScale(1);
    Step(500ms);
    EXPECT_EQ(box.scale(), 4);
    EXPECT_EQ(calls, 11);
    EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(TweenTest, SequencesStopWhereTheyAreWhenKilledOrOrphaned)
{
    SceneObject& owner = Load("");
    float looping = 0;
    float orphaned = 0;
    // The sequences run on after these temporary objects are gone.
    Sequence(this)
        .Animate(
            0, 10, 1s, [&](float value) { looping = value; }, QEasingCurve::Linear)
        .Loop();
    Sequence(&owner).Animate(
        0, 10, 10s, [&](float value) { orphaned = value; }, QEasingCurve::Linear);
    Sequence(this).Wait(2s).Call([] { FAIL() << "a killed sequence finished"; });

    RunFor(1200ms);
    owner.DestroyNow();
    RunFor(200ms);
    // At 1.4 s the loop is 0.4 s into its second round, hence 4. The owner died at 1.2 s, which
    // leaves its slower sequence at 1.2. The 2 s still to come would finish the waiting one if it
    // had survived.
    Sequence::KillAll();
    RunFor(2s);
    EXPECT_NEAR(looping, 4, CLOSE);
    EXPECT_NEAR(orphaned, 1.2, CLOSE);
}

TEST_F(TweenTest, QmlAnimationsFollowTheSteppedClock)
{
    SceneObject& box = Load("NumberAnimation on rotation { from: 0; to: 100; duration: 100000 }");
    RunFor(50s, 1s);
    // Fifty stepped seconds of a hundred; one step of 1 s is worth one degree, which is the
    // tolerance.
    EXPECT_NEAR(box.rotation(), 50, 1);
}

} // namespace
} // namespace orbisk::test
