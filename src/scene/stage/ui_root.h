#pragma once

#include "scene/layout/panel.h"

class QJSEngine;
class QQmlEngine;

namespace orbisk {

/// The top of all scene objects. It covers the window and scales so that it is 720 units high in landscape and 1280 in
/// portrait; its width follows the window's shape. It clips to the window, which hides nothing but lets every screen
/// share the renderer's pipelines with the scrolled lists on it. QML knows it as the singleton `Viewport`.
class UiRoot final : public Panel {
    Q_OBJECT
    QML_NAMED_ELEMENT(Viewport)
    // Qt 6.4's singleton macro is spelt out: its marker is constexpr, which a class with a virtual base cannot have.
    Q_CLASSINFO("QML.Singleton", "true")
    Q_PROPERTY(bool portrait READ IsPortrait NOTIFY portraitChanged)

public:
    enum class QmlIsSingleton { yes = true };
    void qt_qmlMarker_singleton() {}

    static constexpr int LANDSCAPE_HEIGHT = 720;
    static constexpr int PORTRAIT_HEIGHT = 1280;

    explicit UiRoot(QQuickWindow& window);
    static UiRoot* create(QQmlEngine*, QJSEngine*);

    bool IsPortrait() const { return m_isPortrait; }

    int ReferenceHeight() const { return m_referenceHeight; }
    /// Rescales at once. It holds until the orientation changes.
    void SetReferenceHeight(int height);

    /// From a place in the window, in pixels, to the world.
    QPointF WindowToWorld(QPointF inWindow) const;

    Event<> OnResized;

Q_SIGNALS:
    void portraitChanged();

private:
    friend class SceneWindow;

    void FitWindow();

    QQuickWindow& m_window;
    int m_referenceHeight = LANDSCAPE_HEIGHT;
    bool m_isPortrait = false;
};

} // namespace orbisk
