/*
 * Drives `MainLoop` along two paths: a timer calls `Tick`, and a queued call runs posted work
 * between ticks. Input, redraw requests and posted work reset one shared count of quiet frames,
 * which decides the timer's interval. Changes of the application's state reach `Lifecycle` as
 * pauses.
 */
#include "scene/stage/frame_driver.h"

#include "platform/runtime/main_loop.h"
#include "platform/runtime/runtime.h"
#include "scene/objects/lifecycle.h"
#include "scene/stage/scene.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace orbisk {
namespace {

constexpr auto BUSY_INTERVAL = 16ms;
constexpr auto QUIET_INTERVAL = 50ms;
constexpr int FRAMES_UNTIL_QUIET = 60;

} // namespace

FrameDriver::FrameDriver()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.callOnTimeout(this, &FrameDriver::RunFrame);
    m_timer.start(BUSY_INTERVAL);

    Scene::Instance().Window().installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &FrameDriver::NoteApplicationState);

    const auto runPosted = [this] {
        NoteActivity();
        MainLoop::Instance().RunPosted();
    };
    // Queued, so posted work runs on this object's thread, whichever thread posted it.
    MainLoop::Instance().SetWakeUp([=, this] { QMetaObject::invokeMethod(this, runPosted, Qt::QueuedConnection); });
}

FrameDriver::~FrameDriver()
{
    MainLoop::Instance().SetWakeUp(nullptr);
}

bool FrameDriver::eventFilter(QObject*, QEvent* event)
{
    if (event->isInputEvent() || event->type() == QEvent::UpdateRequest)
        NoteActivity();
    return false;
}

void FrameDriver::RunFrame()
{
    // The count stops at 60, about a second of 16 ms frames, so one quiet spell slows the timer
    // once.
    if (m_quietFrames < FRAMES_UNTIL_QUIET && ++m_quietFrames == FRAMES_UNTIL_QUIET) {
        m_timer.setInterval(QUIET_INTERVAL);
        // What a page, a download or a round freed stays with the allocator until given back.
        GiveBackFreeMemory();
    }
    MainLoop::Instance().Tick();
}

void FrameDriver::NoteActivity()
{
    // Setting the interval restarts a running timer, so doing it on every event would keep putting
    // off the next frame.
    if (std::exchange(m_quietFrames, 0) == FRAMES_UNTIL_QUIET)
        m_timer.setInterval(BUSY_INTERVAL);
}

void FrameDriver::NoteApplicationState(Qt::ApplicationState state)
{
    const bool isPaused = state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden;
    if (std::exchange(m_isPaused, isPaused) != isPaused)
        Runtime::Get<Lifecycle>().NotifyPause(isPaused);
}

} // namespace orbisk
