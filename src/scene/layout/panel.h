#pragma once

#include "scene/objects/scene_object.h"

namespace orbisk {

/// A group that is drawn, faded and clipped (`clip: true`) as one. At alpha 0 it stays active, so its hooks and tasks
/// run, but it is not drawn and takes no input. Give it a `hitArea` to keep the pointer from what lies behind it.
/// While it is on its way out (`SetTakesInput(false)`) it is still drawn, but the pointer goes to what lies behind
/// it and nothing in it keeps the keyboard.
class Panel : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal alpha READ opacity WRITE setOpacity NOTIFY opacityChanged)
    Q_PROPERTY(int depth READ Depth WRITE SetDepth NOTIFY zChanged)
    Q_PROPERTY(bool takesInput READ TakesInput NOTIFY takesInputChanged)

public:
    explicit Panel(QQuickItem* parent = nullptr);

    float Alpha() const { return static_cast<float>(opacity()); }
    void SetAlpha(float alpha) { setOpacity(alpha); }

    /// See `Layer`.
    int Depth() const { return static_cast<int>(z()); }
    void SetDepth(int depth) { setZ(depth); }

    /// Whether any of `item` lies within this panel's rectangle; always, when it does not clip.
    bool IsInView(const QQuickItem& item) const;

    bool TakesInput() const { return m_takesInput; }
    void SetTakesInput(bool takesInput);
    bool contains(const QPointF& point) const override;

Q_SIGNALS:
    void takesInputChanged();

protected:
    bool WantsToBeVisible() const override { return IsActive() && opacity() > 0; }

private:
    bool m_takesInput = true;
    bool m_clipsWhenTakingInput = false;
};

} // namespace orbisk
