#pragma once

#include "platform/runtime/clock.h"

#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>

#include <ctime>

// For benchmarks with a window.
namespace orbisk::bench {

struct StillScreen {
    int framesDrawn = 0;
    double percentOfACore = 0;
};

/// Runs Qt's event loop for `duration` without touching anything, and counts what the window draws and what the
/// process spends meanwhile, on every thread.
inline StillScreen MeasureStillScreen(QQuickWindow& window, Seconds duration)
{
    StillScreen still;
    const QMetaObject::Connection counting =
        QObject::connect(&window, &QQuickWindow::afterAnimating, &window, [&] { ++still.framesDrawn; });
    QEventLoop loop;
    QTimer::singleShot(std::chrono::duration_cast<std::chrono::milliseconds>(duration), &loop, &QEventLoop::quit);
    const std::clock_t start = std::clock();
    loop.exec();
    still.percentOfACore = 100 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / duration.count();
    QObject::disconnect(counting);
    return still;
}

} // namespace orbisk::bench
