/*
 * Moves the pupil between the hub's pages and places the panels on the screen. Wire hooks the
 * button handlers up as each panel is built, and those handlers show and hide panels through the
 * hub's slots, closing everything by way of HideAllPanels and VistalClose. Layout is a second
 * path: AnchorPanels hangs the pages from the top bar, ConnectPanelsToReportCardPanel divides the
 * width between the card and the content, and a turn of the screen applies both widths and columns
 * again. The two paths meet in m_isShowGamesAfterReportCard, which decides whether back uncovers
 * the card or closes the hub.
 */
#include "hub/shell/flows/navigation/navigation_flow.h"

#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"

#include "core/service/auth.h"
#include "hub/accounts/login/login_panel_ui.h"
#include "hub/accounts/profile/change_profile_panel_ui.h"
#include "hub/content/catalogue/games_view_panel_ui.h"
#include "hub/shell/dialogs/esc_menu_panel_ui.h"
#include "hub/shell/dialogs/status_panel_ui.h"
#include "hub/shell/flows/details/details_flow.h"
#include "hub/shell/frame/banner_top_panel_ui.h"
#include "hub/shell/frame/profile_panel_ui.h"
#include "hub/shell/frame/small_panels.h"
#include "hub/shell/options/vistal_esc_menu.h"
#include "hub/shop/goods/goods_panel.h"
#include "scene/objects/deferred.h"
#include "ui/hub_panels/drawing_give_back.h"
#include "ui/hub_panels/panel_manager.h"

namespace orbisk {
namespace {

bool IsSignedIn()
{
    return qel3::Auth::Instance().IsLoggedIn();
}

constexpr int TOP_BAR_HEIGHT = 84;
/// Neighbours overlap a little, so that no seam opens between them at any scale.
constexpr int TOP_BAR_OVERLAP = 1;
// In landscape the content panels start this far left of the report card's right edge.
constexpr int REPORT_CARD_OVERLAP = 5;
// Outside portrait the card runs from 0 to 0.5 of the screen's width; in portrait it runs from 0
// to 1.
constexpr float REPORT_CARD_SHARE = 0.5F;
/// Long enough for the pages that the options hide to fade out, so that they can be let go.
constexpr Seconds PAGES_HIDDEN = 0.3s;

// An orientation in neither group fails this test and IsLandscape alike. Column and menu width
// changes then leave things as they are, while the report card is placed as for landscape.
bool IsPortrait(ScreenOrientation orientation)
{
    return orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
}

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
    // For example, 0 and 0.5 give the left half of the screen, and -1 and 0 put the panel one
    // whole screen to the left, out of sight.
    panel.Connect(Edge::Left, Root(), left);
    panel.Connect(Edge::Right, Root(), right);
}

} // namespace

NavigationFlow::NavigationFlow(BannerManager& hub) : m_hub(hub) {}

NavigationFlow::~NavigationFlow()
{
    // The recent pages are handed m_optionsPage by reference, and it dies with this object, so it
    // has to be withdrawn first. The hub's panels must therefore still exist when the flow is
    // destroyed.
    m_hub.Panels().Recent().Forget(m_optionsPage);
}

bool NavigationFlow::OptionsPage::LetGo() const
{
    Deferred* standIn = m_hub.OptionsStandIn();
    const VistalEscMenu* menu = m_hub.BuiltEscMenu();
    // False means that the page is kept: there is nothing to let go, the options are still on the
    // screen, or their build is still active.
    if (!standIn || !menu || menu->IsVisible() || standIn->Build().IsActive())
        return false;
    standIn->LetGo();
    return true;
}

void NavigationFlow::Wire()
{
    // The subscriptions are made inside the callback, because a panel that is let go and built
    // anew starts without them.
    m_hub.Panels().banner_top_panel_ui.WhenBuilt(this, [this](BannerTopPanelUI& bar) {
        bar.StartInit();
        bar.SetIsButtonBackShow(false);
        bar.UpdateMoneyInfo();
        bar.OnButtonProfilePressed.Add(this, &NavigationFlow::OnBannerTopProfilePressed);
        bar.OnButtonProfileNotLoggedInPressed.Add(this, &NavigationFlow::OnBannerTopProfileNotLoggedInPressed);
        bar.OnButtonBackPressed.Add(this, &NavigationFlow::OnBannerTopBackPressed);
        bar.OnButtonLoginPressed.Add(this, &NavigationFlow::OnBannerTopLoginPressed);
        bar.OnButtonEscPressed.Add(this, &NavigationFlow::OnBannerTopEscPressed);
        // The pages connect to the bar's bottom edge, so this has to be repeated whenever a bar
        // has been built.
        AnchorPanels();
    });
    m_hub.Panels().profile_panel_ui.WhenBuilt(this, [this](ProfilePanelUI& menu) {
        menu.OnMissClickPressed.Add(this, &NavigationFlow::OnProfileMissClickPressed);
        menu.OnOptionsPressed.Add(this, &NavigationFlow::OnOptionsPressed);
        menu.OnHideComplete.Add(this, [this] { m_menuLetGo = m_hub.StartTask(LetGoOfTheMenu()); });
    });
    m_hub.Panels().esc_menu_panel_ui.WhenBuilt(this, [this](EscMenuPanelUI& menu) {
        menu.OnButtonOptionsPressed.Add(this, &NavigationFlow::OnOptionsPressed);
    });
}

