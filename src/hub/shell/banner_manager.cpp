/*
 * Owns the hub's panels and flows and answers questions about the running hub. The constructor
 * builds the panel set and then the flows, each of which receives this object and can reach the
 * others through it. The getters hand out panel slots, while the Built variants answer only for
 * parts that exist already. Static entry points such as CurrentLanguage and IGameHub::Current also
 * work when no hub is running, by returning a fallback or null.
 */
#include "hub/shell/banner_manager.h"

#include "app_services/localization/label_localizer_boss.h"
#include "app_services/options/game_options.h"
#include "core/service/constants.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/player/public_items.h"
#include "data/schools/school_data_payload.h"
#include "data/schools/school_tables.h"
#include "hub/shell/controller/hub_panels.h"
#include "hub/shell/controller/sign_in_forms.h"
#include "hub/shell/dialogs/processing_panel_ui.h"
#include "hub/shell/flows/accounts/accounts_flow.h"
#include "hub/shell/flows/catalogue/catalogue_flow.h"
#include "hub/shell/flows/details/details_flow.h"
#include "hub/shell/flows/game_hub.h"
#include "hub/shell/flows/hub_facts.h"
#include "hub/shell/flows/hub_language.h"
#include "hub/shell/flows/leaving/leaving_flow.h"
#include "hub/shell/flows/maintenance/maintenance_flow.h"
#include "hub/shell/flows/navigation/navigation_flow.h"
#include "hub/shell/flows/report_card/report_card_flow.h"
#include "hub/shell/flows/school_switch/school_switch_flow.h"
#include "hub/shell/flows/session/session_flow.h"
#include "hub/shell/flows/shop/shop_flow.h"
#include "hub/shell/flows/tasks/tasks_flow.h"
#include "hub/shell/frame/profile_panel_ui.h"
#include "hub/shell/hub_log.h"
#include "hub/shell/options/vistal_esc_menu.h"
#include "scene/objects/deferred.h"
#include "scene/widgets/modal.h"
#include "ui/keyboard/on_screen_keyboard.h"

