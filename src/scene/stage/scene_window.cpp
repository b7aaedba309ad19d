#include "scene/stage/scene_window.h"

#include "platform/log.h"
#include "platform/runtime/runtime.h"
#include "scene/input/input_state.h"
#include "scene/objects/lifecycle.h"
#include "scene/stage/ui_root.h"

namespace orbisk {

SceneWindow::SceneWindow() : m_root(new UiRoot(*this)), m_pointer(*m_root), m_keys(*this)
{
    resize(1280, UiRoot::LANDSCAPE_HEIGHT);
    setMinimumSize({360, 360});
    setColor(Qt::black);
    m_root->FitWindow();
    m_root->BringToLife();
}

bool SceneWindow::event(QEvent* event)
{
    const bool isWatched = event->isInputEvent() || event->type() == QEvent::Leave || event->type() == QEvent::Resize ||
                           event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    if (!isWatched)
        return QQuickWindow::event(event);

    Guarded("Input", [&] { BeforeDelivery(*event); });
    const bool result = QQuickWindow::event(event);
    Guarded("Input", [&] { AfterDelivery(*event); });
    return result;
}

void SceneWindow::BeforeDelivery(const QEvent& event)
{
    m_pointer.BeforeDelivery(event);
    m_keys.BeforeDelivery(event);
}

void SceneWindow::AfterDelivery(const QEvent& event)
{
    m_pointer.AfterDelivery(event);
    m_keys.AfterDelivery(event);
    if (event.type() == QEvent::Resize)
        m_root->FitWindow();
    else if (event.type() == QEvent::FocusIn || event.type() == QEvent::FocusOut)
        Runtime::Get<Lifecycle>().NotifyFocus(event.type() == QEvent::FocusIn);
}

} // namespace orbisk
