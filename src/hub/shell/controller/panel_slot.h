#pragma once

#include "platform/runtime/callback.h"
#include "scene/layout/edge_anchors.h"
#include "scene/objects/ref.h"

#include <map>
#include <vector>

class QQuickItem;

namespace orbisk {

class HUDAnimationPanel;

/// What a panel is to the hub's navigation.
enum class PanelRole {
    Other,
    /// A page or a details page, which opening another page hides.
    Page,
    /// A page that can stand beside the report card.
    Content,
};

/// The place of one hub panel, which is found by the name of its object. It offers what all panels can do, so that a
/// flow needs no panel's own header for that.
///
/// A panel that the hub writes in a `Deferred` is built when the slot is first asked for it (`Panel()`, `Show()`,
/// `->`); until then the slot is not visible, a hide does nothing, and a connection is kept and made once it is built.
/// `WhenBuilt` wires a panel up whenever that happens. A slot whose name the scene does not know at all is empty: it is
/// never visible, and ignores what it is told.
class PanelSlot {
public:
    /// Enters itself in `table`.
    PanelSlot(std::vector<PanelSlot*>& table, const char* name, PanelRole role = PanelRole::Other);
    PanelSlot(const PanelSlot&) = delete;
    PanelSlot& operator=(const PanelSlot&) = delete;

    /// The panel, built first if need be; null if the scene has none of that name.
    HUDAnimationPanel* Panel() const;
    /// Null until the panel has been built.
    HUDAnimationPanel* BuiltPanel() const;
    const char* Name() const { return m_name; }
    PanelRole Role() const { return m_role; }
    /// A content panel is a page too.
    bool IsPage() const { return m_role != PanelRole::Other; }
    /// Whether the scene has this panel, built or not.
    explicit operator bool() const;

    /// From the start of a show to the start of a hide.
    bool IsVisible() const;
    void Show() const;
    void Hide() const;
    void HideIfVisible() const;
    void HideAtOnce() const;

    void Connect(Edge edge, QQuickItem* target, float relative, int absolute = 0) const;

    /// Runs `wire` for the panel now if it is built, and else as soon as it is. Each flow may add its own, such as the
    /// entry of the menu that it answers.
    void WhenBuilt(Callback<HUDAnimationPanel&> wire);
    /// Tells the slot that a screen has been built, which may be its panel.
    void NoteBuilt() const;

protected:
    [[noreturn]] void ThrowMissing() const;

private:
    const char* m_name;
    PanelRole m_role;
    mutable Ref<HUDAnimationPanel> m_panel;
    mutable bool m_isWired = false;
    std::vector<Callback<HUDAnimationPanel&>> m_wires;
    /// The connections told before the panel was built.
    mutable std::map<Edge, EdgeAnchor> m_connections;
};

/// A slot that knows its panel's class: `slot.Hide()` for what all panels do, `slot->Own()` for the rest.
template <class T>
class PanelOf : public PanelSlot {
public:
    using PanelSlot::PanelSlot;

    /// Built first if need be.
    T* get() const { return dynamic_cast<T*>(Panel()); }
    /// Null until the panel has been built.
    T* built() const { return dynamic_cast<T*>(BuiltPanel()); }

    /// These throw InvalidOperationError if the scene has no such panel.
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        T* panel = get();
        if (!panel)
            ThrowMissing();
        return *panel;
    }

    /// `wire` gets the panel as a `T`, and is skipped once `owner` is gone; a panel of another class is left alone.
    template <class Function>
    void WhenBuilt(const Owner* owner, Function wire)
    {
        PanelSlot::WhenBuilt({owner, [wire = std::move(wire)](HUDAnimationPanel& panel) {
                                  if (T* typed = dynamic_cast<T*>(&panel))
                                      wire(*typed);
                              }});
    }
};

} // namespace orbisk
