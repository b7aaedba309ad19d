#include "ui/hub_panels/drawing_give_back.h"

#include "platform/runtime/runtime.h"
#include "scene/stage/scene.h"

#include <QQuickWindow>
#include <QTimer>

namespace orbisk {
namespace {

constexpr int GIVE_BACK_AFTER_MS = 1000;

/// A service of the runtime, made after the scene and so gone before it.
struct DrawingGiveBack {
    DrawingGiveBack()
    {
        timer.setSingleShot(true);
        timer.setInterval(GIVE_BACK_AFTER_MS);
        // Qt's renderer keeps the batches, buffers and pipelines of everything that it drew since it last let go,
        // pages long gone among them; with software OpenGL each pipeline holds its compiled shaders. What is on show
        // has its own built again from the program cache in the frame asked for here, while the pupil looks at it
        // rather than when the next page opens. What the pages held is mostly small blocks amid others, which the
        // allocator keeps unless asked.
        QObject::connect(&timer, &QTimer::timeout, &timer, [] {
            QQuickWindow& window = Scene::Instance().Window();
            window.releaseResources();
            window.update();
            GiveBackFreeMemory();
        });
    }

    QTimer timer;
};

} // namespace

void GiveBackDrawingSoon()
{
    Runtime::Get<DrawingGiveBack>().timer.start();
}

} // namespace orbisk
