#include "ui/hub_panels/drawing_give_back.h"

#include "platform/runtime/runtime.h"
#include "scene/stage/scene.h"

#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

namespace orbisk {
namespace {

constexpr int GIVE_BACK_AFTER_MS = 1000;

/// The timer belongs to the window, so that it goes with it when the scene closes.
struct DrawingGiveBack {
    QPointer<QTimer> timer;
};

} // namespace

void GiveBackDrawingSoon()
{
    QPointer<QTimer>& timer = Runtime::Get<DrawingGiveBack>().timer;
    if (!timer) {
        QQuickWindow& window = Scene::Instance().Window();
        timer = new QTimer(&window);
        timer->setSingleShot(true);
        timer->setInterval(GIVE_BACK_AFTER_MS);
        // Qt's renderer keeps the batches, buffers and pipelines of everything that it drew since it last let go,
        // pages long gone among them; with software OpenGL each pipeline holds its compiled shaders. What is on show
        // has its own built again from the program cache in the frame asked for here, while the pupil looks at it
        // rather than when the next page opens. What the pages held is mostly small blocks amid others, which the
        // allocator keeps unless asked.
        QObject::connect(timer, &QTimer::timeout, &window, [&window] {
            window.releaseResources();
            window.update();
            GiveBackFreeMemory();
        });
    }
    timer->start();
}

} // namespace orbisk
