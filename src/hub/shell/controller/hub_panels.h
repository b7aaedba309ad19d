#pragma once

#include "hub/shell/controller/hub_screens.h"
#include "hub/shell/controller/panel_slot.h"
#include "scene/layout/layers.h"

#include <vector>

namespace orbisk {

// Every screen of the hub, in the order in which they stand, from back to front: a screen is drawn over those of a
// lower depth, and over those of its own depth above it here. SLOT(field, panel class, screen) also gives the
// controller its field for the screen, a `PanelOf<panel class>`; SCREEN(screen) is a screen without one. The on-screen
// keyboard and the fader, which lie over all of them, are written in hub/Hub.qml.
//
// clang-format off
#define ORBISK_HUB_SCREENS(SLOT, SCREEN)                                                                               \
    SLOT(main_back_panel_ui, MainBackPanelUI, .name = "MainBackPanel", .built = Built::InHub)                          \
    /* Pages; the report card lies over the lists beside it. */                                                        \
    SLOT(games_view_panel_ui, GamesViewPanelUI, .file = "GamesViewScreen", .name = "GamesViewPanel",                   \
         .depth = Layer::Page, .role = PanelRole::Content)                                                             \
    SLOT(tasks_view_panel_ui, TasksViewPanelUI, .file = "TasksViewScreen", .name = "TaskViewPanel",                    \
         .depth = Layer::Page, .role = PanelRole::Content)                                                             \
    SLOT(report_card_panel_ui, ReportCardPanelUI, .file = "ReportCardScreen", .name = "ReportCardPanel",               \
         .depth = Layer::Page + 1, .role = PanelRole::Page)                                                            \
    SCREEN(.name = "OptionsPage", .built = Built::InHub)                                                               \
    SLOT(change_profile_panel_ui, ChangeProfilePanelUI, .file = "ChangeProfileScreen", .name = "ChangeProfilePanel",   \
         .role = PanelRole::Page)                                                                                      \
    SCREEN(.file = "ChangeSchoolInfoScreen", .name = "ChangeSchoolInfoPanel")                                          \
    SLOT(island_panel_ui, IslandPanelUI, .file = "IslandScreen", .name = "IslandPanel", .role = PanelRole::Page)       \
    SLOT(zentor_panel_ui, ZentorPanelUI, .file = "ZentorScreen", .name = "ZentorPanel", .role = PanelRole::Page)       \
    SCREEN(.file = "ShopScreen", .name = "ShopPanel")                                                                  \
    SLOT(items_view_panel_ui, ItemsViewPanelUI, .file = "ItemsViewScreen", .name = "ItemsViewPanel",                   \
         .role = PanelRole::Content)                                                                                   \
    SLOT(_zentorContentPanelUI, ZentorContentPanelUI, .file = "LessonsViewScreen", .name = "ZentorContentViewPanel",   \
         .role = PanelRole::Content)                                                                                   \
    SLOT(zentor_tickets_panel_ui, ZentorTicketsPanelUI, .file = "TicketsViewScreen", .name = "ZentorTicketsViewPanel", \
         .role = PanelRole::Content)                                                                                   \
    /* Details; a game's lies over the others. */                                                                      \
    SLOT(detail_task_info_panel_ui, DetailTaskInfoPanelUI, .file = "TaskDetailScreen", .name = "DetailTaskInfoPanel",  \
         .depth = Layer::Details, .role = PanelRole::Page)                                                             \
    SLOT(detail_zentor_ticket_panel_ui, DetailZentorTicketPanelUI, .file = "TicketDetailScreen",                       \
         .name = "DetailZentorTicketPanel", .depth = Layer::Details, .role = PanelRole::Page)                          \
    SLOT(description_game_info_panel_ui, DescriptionGameInfoPanelUI, .file = "GameDetailScreen",                       \
         .name = "DescriptionGameInfoPanel", .depth = Layer::Details + 1, .role = PanelRole::Page)                     \
    /* The frame */                                                                                                    \
    SLOT(status_panel_ui, StatusPanelUI, .file = "StatusScreen", .name = "StatusPanel", .depth = Layer::Bar - 1)       \
    SLOT(banner_top_panel_ui, BannerTopPanelUI, .file = "TopBar", .name = "BannerTopPanel", .depth = Layer::Bar)       \
    SLOT(profile_panel_ui, ProfilePanelUI, .file = "ProfileMenu", .name = "ProfilePanel", .depth = Layer::Menu)        \
    /* The filters' list */                                                                                            \
    SCREEN(.file = "OmniSelectorScreen", .name = "OmniSelector", .depth = Layer::DropDown, .built = Built::AtOnce)     \
    /* Signing in: Layer.SignIn */                                                                                     \
    SLOT(login_panel_ui, LoginPanelUI, .file = "LoginScreen", .name = "LoginPanel")                                    \
    SLOT(registration_panel_ui, RegistrationPanelUI, .file = "RegistrationScreen", .name = "RegistrationPanel")        \
    SCREEN(.file = "RemindPasswordScreen", .name = "RemindPasswordSendFormPanel")                                      \
    SCREEN(.file = "RemindPasswordSentScreen", .name = "RemindPasswordCompleteSuccesfulPanel")                         \
    SCREEN(.file = "SchoolSelectorScreen", .name = "SchoolSelectorPanel")                                              \
    /* The pages' own dialogs and pop-ups: Layer.Dialog */                                                             \
    SCREEN(.file = "PasswordScreens", .name = "ChangePasswordPanel")                                                   \
    SCREEN(.file = "PasswordChangedScreen", .name = "ChangePasswordCompleteSeccesfulPanel")                            \
    SCREEN(.file = "PasswordNotChangedScreen", .name = "ChangePasswordCompleteFailedPanel")                            \
    SLOT(user_message_panel_ui, UserMessagePanelUI, .file = "UserMessageScreen", .name = "UserMessagePanel")           \
    SCREEN(.file = "LogoutScreen", .name = "LogoutPanel")                                                              \
    SCREEN(.file = "ConfirmPurchaseDialog", .name = "ConfirmPurchasePanel")                                            \
    /* Waiting; the blockers lie one higher */                                                                         \
    SLOT(processing_panel_ui, ProcessingPanelUI, .file = "BusyScreen", .name = "ProcessingPanel",                      \
         .depth = Layer::Busy)                                                                                         \
    SLOT(blocker_login_panel_ui, BlockerLoginPanelUI, .file = "RestoreBlockerScreen", .name = "BlockerLoginPanel")     \
    SLOT(server_connecting_processing_panel_ui, ServerConnectingProcessingPanelUI, .file = "ServerConnectingScreen",   \
         .name = "ServerConnectingProcessingPanel")                                                                    \
    SLOT(global_blocker_panel_ui, GlobalBlockerPanelUI, .file = "GlobalBlockerScreen", .name = "GlobalBlockerPanel")   \
    /* Notices: Layer.Alert; the question lies over them, and over the blocker that it can end */                      \
    SLOT(esc_menu_panel_ui, EscMenuPanelUI, .file = "EscMenuScreen", .name = "EscMenuPanel", .depth = Layer::Alert)    \
    SLOT(timeout_restore_session_panel_ui, TimeOutRestoreSessionPanelUI, .file = "RestoreTimeOutScreen",               \
         .name = "TimeOutRestoreSessionPanel")                                                                         \
    SLOT(wrong_school_message_panel_ui, WrongSchoolMessagePanelUI, .file = "WrongSchoolScreen",                        \
         .name = "WrongSchoolMessagePanel")                                                                            \
    SLOT(demo_school_message_panel_ui, DemoSchoolMessagePanelUI, .file = "DemoSchoolScreen",                           \
         .name = "DemoSchoolMessagePanel")                                                                             \
    SLOT(check_update_panel_ui, CheckUpdatePanelUI, .file = "CheckUpdateScreen", .name = "CheckUpdatePanel")           \
    SLOT(squeeze_out_attention_panel_ui, SqueezeOutAttentionPanelUI, .file = "SqueezeOutScreen",                       \
         .name = "SqueezeOutAttentionPanel")                                                                           \
    SLOT(maintaince_info_panel_ui, MaintainceInfoPanelUI, .file = "MaintenanceInfoScreen",                             \
         .name = "MaintainceInfoPanel")                                                                                \
    SLOT(maintaince_now_panel_ui, MaintainceNowPanelUI, .file = "MaintenanceNowScreen", .name = "MaintainceNowPanel")  \
    SLOT(no_server_connection_panel_ui, NoServerConectionPanelUI, .file = "NoConnectionScreen",                        \
         .name = "NoServerConnectionPanel")                                                                            \
    SLOT(link_not_opened_panel_ui, LinkNotOpenedPanelUI, .file = "LinkNotOpenedScreen", .name = "LinkNotOpenedPanel")  \
    SCREEN(.file = "PurchaseCompletedDialog", .name = "PurchaseCompletedPanel")                                        \
    SLOT(no_money_panel_ui, NoMoneyPanelUI, .file = "NoMoneyScreen", .name = "NoMoneyPanel")                           \
    SLOT(reward_panel_ui, RewardPanelUI, .file = "RewardScreen", .name = "RewardPanel")                                \
    SCREEN(.file = "RewardAttentionScreen", .name = "RewardAttention")                                                 \
    SCREEN(.file = "RewardEmptyScreen", .name = "RewardEmpty")                                                         \
    SLOT(book_quest_complete_panel_ui, BookQuestCompletePanelUI, .file = "BookQuestCompleteScreen",                    \
         .name = "BookQuestCompletePanel")                                                                             \
    SLOT(yes_no_panel_ui, YesNoPanelUI, .file = "YesNoScreen", .name = "YesNoPanel", .depth = Layer::Alert + 10)       \
    /* Notices that go by themselves: Layer.Toast */                                                                   \
    SLOT(server_lost_connection_panel_ui, ServerLostConnectionPanelUI, .file = "LostConnectionToast",                  \
         .name = "ServerLostConnectionPanel")                                                                          \
    SLOT(server_re_connection_panel_ui, ServerReConnectionPanelUI, .file = "ReConnectionToast",                        \
         .name = "ServerReConnectionPanel")                                                                            \
    SLOT(login_complete_panel_ui, LoginCompletePanelUI, .file = "WelcomeScreen", .name = "LoginCompletePanel")         \
    SCREEN(.file = "RewardFloatScreen", .name = "RewardFloatPanel")                                                    \
    SCREEN(.file = "DoneQuestScreen", .name = "DoneQuestPanel")
// clang-format on

/// The table of the hub's panels: a field for each SLOT of `ORBISK_HUB_SCREENS`, of the name that the row gives it. The
/// fields also declare the panels' classes, so include a panel's own header to use more of it than a `PanelSlot`
/// offers. The hub owns it (`BannerManager::Panels()`), so that only what reaches its fields depends on the rows; a
/// page that needs one of the shared panels reaches it through shared_panels.h.
class HubPanels {
protected:
    /// Every field below. It has to be constructed before them.
    std::vector<PanelSlot*> m_panels;

public:
    HubPanels()
    {
        for (PanelSlot* slot : m_panels) {
            if (slot->IsPage()) {
                m_pages.push_back(slot);
                if (HubScreenNamed(slot->Name()).built == Built::WhenAsked)
                    slot->KeepAmong(m_recentPages);
            }
            if (slot->Role() == PanelRole::Content)
                m_contents.push_back(slot);
        }
    }