namespace orbisk {

// Members are initialised in the order of their declaration, whatever order is written here, so
// m_panels must be declared before m_leaving, which dereferences it. The flows receive *this while
// it is still being built: their constructors may keep the reference, but must not use a flow that
// is created later.
BannerManager::BannerManager()
    : m_panels(std::make_unique<HubPanels>()),
      m_facts(std::make_unique<HubFacts>(*this)),
      m_navigation(std::make_unique<NavigationFlow>(*this)),
      m_session(std::make_unique<SessionFlow>(*this)),
      m_schoolSwitch(std::make_unique<SchoolSwitchFlow>(*this)),
      m_leaving(std::make_unique<LeavingFlow>(*this, *m_panels, Callback<>{this, &BannerManager::OnZentorPressed})),
      m_maintenance(std::make_unique<MaintenanceFlow>(*this)),
      m_shop(std::make_unique<ShopFlow>(*this)),
      m_accounts(std::make_unique<AccountsFlow>(*this)),
      m_catalogue(std::make_unique<CatalogueFlow>(*this)),
      m_tasks(std::make_unique<TasksFlow>(*this)),
      m_details(std::make_unique<DetailsFlow>(*this)),
      m_reportCard(std::make_unique<ReportCardFlow>(*this))
{}

// Defined here, where the flow headers are included, because destroying a unique_ptr needs the
// complete type.
BannerManager::~BannerManager() = default;

void BannerManager::SetIsCurrentServerReachable(bool isReachable)
{
    if (m_isCurrentServerReachable == isReachable)
        return;
    m_isCurrentServerReachable = isReachable;
    // Reaches only the sign-in forms built so far; the stored flag keeps the state for later
    // readers.
    ForEachBuiltSignInForm(Panels(), [isReachable](auto& form) { form.SetCurrentServerIndicatorOn(isReachable); });
}

std::string BannerManager::GetLanguage() const
{
    const PermittedLanguages& permitted = *LabelLocalizerBoss::Global().PermittedLanguagesConfig;
    // A language set in the options but not permitted by the configuration yields the default one,
    // so the name returned is not always the player's own choice.
    return std::string(EnumName(permitted.GetPermittedOrDefaultLanguage(GameOptions::CurrentOptionsData().Language())));
}

// Usable at any time: without a hub the answer is "en".
std::string BannerManager::CurrentLanguage()
{
    const BannerManager* hub = Instance();
    return hub ? hub->GetLanguage() : "en";
}

std::string CurrentHubLanguage()
{
    return BannerManager::CurrentLanguage();
}

// Null until GetAtlasFromCallback has delivered an atlas. The miss is logged but not treated as an
// error, so callers must handle null.
std::shared_ptr<const SpriteAtlas> BannerManager::GetIconAtlas() const
{
    if (!m_iconAtlas)
        LogError(AtNow("BannerManager GetIconAtlas() (m_icon_atlas == null)"));
    return m_iconAtlas;
}

void BannerManager::GetAtlasFromCallback(std::shared_ptr<const SpriteAtlas> atlas)
{
    LogInfo(AtNow("BannerManager GetAtlasFromCallback"));
    m_iconAtlas = std::move(atlas);
}

// Only logs; m_iconAtlas stays as it was, so after a failed first load GetIconAtlas goes on
// returning null.
void BannerManager::FailAtlasFromCallback(const std::string& /*name*/)
{
    LogInfo(AtNow("BannerManager FailAtlasFromCallback"));
}

// The flags are a snapshot: a later change of the public info does not reach them until this runs
// again.
void BannerManager::InitSchoolCurrency()
{
    m_isSCHExist = m_isDMDExist = false;
    const auto info = qel3::PlayerProfile::Instance().PublicData()->IndexedInfo()->Value();
    m_isSCHExist = info->IsCurrencyExists(qel3::CurrencyInfo::SCH());
    m_isDMDExist = info->IsCurrencyExists(qel3::CurrencyInfo::DMD());
}

std::shared_ptr<qel3::SchoolDataPayload> BannerManager::GetSelectSchool() const
{
    const auto schools = qel3::PlayerProfile::Instance().PublicData()->VellacadsData();
    const auto school = schools->GetSchool(qel3::Constants::SERVER_INFO_TARGET_SCHOOL_UUID_VALUE);
    // Null if the target school is not in the list.
    return school ? school->Payload() : nullptr;
}

bool BannerManager::IsReportCardPanelVisible() const
{
    return Panels().report_card_panel_ui.IsVisible();
}

namespace {

/// The running hub's answers to the game, from the flows that own them.
class GameHub final : public IGameHub {
public:
    void ShowMoreGames(bool controlProcessingPanel) override
    {
        if (BannerManager* hub = BannerManager::Instance())
            hub->Catalogue().ShowMoreGames(controlProcessingPanel);
    }