Task NavigationFlow::LetGoOfTheMenu()
{
    // The wait takes the release out of the menu's own OnHideComplete call, so that the menu is
    // not let go while it is still raising that event.
    co_await NextFrame();
    m_hub.Panels().profile_panel_ui.LetGo();
}

void NavigationFlow::StartOpeningPage(Task task)
{
    m_processingRoutine = m_hub.StartTask(std::move(task));
}

void NavigationFlow::HideAllPanels()
{
    // If the options are left within 0.3 seconds, the pending task would otherwise report them as
    // the only page shown while another page is opening.
    std::exchange(m_optionsCounting, {}).Stop();
    m_hub.Panels().banner_top_panel_ui->SetIsButtonEscShow(true);
    for (const PanelSlot* page : m_hub.Panels().PagePanels())
        page->HideIfVisible();
    // The shop and the options menu are closed apart from PagePanels(). IsTopPanelOnly tests the
    // same three groups, so a page added outside the list has to be handled in both.
    if (ShopPanel* shop = ShopPanel::Instance(); shop && shop->IsVisible())
        shop->HidePanel();
    if (VistalEscMenu* options = m_hub.BuiltEscMenu())
        options->HideEsc();
}

// Looks at the pages, the options and the shop only; the background, the profile menu and the
// login form do not count. A shop or options menu that does not exist counts as closed.
bool NavigationFlow::IsTopPanelOnly() const
{
    const ShopPanel* shop = ShopPanel::Instance();
    return std::ranges::none_of(m_hub.Panels().PagePanels(), &PanelSlot::IsVisible) &&
           !(m_hub.BuiltEscMenu() && m_hub.BuiltEscMenu()->IsVisible()) && !(shop && shop->IsVisible());
}

void NavigationFlow::VistalClose()
{
    HideAllPanels();
    m_hub.Panels().main_back_panel_ui.Hide();
    m_hub.Panels().banner_top_panel_ui.Hide();
    m_hub.Panels().status_panel_ui.Hide();
    m_hub.Panels().profile_panel_ui.Hide();
    m_hub.ResetAllContentFilters();
    // Raised only if a page opened the hub, so closing a hub that is already closed tells
    // listeners nothing. The flag is cleared last, and listeners still find the hub marked as
    // open. The login flag is left alone here.
    if (m_isVistalOpen)
        HubEvents::Instance().OnCloseMoreGames.Raise();
    m_hub.Details().ForgetBackToTaskDetails();
    m_isVistalOpen = false;
}

Task NavigationFlow::VistalCloseCoroutine()
{
    // OnBannerTopEscPressed closes the hub this way, so that the top bar is not hidden in the
    // middle of its own button event.
    co_await NextFrame();
    VistalClose();
}

void NavigationFlow::OnProfileMissClickPressed()
{
    m_hub.Panels().profile_panel_ui.Hide();
    if (IsTopPanelOnly())
        VistalClose();
}

void NavigationFlow::OnBannerTopProfilePressed()
{
    if (!m_hub.Panels().banner_top_panel_ui.IsVisible())
        return;
    UpdateProfilePanelOrientation();
    ShowProfileButtonPressed();
}

void NavigationFlow::OnBannerTopProfileNotLoggedInPressed()
{
    m_hub.ShowAuthenticalUI();
}

void NavigationFlow::OnBannerTopBackPressed()
{
    // Back undoes one layer at a time. CloseDetail acts as well as answers: true means that it has
    // used up the press. After it come the profile editing page, which handles back itself, the
    // content covering the report card, and finally the hub.
    if (!m_hub.Panels().banner_top_panel_ui.IsVisible() || m_hub.CloseDetail())
        return;
    if (m_hub.Panels().change_profile_panel_ui.IsVisible()) {
        m_hub.Panels().change_profile_panel_ui->TopPanelBackPressed();
        return;
    }
    m_hub.Panels().banner_top_panel_ui->SetIsButtonBackShow(false);
    if (m_isShowGamesAfterReportCard) {
        // This also clears m_isShowGamesAfterReportCard, so the card counts as uncovered from here
        // on.
        ConnectPanelsToReportCardPanel();
        UpdateGamesTableViewOrientation();
    } else {
        VistalClose();
    }
}

