#pragma once

#include "scene/objects/ref.h"

#include <vector>

class QQuickItem;

namespace orbisk {

class HUDAnimationPanel;
enum class Edge;

/// The place of one hub panel, which is found by the name of its object. It offers what all panels can do, so that a
/// flow needs no panel's own header for that. An empty slot is never visible, and ignores what it is told.
class PanelSlot {
public:
    /// Enters itself in `table`.
    PanelSlot(std::vector<PanelSlot*>& table, const char* name);
    PanelSlot(const PanelSlot&) = delete;
    PanelSlot& operator=(const PanelSlot&) = delete;

    /// Asks the panel manager. A name that it does not know leaves the slot empty.
    void LookUp();

    HUDAnimationPanel* Panel() const { return m_panel; }
    const char* Name() const { return m_name; }
    explicit operator bool() const { return Panel() != nullptr; }

    /// From the start of a show to the start of a hide.
    bool IsVisible() const;
    void Show() const;
    void Hide() const;
    void HideIfVisible() const;
    void HideAtOnce() const;

    void Connect(Edge edge, QQuickItem* target, float relative, int absolute = 0) const;

protected:
    [[noreturn]] void ThrowMissing() const;

private:
    const char* m_name;
    Ref<HUDAnimationPanel> m_panel;
};

/// A slot that knows its panel's class: `slot.Hide()` for what all panels do, `slot->Own()` for the rest.
template <class T>
class PanelOf : public PanelSlot {
public:
    using PanelSlot::PanelSlot;

    T* get() const { return dynamic_cast<T*>(Panel()); }

    /// These throw InvalidOperationError if the scene has no such panel.
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        T* panel = get();
        if (!panel)
            ThrowMissing();
        return *panel;
    }
};

} // namespace orbisk
