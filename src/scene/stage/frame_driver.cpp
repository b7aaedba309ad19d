#include "scene/stage/frame_driver.h"

#include "platform/runtime/main_loop.h"
#include "platform/runtime/runtime.h"
#include "scene/objects/lifecycle.h"

#include <QGuiApplication>

namespace orbisk {

FrameDriver::FrameDriver()
{
    MainLoop& loop = MainLoop::Instance();
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.callOnTimeout([&loop] { loop.Tick(); });
    m_timer.start(16ms);

    loop.SetWakeUp([&loop, context = &m_timer] {
        QMetaObject::invokeMethod(
            context, [&loop] { loop.RunPosted(); }, Qt::QueuedConnection);
    });

    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &m_timer,
                     [wasPaused = false](Qt::ApplicationState state) mutable {
                         const bool isPaused = state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden;
                         if (std::exchange(wasPaused, isPaused) != isPaused)
                             Runtime::Get<Lifecycle>().NotifyPause(isPaused);
                     });
}

FrameDriver::~FrameDriver()
{
    MainLoop::Instance().SetWakeUp(nullptr);
}

} // namespace orbisk
