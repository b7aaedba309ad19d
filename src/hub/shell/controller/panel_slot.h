#pragma once

#include "platform/runtime/callback.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/task.h"
#include "scene/layout/edge_anchors.h"
#include "scene/objects/ref.h"

#include <map>
#include <vector>

class QQuickItem;

namespace orbisk {

class HUDAnimationPanel;

/// A page that `RecentPages` can let go: a hub panel's slot, or a page that is no hub panel, such as the shop.
class RecentPage {
public:
    virtual ~RecentPage() = default;

    /// Destroys the page if it is built and hidden, its hiding played out, so that it is built again when it is next
    /// asked for. False if it was not let go.
    virtual bool LetGo() const = 0;
};

/// The pages that the pupil opened last, which stay built; a page opened before them is let go once it is hidden, and
/// built again when it is next asked for. What a page must show as the pupil left it lives outside it, in its flow or
/// in the scene's filters, so that the page built again shows it too.
class RecentPages : public Owner {
public:
    /// How many pages stay built besides the latest: the one just left, to which a details page's back leads. One still
    /// fading out stays until a later page shows, and a page on show always stays.
    static constexpr std::size_t KEPT = 1;

    /// `page` has begun to show: it is the latest, and in the next frame the hidden pages opened before the last
    /// `KEPT` are let go, so that a page is not built and others destroyed in one turn.
    void Shown(const RecentPage& page) { Shown(page, KEPT); }
    /// For a page that no back leaves, such as the options: none of the pages hidden under it stays built, the one just
    /// left among them, since the pupil reaches each again only from the menu, which builds it anew.
    void ShownAlone(const RecentPage& page) { Shown(page, 0); }
    /// For a page that goes before the list does.
    void Forget(const RecentPage& page) { std::erase(m_latest, &page); }

private:
    void Shown(const RecentPage& page, std::size_t kept);
    Task LetGoInTheNextFrame();
    void LetGoOlder();

    /// Latest first.
    std::vector<const RecentPage*> m_latest;
    /// How many of the pages after the latest stay built, as the latest asked.
    std::size_t m_kept = KEPT;
    TaskHandle m_letGo;
    /// Declared last, so that the let-go ends before the list goes.
    TaskHost m_tasks;
};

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
/// `WhenBuilt` wires a panel up whenever that happens, and again each time it is built anew after it was let go; the
/// connections are kept and made again too. A slot whose name the scene does not know at all is empty: it is never
/// visible, and ignores what it is told.
class PanelSlot : public RecentPage {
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

    /// A page among `recent` is let go once the pupil has opened more than `RecentPages::KEPT` others since it last
    /// showed.
    void KeepAmong(RecentPages& recent) { m_recent = &recent; }
    /// Destroys the panel if a stand-in built it and it is hidden, its hiding played out. It is built again, wired and
    /// connected anew, when it is next asked for. False if it was not let go.
    bool LetGo() const override;

protected:
    [[noreturn]] void ThrowMissing() const;

private:
    const char* m_name;
    PanelRole m_role;
    mutable Ref<HUDAnimationPanel> m_panel;
    mutable bool m_isWired = false;
    std::vector<Callback<HUDAnimationPanel&>> m_wires;
    /// The last connection told for each edge, made again on each build.
    mutable std::map<Edge, EdgeAnchor> m_connections;
    RecentPages* m_recent = nullptr;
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
