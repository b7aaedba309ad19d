/*
 * Checks how the globe's view is described, limited, projected and moved. A state holds latitude,
 * longitude and zoom; the controller applies one to the camera, and each frame of input or
 * animation yields the next. The motion tests feed frames one by one, and since each frame starts
 * from the state and the pointers left by the last, the order of the calls is part of each test.
 */
#include "geo_game/globe/motion/continent_view.h"
#include "geo_game/globe/motion/globe_controller.h"
#include "support/runtime_test.h"

namespace orbisk::test {
namespace {

// Compares the plain numbers within 0.001 and does not wrap longitudes, so 0 and 360 count as
// different.
MATCHER_P3(IsAt, latitude, longitude, zoom, "")
{
    *result_listener << arg.Latitude() << ", " << arg.Longitude() << ", " << arg.ZoomLevel();
    return std::abs(arg.Latitude() - latitude) < 0.001 && std::abs(arg.Longitude() - longitude) < 0.001 &&
           std::abs(arg.ZoomLevel() - zoom) < 0.001;
}

TEST(GlobeStateTest, LongitudesWrapAndClampAlongTheirArc)
{
    // The tiny negative angle is the edge case: adding 360 to it rounds to exactly 360 in a float,
    // which must still come out as 0.
    for (const auto& [angle, wrapped] : {std::pair{360.f, 0.f}, {-10, 350}, {725, 5}, {-1e-6f, 0}})
        EXPECT_EQ(GlobeState::Clamp0360(angle), wrapped) << angle;
    // The arc from 300 to 60 runs through 0. An angle outside it goes to the nearer end: 100 is 40
    // away from 60 but 160 from 300. At 180 both ends are 120 away and the upper one wins.
    for (const auto& [angle, held] : {std::pair{30.f, 30.f}, {330, 330}, {100, 60}, {200, 300}, {180, 60}})
        EXPECT_EQ(GlobeState::ClampLongitude(angle, 300, 60), held) << angle;
    EXPECT_EQ(GlobeState::ClampLongitude(350, 10, 100), 10);
}

TEST(GlobeStateTest, LerpTakesTheShorterWayAndHoldsLatitudeAndZoom)
{
    // From 350 to 10 the short way is 20 degrees forward, so half of it ends at 360, which is 0.
    EXPECT_THAT(GlobeState::Lerp({0, 350, 10}, {40, 10, 20}, 0.5f), IsAt(20, 0, 15));
    // A factor above 1 is not cut: the step of -20 degrees is doubled, and 10 - 40 = -30 wraps to
    // 330. Latitude and zoom stop at 90 and 0.
    EXPECT_THAT(GlobeState::Lerp({0, 10, 10}, {120, 350, -5}, 2), IsAt(90, 330, 0));
}

TEST(GlobeStateTest, FromCarthesianHasEastTowardsMinusXAndALongitudeAtThePoles)
{
    EXPECT_THAT(GlobeState::FromCarthesian({-3, 0, 0}), IsAt(0, 90, 0));
    // Longitudes come out signed, from -180 to 180, and need Clamp0360 where the range from 0 to
    // 360 is wanted.
    EXPECT_THAT(GlobeState::FromCarthesian({1, 0, -1}), IsAt(0, -135, 0));
    EXPECT_THAT(GlobeState::FromCarthesian({0, 1, 1}), IsAt(45, 0, 0));
    // At a pole x and z are both zero and fix no longitude; the answer is 0.
    EXPECT_THAT(GlobeState::FromCarthesian({0, -2, 0}), IsAt(-90, 0, 0));
}

TEST(GlobeStateTest, LimitsApplyOnlyWhenSwitchedOnButAlwaysAnswer)
{
    EXPECT_THAT(GlobeStateLimit::Default.ApplyLimit({50, 200, 0.5f}), IsAt(50, 200, 1));
    EXPECT_THAT(GlobeStateLimit::Default.ApplyLimit({50, 200, 75}), IsAt(50, 200, 60));

    GlobeStateLimit limit{false, false, {10, 20, 2}, {30, 40, 8}};
    // With both switches off the state passes unchanged, although the range is still there for
    // IsInLimit to test.
    EXPECT_THAT(limit.ApplyLimit({50, 0, 9}), IsAt(50, 0, 9));
    EXPECT_FALSE(limit.IsInLimit({20, 30, 9}));
    EXPECT_FALSE(limit.IsInLimit({20, 50, 5}));
    EXPECT_TRUE(limit.IsInLimit({20, 30, 5}));
    limit.IsRotationLimited = true;
    // Rotation is now held: 50 drops to 30, and longitude 0 moves to the nearer end, 20. The zoom
    // of 9 stays, since its own switch is off.
    EXPECT_THAT(limit.ApplyLimit({50, 0, 9}), IsAt(30, 20, 9));
}

class GlobeMotionTest : public RuntimeTest {
protected:
    explicit GlobeMotionTest(GlobeInputMethod method = GlobeInputMethod::Mouse) : globe(method)
    {
        // These values give round results: at zoom 25 and speed 0.004 a drag of 100 pixels turns
        // the globe by 10 degrees. Inertia is off so that a release adds nothing unless a test
        // asks for it.
        globe.ApplyGlobeState({0, 100, 25});
        Input().RotationSpeed = 0.004f;
        Input().ZoomMoveFactor = 2;
        Input().RotationInertiaFactor = 0;
    }