void NavigationFlow::OnBannerTopLoginPressed()
{
    // The bar stays behind the form, so that the page under it keeps its title.
    m_hub.Panels().login_panel_ui.Show();
}

void NavigationFlow::OnBannerTopEscPressed()
{
    // Where IsTervan() is false, the button closes the hub in the next frame. Otherwise a pupil
    // who is not signed in and has the options open loses just the options and the bar, and every
    // other case goes on to OnProfileIslandPressed.
    if (!m_hub.IsTervan()) {
        m_hub.StartTask(VistalCloseCoroutine());
    } else if (!IsSignedIn() && m_hub.BuiltEscMenu() && m_hub.BuiltEscMenu()->IsVisible()) {
        m_hub.BuiltEscMenu()->HideEsc();
        m_hub.Panels().banner_top_panel_ui.Hide();
    } else {
        m_hub.OnProfileIslandPressed();
    }
}

void NavigationFlow::ShowTopPanelWithProfile()
{
    m_isVistalOpen = true;
    // The bar has to be shown first, because OnBannerTopProfilePressed ignores a press while the
    // bar is not visible.
    m_hub.Panels().banner_top_panel_ui.Show();
    OnBannerTopProfilePressed();
}

void NavigationFlow::ShowProfileButtonPressed()
{
    if (!IsSignedIn()) {
        m_hub.ShowAuthenticalUI();
        return;
    }
    m_hub.Panels().profile_panel_ui.Show();
    m_hub.Panels().profile_panel_ui->UpdateProfileInfo();
}

void NavigationFlow::ShowLogin()
{
    // Keeps IsVistalOpen() true even if no page has opened the hub. VistalClose does not clear it;
    // that takes SetIsVistalOpenFromLogin(false).
    m_isVistalOpenFromLogin = true;
    m_hub.Panels().login_panel_ui.Show();
}

void NavigationFlow::OnOptionsPressed()
{
    HideAllPanels();
    m_hub.Panels().main_back_panel_ui.Hide();
    HubEvents::Instance().OnOptionButtonPressed.Raise();
    // With the pages hidden above, this can find only the frame left and close the whole hub, top
    // bar included. The title, the bar and the options therefore come after it.
    OnProfileMissClickPressed();
    SetTitle("profile_options");
    m_hub.Panels().banner_top_panel_ui.Show();
    if (VistalEscMenu* options = m_hub.EscMenu()) {
        options->ShowEsc();
        // The handle is kept so that HideAllPanels can stop the count when the pupil moves on
        // early.
        m_optionsCounting = m_hub.StartTask(CountOptionsAmongPages());
    }
    // What the renderer keeps of the pages just hidden is of no use meanwhile, and the pages go too once hidden.
    GiveBackDrawingSoon();
}

Task NavigationFlow::CountOptionsAmongPages()
{
    co_await WaitUnscaled(PAGES_HIDDEN);
    m_hub.Panels().Recent().ShownAlone(m_optionsPage);
}

void NavigationFlow::ShowEscMenu()
{
    m_hub.Panels().esc_menu_panel_ui.Show();
}

void NavigationFlow::CloseMainBackPanel()
{
    m_hub.Panels().main_back_panel_ui.Hide();
}

void NavigationFlow::SetTitle(const std::string& key)
{
    m_hub.Panels().banner_top_panel_ui->SetPageNameLocalizer(key);
}

void NavigationFlow::StopProcessingRoutine()
{
    // The member is emptied before the old task is stopped, so whatever runs during the stop
    // already finds no page being opened.
    std::exchange(m_processingRoutine, {}).Stop();
}

void NavigationFlow::AnchorPanels()
{
    // The card's width does not depend on the bar, so it is placed even when the function returns
    // early below.
    PlaceReportCard();
    // The pages hang from the top bar, once it is built.
    BannerTopPanelUI* bar = m_hub.Panels().banner_top_panel_ui.built();
    if (!bar)
        return;
    bar->SetPersonalRootUITransformForTopPanel(Root(), 0, 0, 1, 0, 1, 0, 1, -TOP_BAR_HEIGHT);
    QQuickItem* barBottom = bar->GetBottomTransform();
    for (const PanelSlot* page : m_hub.Panels().PagePanels())
        page->Connect(Edge::Top, barBottom, 0, TOP_BAR_OVERLAP);
    m_hub.Panels().main_back_panel_ui.Connect(Edge::Top, barBottom, 0, TOP_BAR_OVERLAP);
}

void NavigationFlow::PlaceReportCard()
{
    Place(m_hub.Panels().report_card_panel_ui, 0,
          IsPortrait(DisplayDevice::Instance().Orientation()) ? 1 : REPORT_CARD_SHARE);
}

