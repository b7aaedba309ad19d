// What the frame loop costs while nothing moves, on a screen that is fuller than any of ours.

#include "bench/support/figures.h"
#include "bench/support/still_screen.h"
#include "platform/runtime/runtime.h"
#include "scene/layout/edge_anchors.h"
#include "scene/objects/templates.h"
#include "scene/stage/frame_driver.h"
#include "scene/stage/scene.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickWindow>

using namespace orbisk;

namespace {

// Makes 40 pages of 10 rows, 400 rows in all. Pages 0, 4 and so on up to 36 stay active, so 10
// pages lie over each other and 30 are present but inactive.
void FillScene()
{
    UiRoot& root = Scene::Instance().Root();
    for (int page = 0; page < 40; ++page) {
        auto& panel = SceneObject::Create<Panel>("Page", root);
        panel.Anchors().Fill(root);
        for (int row = 0; row < 10; ++row)
            Instantiate("ListRow", panel);
        panel.SetActive(page % 4 == 0);
    }
}

void RunEventLoop(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    constexpr auto MEASURED = 4s;
    // Qt reads the platform when the application object is constructed, so these variables must be
    // set before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QGuiApplication qt(argc, argv);
    const Runtime runtime;
    FillScene();
    QQuickWindow& window = Scene::Instance().Window();
    window.show();
    const FrameDriver frames;
    // Lets the drawing that follows the first show die down, since a single frame during the
    // measurement breaks the budget of 0.
    RunEventLoop(4s);

    const bench::StillScreen still = bench::MeasureStillScreen(window, MEASURED);
    bench::ReportAtMost("still_screen_frames_drawn", still.framesDrawn, 0);
    // Over the 4 measured seconds, 2 percent comes to 80 ms of processor time.
    bench::ReportAtMost("still_screen_percent_of_a_core", still.percentOfACore, 2);
}