    // The result is a reference, so the case without a hub needs a string that outlives the call;
    // a temporary would dangle.
    const std::string& GetSessionOptions() const override
    {
        static const std::string none;
        const BannerManager* hub = BannerManager::Instance();
        return hub ? hub->Session().GetSessionOptions() : none;
    }
};

} // namespace

// The adapter holds no state and looks up the hub on every call. A pointer kept from here
// therefore outlives the hub: ShowMoreGames then does nothing, and the session options come back
// empty.
IGameHub* IGameHub::Current()
{
    static GameHub answers;
    return BannerManager::Instance() ? &answers : nullptr;
}

// Like the getters below, this is const yet returns a slot that can be changed, since the
// constness of the manager does not extend to what m_panels points to.
PanelOf<YesNoPanelUI>& BannerManager::GetYesNoPanel() const
{
    return m_panels->yes_no_panel_ui;
}

PanelOf<ProcessingPanelUI>& BannerManager::GetProcessingPanel() const
{
    return m_panels->processing_panel_ui;
}

PanelOf<ProfilePanelUI>& BannerManager::GetProfilePanel() const
{
    return m_panels->profile_panel_ui;
}

PanelOf<ReportCardPanelUI>& BannerManager::GetReportCardPanel() const
{
    return m_panels->report_card_panel_ui;
}

PanelOf<GamesViewPanelUI>& BannerManager::GetGamesViewPanel() const
{
    return m_panels->games_view_panel_ui;
}

PanelOf<TasksViewPanelUI>& BannerManager::GetTasksViewPanel() const
{
    return m_panels->tasks_view_panel_ui;
}

PanelOf<ChangeProfilePanelUI>& BannerManager::GetChangeProfilePanel() const
{
    return m_panels->change_profile_panel_ui;
}

PanelOf<RegistrationPanelUI>& BannerManager::GetRegistrationPanel() const
{
    return m_panels->registration_panel_ui;
}

PanelOf<NoServerConectionPanelUI>& BannerManager::GetNoServerConectionPanel() const
{
    return m_panels->no_server_connection_panel_ui;
}

PanelOf<BannerTopPanelUI>& BannerManager::GetTopPanel() const
{
    return m_panels->banner_top_panel_ui;
}

// Another name for the same slot, as is GetBannerTopPanel; a change in GetTopPanel reaches all
// three.
PanelOf<BannerTopPanelUI>& BannerManager::GetTopPanelUI() const
{
    return GetTopPanel();
}

PanelOf<BannerTopPanelUI>& BannerManager::GetBannerTopPanel() const
{
    return GetTopPanel();
}

bool BannerManager::IsDialogOpen() const
{
    // A dialog that this very stroke has closed is still fading out, and must not be followed by the menu.
    return std::ranges::any_of(Panels().AllPanels(), [](const PanelSlot* slot) {
        // A panel not built yet gives null and is skipped, so asking does not build it. The rest
        // must be active, not fully transparent and contain a Modal: a dialog fading at opacity
        // 0.3 still counts, and at 0 it no longer does. The search through the children comes
        // last, so it runs only for panels that passed the other tests.
        const HUDAnimationPanel* panel = slot->BuiltPanel();
        return panel && panel->Object().IsActive() && panel->Object().opacity() > 0 &&
               panel->FindInChildren<Modal>() != nullptr;
    });
}

VistalEscMenu* BannerManager::EscMenu() const
{
    return m_options ? m_options->Get<VistalEscMenu>() : nullptr;
}

// IsBuilt is tested before EscMenu is called, so a mere query does not go through Get on a menu
// that does not exist yet.
VistalEscMenu* BannerManager::BuiltEscMenu() const
{
    return m_options && m_options->IsBuilt() ? EscMenu() : nullptr;
}

Deferred* BannerManager::OptionsStandIn() const
{
    return m_options;
}

OnScreenKeyboard* BannerManager::Keyboard() const
{
    return m_keyboard ? m_keyboard->Get<OnScreenKeyboard>() : nullptr;
}

// Follows the same rule as BuiltEscMenu: null both when there is no keyboard object and when it is
// not built.
OnScreenKeyboard* BannerManager::BuiltKeyboard() const
{
    return m_keyboard && m_keyboard->IsBuilt() ? Keyboard() : nullptr;
}

void BannerManager::ShowBusy()
{
    Panels().processing_panel_ui->Show(false);
}

void BannerManager::DebugLog(std::string_view text) const
{
    if (BannerManagerDebugLog)
        LogInfo(text);
}

void BannerManager::DebugLogNow(std::string_view text) const
{
    // AtNow runs before the flag is tested in DebugLog, so its cost is paid even with debug
    // logging off.
    DebugLog(AtNow(text));
}

} // namespace orbisk
