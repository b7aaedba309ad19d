/*
 * Finds, builds, wires and lets go the hub's panels by name. A slot looks its panel up when asked
 * and remembers it; the first time a built panel is noticed, the stored connections are made and
 * then the stored wires run. A panel's show start reports its slot to `RecentPages`, which a frame
 * later lets go the older hidden pages. Letting go clears the slot's memory of the panel but keeps
 * its connections and wires, so the next build repeats the same path.
 */
#include "hub/shell/controller/panel_slot.h"

#include "platform/errors.h"
#include "scene/objects/deferred.h"
#include "ui/hub_panels/drawing_give_back.h"
#include "ui/hub_panels/hud_animation_panel.h"
#include "ui/hub_panels/panel_manager.h"

#include <algorithm>

namespace orbisk {

void RecentPages::Shown(const RecentPage& page, std::size_t kept)
{
    // Removes an earlier entry first, so that a page stands in the list once and moves to the
    // front when shown again.
    std::erase(m_latest, &page);
    m_latest.insert(m_latest.begin(), &page);
    m_kept = kept;
    // One waiting task serves all the shows of a frame; it reads `m_kept` when it runs, so the
    // latest show decides.
    if (!m_letGo.IsRunning())
        m_letGo = m_tasks.Start(LetGoInTheNextFrame());
}

Task RecentPages::LetGoInTheNextFrame()
{
    co_await NextFrame();
    LetGoOlder();
}

void RecentPages::LetGoOlder()
{
    bool isAnyLetGo = false;
    // Skips the latest page and `m_kept` more. With four pages and `m_kept` 1 it starts at the
    // third; with one page `std::min` stops it at the end.
    for (auto older = m_latest.begin() + std::min(m_latest.size(), m_kept + 1); older != m_latest.end();) {
        if ((*older)->LetGo()) {
            isAnyLetGo = true;
            older = m_latest.erase(older);
        } else {
            // A page that refuses, being still on show or fading out, stays in the list and is
            // tried again after a later show.
            ++older;
        }
    }
    if (isAnyLetGo)
        GiveBackDrawingSoon();
}

PanelSlot::PanelSlot(std::vector<PanelSlot*>& table, const char* name, PanelRole role) : m_name(name), m_role(role)
{
    // The table keeps this address, so the slot has to stay where it is for as long as the table
    // is used.
    table.push_back(this);
}

HUDAnimationPanel* PanelSlot::BuiltPanel() const
{
    // Only looks for the panel and never builds it; a miss is not remembered, so a panel built
    // later is found.
    if (!m_panel)
        m_panel = dynamic_cast<HUDAnimationPanel*>(PanelManager::FindBuiltPanel(m_name));
    return m_panel;
}

HUDAnimationPanel* PanelSlot::Panel() const
{
    if (!BuiltPanel() && Deferred::BuildNaming(m_name))
        NoteBuilt();
    return BuiltPanel();
}

PanelSlot::operator bool() const
{
    return BuiltPanel() || Deferred::Naming(m_name);
}

bool PanelSlot::IsVisible() const
{
    const HUDAnimationPanel* panel = BuiltPanel();
    return panel && panel->IsVisible();
}

void PanelSlot::Show() const
{
    if (HUDAnimationPanel* panel = Panel())
        panel->Show(1.0F);
}

void PanelSlot::Hide() const
{
    if (HUDAnimationPanel* panel = BuiltPanel())
        panel->Hide(1.0F);
}

void PanelSlot::HideIfVisible() const
{
    if (IsVisible())
        Hide();
}

void PanelSlot::HideAtOnce() const
{
    if (HUDAnimationPanel* panel = BuiltPanel())
        panel->Hide(0.0F);
}

void PanelSlot::Connect(Edge edge, QQuickItem* target, float relative, int absolute) const
{
    if (HUDAnimationPanel* panel = BuiltPanel())
        panel->Connect(edge, {target, relative, absolute});
    // Remembered even when the panel is built, because a panel built anew needs its edges again. A
    // null target forgets the edge.
    if (target)
        m_connections.insert_or_assign(edge, EdgeAnchor{target, relative, absolute});
    else
        m_connections.erase(edge);
}

void PanelSlot::WhenBuilt(Callback<HUDAnimationPanel&> wire)
{
    m_wires.push_back(std::move(wire));
    // A panel already wired gets just the new wire. Otherwise `NoteBuilt()` runs every stored
    // wire, this one included, so none runs twice for one build.
    if (HUDAnimationPanel* panel = m_isWired ? BuiltPanel() : nullptr)
        m_wires.back()(*panel);
    else
        NoteBuilt();
}

void PanelSlot::NoteBuilt() const
{
    HUDAnimationPanel* panel = BuiltPanel();
    // The null test comes first, so the flag is set only for a real panel. It is set before the
    // wires run, so a wire that asks for this slot's panel does not start the wiring again.
    if (!panel || std::exchange(m_isWired, true))
        return;
    for (const auto& [edge, anchor] : m_connections)
        panel->Connect(edge, anchor);
    if (m_recent && Deferred::Naming(m_name))
        panel->OnShowStart.Add(m_recent, [recent = m_recent, slot = this] { recent->Shown(*slot); });
    for (const Callback<HUDAnimationPanel&>& wire : m_wires)
        wire(*panel);
}

bool PanelSlot::LetGo() const
{
    Deferred* standIn = Deferred::Naming(m_name);
    HUDAnimationPanel* panel = BuiltPanel();
    // `IsVisible()` turns false when a hide starts, so the test of `IsActive()` is what waits for
    // the hide to play out.
    if (!standIn || !standIn->IsBuilt() || !panel || panel->IsVisible() || panel->Object().IsActive())
        return false;
    // Both are reset so that the next request looks the panel up afresh and wires it again.
    m_panel = nullptr;
    m_isWired = false;
    standIn->LetGo();
    return true;
}

void PanelSlot::ThrowMissing() const
{
    throw InvalidOperationError(fmt::format("The hub has no panel \"{}\" of the expected class.", m_name));
}

} // namespace orbisk