    /// Every field, in the order of the rows.
    const std::vector<PanelSlot*>& AllPanels() const { return m_panels; }
    /// The lists that can stand beside the report card.
    const std::vector<const PanelSlot*>& ContentPanels() const { return m_contents; }
    /// All pages and details, except the shop and the options, which are no hub panels.
    const std::vector<const PanelSlot*>& PagePanels() const { return m_pages; }
    /// The pages opened last, which stay built; the shop, which is no hub panel, takes part through its flow.
    RecentPages& Recent() { return m_recentPages; }

#define ORBISK_HUB_SLOT(field, panel, ...)                                                                             \
    PanelOf<class panel> field{m_panels, HubScreen{__VA_ARGS__}.name, HubScreen{__VA_ARGS__}.role};
#define ORBISK_HUB_NO_SLOT(...)
    ORBISK_HUB_SCREENS(ORBISK_HUB_SLOT, ORBISK_HUB_NO_SLOT)
#undef ORBISK_HUB_SLOT
#undef ORBISK_HUB_NO_SLOT

private:
    /// Declared after the fields, so that it goes before the panels' slots do.
    RecentPages m_recentPages;
    std::vector<const PanelSlot*> m_pages;
    std::vector<const PanelSlot*> m_contents;
};

} // namespace orbisk
