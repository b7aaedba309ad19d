// The frame rate while the globe is dragged, as a share of that of a window in which one square turns.

#include "bench/support/figures.h"
#include "geo_game/globe/motion/continent_view.h"
#include "geo_game/globe/motion/globe_controller.h"
#include "platform/errors.h"
#include "platform/runtime/main_loop.h"
#include "scene/stage/frame_driver.h"
#include "scene/stage/scene.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTest>

using namespace orbisk;

namespace {

constexpr QSize SCREEN{1280, 720};
constexpr QPoint MIDDLE{640, 360};

// Returns one count for each of four one-second turns of a local event loop, so a caller can pick
// the best second or the worst.
std::array<int, 4> FramesPerSecond(QQuickWindow& window)
{
    window.resize(SCREEN);
    window.show();
    std::atomic<int> frames = 0;
    QEventLoop loop;
    // With the loop as its context, the lambda runs in this thread while the loop turns. The loop
    // is destroyed before `frames`, and the connection goes with it.
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] { ++frames; });

    std::array<int, 4> counts{};
    for (int& count : counts) {
        QTimer::singleShot(1s, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        // Reads and zeroes in one step, so each second counts only its own frames.
        count = frames.exchange(0);
    }
    return counts;
}

/// Of the best second, which is the one least disturbed by the machine.
double FrameRateOf(QQuickWindow& window)
{
    return std::ranges::max(FramesPerSecond(window));
}

double BareFrameRate()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(import QtQuick
        Window { Rectangle { x: 540; y: 260; width: 200; height: 200; color: "teal"
                             NumberAnimation on rotation { to: 360; duration: 2000; loops: Animation.Infinite } } })",
                      {});
    const std::unique_ptr<QObject> window(component.create());
    if (!window)
        throw InvalidOperationError(component.errorString().toStdString());
    // The cast is unchecked: the root element of the QML above has to stay a Window.
    return FrameRateOf(static_cast<QQuickWindow&>(*window));
}

double DraggedFrameRate(ContinentType continent)
{
    QQuickWindow& window = Scene::Instance().Window();
    // Set before the press, so that a second drag does not start from where the first left the
    // globe.
    GlobeController::Instance()->ApplyGlobeState(ContinentView::Of(continent).State);

    const Owner hand;
    MainLoop::Instance().On(FramePhase::LateUpdate).Add(&hand, [&window, angle = 0.0]() mutable {
        // A step per call, not per second: about 126 calls make one round of an ellipse that keeps
        // x within 390 to 890 and y within 240 to 480, inside the window.
        angle += 0.05;
        QTest::mouseMove(&window, MIDDLE + QPoint(250 * std::sin(angle), 120 * std::cos(angle)));
    });
    QTest::mousePress(&window, Qt::LeftButton, {}, MIDDLE);
    const double rate = FrameRateOf(window);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, MIDDLE);
    return rate;
}

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    // Measured before the runtime and the scene exist, so that neither weighs on the square's
    // rate.
    const double bare = BareFrameRate();

    const Runtime runtime;
    Scene::Instance().LoadNow("Globe");
    const FrameDriver driver;
    // The least of the four seconds: counts of 12, 0, 0 and 0 give 0, so frames drawn while the
    // window first shows are forgiven.
    bench::ReportAtMost("globe_still_frames_per_second", std::ranges::min(FramesPerSecond(Scene::Instance().Window())),
                        0);
    const double whole = DraggedFrameRate(ContinentType::AllWorld);
    const double europe = DraggedFrameRate(ContinentType::Europe);
    // The rates themselves, so that a share can be told from a change of the square's rate.
    bench::Report("bare_square_frames_per_second", bare);
    bench::Report("globe_drag_frames_per_second", whole);
    bench::Report("globe_drag_europe_frames_per_second", europe);
    bench::ReportAtLeast("globe_drag_frame_rate_share", whole / bare, 0.85);
    bench::ReportAtLeast("globe_drag_europe_frame_rate_share", europe / bare, 0.85);
}
