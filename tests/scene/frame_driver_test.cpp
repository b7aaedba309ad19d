/*
 * Lets a FrameDriver run the main loop inside Qt's event loop and watches what follows: whether
 * frames without change get drawn, and whether posted work needs a frame at all.
 */
#include "scene/layout/edge_anchors.h"
#include "scene/stage/frame_driver.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

class FrameDriverTest : public SceneTest {
protected:
    /// Lets Qt's own event loop run the frames, and counts how many of them it draws.
    static int DrawnDuring(std::uint64_t frames)
    {
        int drawn = 0;
        const QObject listener;
        QObject::connect(&Scene::Instance().Window(), &QQuickWindow::afterAnimating, &listener, [&] { ++drawn; });
        const FrameDriver driver;
        // The bound counts main loop frames and not drawn ones, so the loop ends even if nothing
        // is drawn.
        for (const auto end = MainLoop::Instance().FrameCount() + frames; MainLoop::Instance().FrameCount() < end;)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return drawn;
    }
};

TEST_F(FrameDriverTest, AStillScreenDrawsNothing)
{
    Resize(1001, 613);
    SceneObject& top = Load(R"(Panel { objectName: "bar"; Label { text: "Still" } }
                               Panel { objectName: "hidden"; alpha: 0; BusyIndicator {} })");
    Find("bar").Anchors().Fill(top);
    // These ten frames absorb the drawing that loading and anchoring still cause, and their count
    // is dropped.
    DrawnDuring(10);
    EXPECT_EQ(DrawnDuring(10), 0);

    Find("bar").Anchors().Set(Edge::Left, {&top, 0.5F});
    EXPECT_GT(DrawnDuring(10), 0);
}

TEST_F(FrameDriverTest, PostedWorkDoesNotWaitForAFrame)
{
    const FrameDriver driver;
    bool hasRun = false;
    // Joining here means that Post has returned before the events are sent.
    std::jthread([&] { MainLoop::Instance().Post({this, [&] { hasRun = true; }}); }).join();
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(hasRun);
}

} // namespace
} // namespace orbisk::test