void NavigationFlow::StretchContentPanels(float left)
{
    // With left at 0 the panels fill the screen from 0 to 1; with left at 1 they stand from 1 to
    // 2, just past the right edge at full width.
    for (const PanelSlot* content : m_hub.Panels().ContentPanels())
        Place(*content, left, left + 1);
}

void NavigationFlow::AlignDetailsWithScreen()
{
    m_hub.Panels().detail_task_info_panel_ui.Connect(Edge::Left, Root(), 0);
    m_hub.Panels().detail_zentor_ticket_panel_ui.Connect(Edge::Left, Root(), 0);
}

void NavigationFlow::ConnectPanelsToReportCardPanel()
{
    PlaceReportCard();
    if (IsPortrait(DisplayDevice::Instance().Orientation())) {
        // Beyond the edge rather than squeezed against it, so that the lists keep their layout.
        StretchContentPanels(1);
    } else if (HUDAnimationPanel* card = m_hub.Panels().report_card_panel_ui.Panel()) {
        for (const PanelSlot* content : m_hub.Panels().ContentPanels()) {
            content->Connect(Edge::Right, Root(), 1);
            content->Connect(Edge::Left, card->GetRightTransform(), 1, -REPORT_CARD_OVERLAP);
        }
    }
    UpdateReportCardOrientation();
}

void NavigationFlow::CoverReportCardInPortrait()
{
    // Clears the flag first, so that in landscape, or with no card open, the early return leaves
    // back to close the hub.
    UpdateReportCardOrientation();
    if (!IsPortrait(DisplayDevice::Instance().Orientation()) || !m_hub.Panels().report_card_panel_ui.IsVisible())
        return;
    StretchContentPanels();
    // The card is moved one screen to the left rather than hidden. It still counts as visible, and
    // back can bring it in again without loading anything.
    Place(m_hub.Panels().report_card_panel_ui, -1, 0);
    UpdateGamesTableViewOrientation();
    m_hub.Panels().banner_top_panel_ui->SetIsButtonBackShow(true);
    m_isShowGamesAfterReportCard = true;
}

void NavigationFlow::UpdateReportCardOrientation()
{
    m_isShowGamesAfterReportCard = false;
}

// The argument settles only the root's constraint. The layout calls below ask DisplayDevice for
// the orientation, so it must already report the new one when this runs.
void NavigationFlow::OnCheckDeviceOrientation(ScreenOrientation orientation)
{
    if (IsPortrait(orientation))
        PanelManager::Instance()->ChangeUIRootConstrainToHeight();
    else if (IsLandscape(orientation))
        PanelManager::Instance()->ChangeUIRootConstrainToWidth();

    if (m_hub.Panels().games_view_panel_ui.IsVisible())
        UpdateGamesTableViewOrientation();
    if (m_hub.Panels().report_card_panel_ui.IsVisible()) {
        // With the report card uncovered, back would close the whole hub.
        if (m_isShowGamesAfterReportCard && !m_hub.IsDetailVisible())
            m_hub.Panels().banner_top_panel_ui->SetIsButtonBackShow(false);
        ConnectPanelsToReportCardPanel();
    }
    UpdateProfilePanelOrientation();
}

void NavigationFlow::UpdateProfilePanelOrientation()
{
    ProfilePanelUI* menu = m_hub.Panels().profile_panel_ui.built();
    if (!menu)
        return;
    const ScreenOrientation orientation = DisplayDevice::Instance().Orientation();
    if (IsLandscape(orientation))
        menu->SetWidthToLandscape();
    else if (IsPortrait(orientation))
        menu->SetWidthToPortret();
}

void NavigationFlow::UpdateGamesTableViewOrientation()
{
    TaskHandle& routine = m_updateTableViewOrientationRoutine;
    // Several turns in quick succession leave one task running, and it reads the orientation after
    // its wait, so the last turn counts.
    routine.Stop();
    routine = m_hub.StartTask(UpdateTableViewOrientationCoroutine());
}

Task NavigationFlow::UpdateTableViewOrientationCoroutine()
{
    // Gives the panel edges set in this frame a chance to take effect before the cells are
    // arranged by them.
    co_await NextFrame();
    const ScreenOrientation orientation = DisplayDevice::Instance().Orientation();
    if (IsLandscape(orientation) || IsPortrait(orientation)) {
        // A page that is not built takes its columns when it is next shown.
        if (GamesViewPanelUI* games = m_hub.Panels().games_view_panel_ui.built())
            games->RepositionAllCellsByRow(IsLandscape(orientation) && !m_hub.IsReportCardPanelVisible() ? 2 : 1);
    }
    co_await NextFrame();
    // The page is looked up again because it may have been let go during the wait. Two columns are
    // used only in landscape without the report card; landscape beside the card and portrait both
    // get one.
    if (GamesViewPanelUI* games = m_hub.Panels().games_view_panel_ui.built())
        games->FastReposition();
}

} // namespace orbisk
