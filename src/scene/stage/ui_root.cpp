#include "scene/stage/ui_root.h"

#include "platform/errors.h"
#include "platform/log.h"
#include "scene/layout/coordinates.h"
#include "scene/stage/scene.h"

#include <QQmlEngine>
#include <QQuickWindow>

namespace orbisk {

UiRoot::UiRoot(QQuickWindow& window) : Panel(window.contentItem()), m_window(window)
{
    m_isRoot = true;
    SetName("UiRoot");
    setTransformOrigin(TopLeft);
    // It covers the window, so clipping to it hides nothing. What it gains: Qt's renderer draws what lies in a clip,
    // such as a scrolled list, with pipelines of their own, and software OpenGL compiles and keeps a program for each.
    // With everything within a clip, the list and the rest of the screen share them.
    setClip(true);
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    FitWindow();
}

UiRoot* UiRoot::create(QQmlEngine*, QJSEngine*)
{
    return &Scene::Instance().Root();
}

void UiRoot::SetReferenceHeight(int height)
{
    if (height <= 0)
        throw OutOfRangeError("The reference height must be positive");
    m_referenceHeight = height;
    FitWindow();
}

QPointF UiRoot::WindowToWorld(QPointF inWindow) const
{
    return ToWorld(*this, mapFromScene(inWindow));
}

void UiRoot::FitWindow()
{
    const QSizeF pixels = m_window.size();
    if (pixels.isEmpty())
        return;
    const bool isPortrait = pixels.height() > pixels.width();
    const bool hasTurned = std::exchange(m_isPortrait, isPortrait) != isPortrait;
    if (hasTurned)
        m_referenceHeight = isPortrait ? PORTRAIT_HEIGHT : LANDSCAPE_HEIGHT;

    setScale(pixels.height() / m_referenceHeight);
    setSize({pixels.width() / scale(), static_cast<qreal>(m_referenceHeight)});
    if (hasTurned)
        Q_EMIT portraitChanged();
    Guarded("Resizing the screen", [this] { OnResized.Raise(); });
}

} // namespace orbisk
