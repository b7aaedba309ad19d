/*
 * Places the hub's panels by tying their edges to the root item, in fractions of its width, and
 * rearranges them when the device turns. In landscape the report card takes the left half and the
 * content panels the rest; in portrait one of the two fills the screen while the other waits a
 * whole width outside it. `is_show_games_after_report_card` records that content covers the card,
 * and the order in which it is read and cleared matters. Edges can be set before a panel is built,
 * since its slot keeps them.
 */
#include "hub/shell/banner_manager.h"

#include "hub/content/catalogue/games_view_panel_ui.h"
#include "hub/shell/controller/navigation_state.h"
#include "hub/shell/frame/banner_top_panel_ui.h"
#include "hub/shell/frame/profile_panel_ui.h"
#include "ui/hub_panels/panel_manager.h"

namespace orbisk {
namespace {

constexpr int TOP_BAR_HEIGHT = 84;
/// Neighbours overlap a little, so that no seam opens between them at any scale.
constexpr int TOP_BAR_OVERLAP = 1;
constexpr int REPORT_CARD_OVERLAP = 5;
// A fraction of the root's width, used in landscape only; in portrait the card gets the full
// width.
constexpr float REPORT_CARD_SHARE = 0.5F;

bool IsPortrait(ScreenOrientation orientation)
{
    return orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
}

// Not the opposite of `IsPortrait`: an orientation that matches neither test leaves widths and
// rows as they are.
bool IsLandscape(ScreenOrientation orientation)
{
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

QQuickItem* Root()
{
    return PanelManager::Instance()->GetRootTransform();
}

/// The edges are in screen widths from the screen's left edge.
void Place(const PanelSlot& panel, float left, float right)
{
    panel.Connect(Edge::Left, Root(), left);
    panel.Connect(Edge::Right, Root(), right);
}

} // namespace

void BannerManager::AnchorPanels()
{
    // Comes before the test for the bar, because the card's sides depend on the root alone and
    // must be set even while there is no bar.
    PlaceReportCard();
    // The pages hang from the top bar, once it is built.
    BannerTopPanelUI* bar = banner_top_panel_ui.built();
    if (!bar)
        return;
    bar->SetPersonalRootUITransformForTopPanel(Root(), 0, 0, 1, 0, 1, 0, 1, -TOP_BAR_HEIGHT);
    QQuickItem* barBottom = bar->GetBottomTransform();
    for (const PanelSlot* page : PagePanels())
        page->Connect(Edge::Top, barBottom, 0, TOP_BAR_OVERLAP);
    main_back_panel_ui.Connect(Edge::Top, barBottom, 0, TOP_BAR_OVERLAP);
}

void BannerManager::PlaceReportCard()
{
    // The right edge is at 1 in portrait and at 0.5 in landscape, so the card spans the whole
    // screen or its left half.
    Place(report_card_panel_ui, 0, IsPortrait(DisplayDevice::Instance().Orientation()) ? 1 : REPORT_CARD_SHARE);
}

// Keeps each panel exactly one screen wide: `left` 0 gives the edges 0 and 1, which fills the
// screen, and `left` 1 gives 1 and 2, which is just beyond its right side.
void BannerManager::StretchContentPanels(float left)
{
    for (const PanelSlot* content : ContentPanels())
        Place(*content, left, left + 1);
}

void BannerManager::ConnectPanelsToReportCardPanel()
{
    PlaceReportCard();
    if (IsPortrait(DisplayDevice::Instance().Orientation())) {
        // Beyond the edge rather than squeezed against it, so that the lists keep their layout.
        StretchContentPanels(1);
    } else if (HUDAnimationPanel* card = report_card_panel_ui.Panel()) {
        // The card has to exist here, as the content is tied to its right edge and not to the
        // root; `Panel()` builds it if need be. If the scene has no card, the content keeps the
        // edges it had.
        for (const PanelSlot* content : ContentPanels()) {
            content->Connect(Edge::Right, Root(), 1);
            content->Connect(Edge::Left, card->GetRightTransform(), 1, -REPORT_CARD_OVERLAP);
        }
    }
    // The card is back in its own place, so back no longer has anything to uncover.
    UpdateReportCardOrientation();
}

void BannerManager::CoverReportCardInPortrait()
{
    // Clears the flag first, so that it stays false if the return below is taken; it is set again
    // only once the content really covers the card.
    UpdateReportCardOrientation();
    if (!IsPortrait(DisplayDevice::Instance().Orientation()) || !report_card_panel_ui.IsVisible())
        return;
    StretchContentPanels();
    // From -1 to 0 is one full width to the left of the screen, so the card is out of sight
    // without being hidden and `IsVisible()` stays true for it.
    Place(report_card_panel_ui, -1, 0);
    UpdateGamesTableViewOrientation();
    banner_top_panel_ui->SetIsButtonBackShow(true);
    m_navigation->is_show_games_after_report_card = true;
}

void BannerManager::UpdateReportCardOrientation()
{
    m_navigation->is_show_games_after_report_card = false;
}

// The root's constraint follows the argument, while the helpers called below ask `DisplayDevice`,
// so the two have to agree when this is called.
void BannerManager::OnCheckDeviceOrientation(ScreenOrientation orientation)
{
    if (IsPortrait(orientation))
        PanelManager::Instance()->ChangeUIRootConstrainToHeight();
    else if (IsLandscape(orientation))
        PanelManager::Instance()->ChangeUIRootConstrainToWidth();

    if (games_view_panel_ui.IsVisible())
        UpdateGamesTableViewOrientation();
    if (report_card_panel_ui.IsVisible()) {
        // With the report card uncovered, back would close the whole hub.
        if (m_navigation->is_show_games_after_report_card && !IsDetailVisible())
            banner_top_panel_ui->SetIsButtonBackShow(false);
        // Must follow the test of the flag above, because this call clears it.
        ConnectPanelsToReportCardPanel();
    }
    UpdateProfilePanelOrientation();
}

void BannerManager::UpdateProfilePanelOrientation()
{
    // Uses `built()` so that turning the device does not build the menu merely to set its width.
    ProfilePanelUI* menu = profile_panel_ui.built();
    if (!menu)
        return;
    const ScreenOrientation orientation = DisplayDevice::Instance().Orientation();
    if (IsLandscape(orientation))
        menu->SetWidthToLandscape();
    else if (IsPortrait(orientation))
        menu->SetWidthToPortret();
}

void BannerManager::UpdateGamesTableViewOrientation()
{
    TaskHandle& routine = m_navigation->update_table_view_orientation_routine;
    // Stops a run that is still waiting, so that several calls in quick succession end in one
    // repositioning.
    routine.Stop();
    routine = StartTask(UpdateTableViewOrientationCoroutine());
}

Task BannerManager::UpdateTableViewOrientationCoroutine()
{
    co_await NextFrame();
    // Read after the wait, so that the rows follow the orientation of this frame and not that of
    // the call.
    const ScreenOrientation orientation = DisplayDevice::Instance().Orientation();
    if (IsLandscape(orientation) || IsPortrait(orientation)) {
        // True for a panel not yet built as well, which the arrow then builds; the test keeps the
        // arrow from throwing when the scene has no such panel. The argument is 2 only in
        // landscape without the report card, and 1 in portrait or beside the card.
        if (games_view_panel_ui)
            games_view_panel_ui->RepositionAllCellsByRow(IsLandscape(orientation) && !IsReportCardPanelVisible() ? 2
                                                                                                                 : 1);
    }
    co_await NextFrame();
    if (games_view_panel_ui)
        games_view_panel_ui->FastReposition();
}

} // namespace orbisk