    GlobeInputController& Input() { return *globe.CurrentInputController; }
    GlobeState Frame(const InputFrame& frame)
    {
        globe.Update(frame);
        return globe.CurrentGlobeState();
    }
    GlobeState Hold(glm::vec2 point, bool isOnWidget = false) { return Frame({0.1f, point, true, isOnWidget}); }

    GlobeController globe;
};

TEST_F(GlobeMotionTest, TheScreenShowsNorthUpAndEastToTheRight)
{
    globe.ApplyGlobeState({50, 30, 40});
    const auto pointOf = [&](float latitude, float longitude) {
        return globe.Projection().ToScreen(GlobeProjection::PlaceAt(latitude, longitude));
    };
    EXPECT_NEAR(pointOf(50, 30)->x, 640, 0.01);
    EXPECT_NEAR(pointOf(50, 30)->y, 360, 0.01);
    // The globe's radius is 360 pixels at zoom 40, so a place 30 degrees north of the middle
    // stands 360 x sin 30 = 180 pixels higher.
    EXPECT_NEAR(pointOf(80, 30)->y, 540, 0.01);
    EXPECT_GT(pointOf(50, 40)->x, 670);
    // This is the point opposite the one faced. It is hidden, so there is no screen point.
    EXPECT_FALSE(pointOf(-50, 210));
}

TEST_F(GlobeMotionTest, InPortraitTheWholeGlobeStandsHighAndAContinentInTheMiddle)
{
    const GlobeState world = ContinentView::Of(ContinentType::AllWorld).State;
    const GlobeState europe = ContinentView::Of(ContinentType::Europe).State;
    struct Row {
        glm::vec2 screen;
        GlobeState state;
        float middleY;
    };
    // Screen points run upwards: the menus take the lower part of a portrait screen.
    for (const auto& [screen, state, middleY] : {Row{{720, 1280}, world, 780}, Row{{720, 1280}, europe, 640},
                                                 Row{{720, 1280}, {28, 22, 36}, 710}, Row{{1280, 720}, world, 360}}) {
        globe.SetScreenSize(screen);
        globe.ApplyGlobeState(state);
        const GlobeProjection projection = globe.Projection();
        const std::optional<glm::vec2> facing = projection.ToScreen(projection.FacingPlace());
        ASSERT_TRUE(facing);
        EXPECT_NEAR(facing->x, screen.x / 2, 0.01) << screen.y << " " << state.ZoomLevel();
        EXPECT_NEAR(facing->y, middleY, 0.01) << screen.y << " " << state.ZoomLevel();
        // What is pressed is what is drawn there.
        const std::optional<glm::vec3> pressed = projection.ToPlace(*facing + glm::vec2(30, 50));
        ASSERT_TRUE(pressed);
        EXPECT_NEAR(glm::distance(*projection.ToScreen(*pressed), *facing + glm::vec2(30, 50)), 0, 0.01);
    }
    globe.SetScreenSize({720, 1280});
    globe.ApplyGlobeState(world);
    const float top =
        globe.Projection().ToScreen(globe.Projection().FacingPlace())->y + globe.Projection().RadiusInPixels();
    EXPECT_LT(1280 - top, 1280 / 6.f) << "the room above the whole globe";
}

TEST_F(GlobeMotionTest, AFlightShowsBothEndsAndIgnoresInput)
{
    int finished = 0;
    globe.Animation.OnAnimationFinished.Add(this, [&] { ++finished; });
    globe.Animation.PlayChangeStateAnimation({40, 140, 5}, 1);
    // The first frame shows the start and uses up no time, whatever its length.
    EXPECT_THAT(Frame({0.25f}), IsAt(0, 100, 25));
    // A quarter of the flight is done: 40 x 0.25 = 10 degrees each way, and the zoom is 25 - 20 x
    // 0.25 = 20. The wheel steps are ignored.
    EXPECT_THAT(Frame({.FrameTime = 0.25f, .WheelSteps = 3}), IsAt(10, 110, 20));

    // Starting a flight ends the one under way, and its listeners are told at once. With a
    // duration of 0 the next frame shows the end.
    globe.Animation.PlayZoomOutAnimation(30, 0);
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(Frame({}), IsAt(10, 110, 30));
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(globe.Animation.IsPlaying());

    globe.DefaultGlobeState = {5, 6, 70};
    globe.ResetGlobeState(0);
    // The reset is a flight too, so the camera does not move before the next frame. That frame
    // holds the default zoom of 70 to 60.
    EXPECT_EQ(globe.MapCamera.OrthographicSize, 30);
    EXPECT_THAT(Frame({}), IsAt(5, 6, 60));
}

TEST_F(GlobeMotionTest, ADragBeginsOffTheWidgetsAndGoesOnOverThem)
{
    Hold({100, 100}, true);
    EXPECT_THAT(Hold({150, 100}, true), IsAt(0, 100, 25));
    // The drag starts at the first held frame off the widgets, so this frame sets the starting
    // point and turns nothing. The next one counts from (200, 100), even over a widget.
    EXPECT_THAT(Hold({200, 100}), IsAt(0, 100, 25));
    EXPECT_THAT(Hold({300, 150}, true), IsAt(-5, 90, 25));

    Input().SetControllerEnabledState(false, true);
    EXPECT_THAT(Hold({400, 150}), IsAt(-5, 90, 25));
}

TEST_F(GlobeMotionTest, AFlingFadesAndALaterTapDoesNotRepeatIt)
{
    Input().RotationInertiaFactor = 10;
    Input().RotationInertiaDurationSeconds = 1;
    Frame({1});
    Hold({200, 100});
    EXPECT_THAT(Hold({100, 100}), IsAt(0, 110, 25));
    // The release carries the turn on by 7.408 degrees. The next frame completes the one second of
    // inertia and adds nothing.
    EXPECT_THAT(Frame({0.1f}), IsAt(0, 117.408, 25));
    EXPECT_THAT(Frame({0.9f}), IsAt(0, 117.408, 25));

    // Pressing and releasing on the spot must not bring back the speed of the earlier fling.
    Hold({100, 100});
    EXPECT_THAT(Frame({0.1f}), IsAt(0, 117.408, 25));
}

TEST_F(GlobeMotionTest, TheWheelZoomsTowardsThePointerOnlyWithinTheLimit)
{
    Input().ZoomSpeed = 1;
    EXPECT_THAT(Frame({.PointerPosition = {1280, 540}, .IsMouseOnUI = true, .WheelSteps = 1}), IsAt(0, 100, 25));
    // The pointer is a whole half-width right and half a half-height up. The zoom changes by 5,
    // and with a move factor of 2 the globe turns 5 x 2 x 1 = 10 and 5 x 2 x 0.5 = 5 degrees.
    EXPECT_THAT(Frame({.PointerPosition = {1280, 540}, .WheelSteps = 1}), IsAt(5, 110, 20));
    // Nine steps would go past the limit: the zoom stops at 1 and the globe does not turn.
    EXPECT_THAT(Frame({.PointerPosition = {1280, 540}, .WheelSteps = 9}), IsAt(5, 110, 1));
}

class GlobeTouchTest : public GlobeMotionTest {
protected:
    GlobeTouchTest() : GlobeMotionTest(GlobeInputMethod::Touch) {}
    GlobeState Touch(std::vector<GlobeTouch> touches) { return Frame({.FrameTime = 0.1f, .Touches = touches}); }
};

TEST_F(GlobeTouchTest, ChangingFingersNeverMakesTheGlobeJump)
{
    Input().IsZoomEnabled = false;
    Touch({{7, {100, 100}}});
    EXPECT_THAT(Touch({{7, {200, 100}}}), IsAt(0, 90, 25));
    // A second finger joins and is listed first. Fingers are told apart by their number, not their
    // place in the list, so nothing turns.
    EXPECT_THAT(Touch({{3, {600, 100}}, {7, {200, 100}}}), IsAt(0, 90, 25));
    // One finger rests and the other moves 200 pixels, so their middle moves 100 and the globe
    // turns 10 degrees.
    EXPECT_THAT(Touch({{7, {200, 100}}, {3, {800, 100}}}), IsAt(0, 80, 25));

    // The finger that stays is in the second slot, and has to be put down again.
    Touch({{3, {800, 100}}});
    EXPECT_THAT(Touch({{3, {500, 300}}}), IsAt(0, 80, 25));
}

TEST_F(GlobeTouchTest, APinchZoomsExceptInsideTheDeadZone)
{
    Input().ZoomSpeed = 0.002f;
    const auto pinch = [&](float half) { return Touch({{1, {640 - half, 360}}, {2, {640 + half, 360}}}); };
    EXPECT_THAT(pinch(50), IsAt(0, 100, 25));
    // The fingers go from 100 to 200 pixels apart: 25 - 0.002 x 25 x 100 = 20.
    EXPECT_THAT(pinch(100), IsAt(0, 100, 20));
    // Ten pixels apart is inside the dead zone. The zoom stays, and the last distance of 200 is
    // remembered.
    EXPECT_THAT(pinch(5), IsAt(0, 100, 20));
    // Measured against 200, not 10: 20 + 0.002 x 20 x 100 = 24.
    EXPECT_THAT(pinch(50), IsAt(0, 100, 24));
    EXPECT_NE(globe.TouchInputController.ZoomSpeed, Input().ZoomSpeed);
}

} // namespace
} // namespace orbisk::test
