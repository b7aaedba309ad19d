#pragma once

#include "scene/layout/panel.h"

namespace orbisk {

/// A panel whose controls can be switched off together. They take input only while it both blocks input and is
/// interactable. To keep the pointer from what lies behind it meanwhile, put a `ClickCatcher` beneath it.
class CanvasGroup : public Panel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool blocksInput READ BlocksInput WRITE SetBlocksInput NOTIFY inputChanged)
    Q_PROPERTY(bool interactable READ IsInteractable WRITE SetInteractable NOTIFY inputChanged)

public:
    using Panel::Panel;

    bool BlocksInput() const { return m_blocksInput; }
    void SetBlocksInput(bool blocksInput);

    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable);

    /// Sets all three at once: opaque, blocking and interactable, or none of them.
    void SetShown(bool shown);

Q_SIGNALS:
    void inputChanged();

private:
    void Apply();

    bool m_blocksInput = true;
    bool m_interactable = true;
};

} // namespace orbisk
