#pragma once

#include "hub/shell/controller/panel_slot.h"

namespace orbisk {

/// The table of the hub's panels: each row has a panel's class, and the `objectName` by which it is found.
/// The rows also declare the classes, so include a panel's own header to use more of it than a `PanelSlot` offers.
class HubPanels {
protected:
    /// Every row below. It has to be constructed before them.
    std::vector<PanelSlot*> m_panels;

public:
    /// Every row, in the order below.
    const std::vector<PanelSlot*>& AllPanels() const { return m_panels; }

    // The frame
    PanelOf<class BannerTopPanelUI> banner_top_panel_ui{m_panels, "BannerTopPanel"};
    PanelOf<class MainBackPanelUI> main_back_panel_ui{m_panels, "MainBackPanel"};
    PanelOf<class ProfilePanelUI> profile_panel_ui{m_panels, "ProfilePanel"};
    PanelOf<class EscMenuPanelUI> esc_menu_panel_ui{m_panels, "EscMenuPanel"};

    // Shared dialogs
    PanelOf<class YesNoPanelUI> yes_no_panel_ui{m_panels, "YesNoPanel"};
    PanelOf<class ProcessingPanelUI> processing_panel_ui{m_panels, "ProcessingPanel"};
    PanelOf<class StatusPanelUI> status_panel_ui{m_panels, "StatusPanel"};
    PanelOf<class GlobalBlockerPanelUI> global_blocker_panel_ui{m_panels, "GlobalBlockerPanel"};

    // Pages
    PanelOf<class GamesViewPanelUI> games_view_panel_ui{m_panels, "GamesViewPanel"};
    PanelOf<class TasksViewPanelUI> tasks_view_panel_ui{m_panels, "TaskViewPanel"};
    PanelOf<class ReportCardPanelUI> report_card_panel_ui{m_panels, "ReportCardPanel"};
    PanelOf<class ItemsViewPanelUI> items_view_panel_ui{m_panels, "ItemsViewPanel"};
    PanelOf<class ZentorContentPanelUI> zentor_content_panel_ui{m_panels, "ZentorContentViewPanel"};
    PanelOf<class ZentorTicketsPanelUI> zentor_tickets_panel_ui{m_panels, "ZentorTicketsViewPanel"};
    PanelOf<class ChangeProfilePanelUI> change_profile_panel_ui{m_panels, "ChangeProfilePanel"};
    PanelOf<class IslandPanelUI> island_panel_ui{m_panels, "IslandPanel"};
    PanelOf<class ZentorPanelUI> zentor_panel_ui{m_panels, "ZentorPanel"};

    // Details
    PanelOf<class DescriptionGameInfoPanelUI> description_game_info_panel_ui{m_panels, "DescriptionGameInfoPanel"};
    PanelOf<class DetailTaskInfoPanelUI> detail_task_info_panel_ui{m_panels, "DetailTaskInfoPanel"};
    PanelOf<class DetailZentorTicketPanelUI> detail_zentor_ticket_panel_ui{m_panels, "DetailZentorTicketPanel"};

    // Rewards and purchases
    PanelOf<class RewardPanelUI> reward_panel_ui{m_panels, "RewardPanel"};
    PanelOf<class BookQuestCompletePanelUI> book_quest_complete_panel_ui{m_panels, "BookQuestCompletePanel"};
    PanelOf<class NoMoneyPanelUI> no_money_panel_ui{m_panels, "NoMoneyPanel"};

    // Signing in
    PanelOf<class LoginPanelUI> login_panel_ui{m_panels, "LoginPanel"};
    PanelOf<class RegistrationPanelUI> registration_panel_ui{m_panels, "RegistrationPanel"};
    PanelOf<class LoginCompletePanelUI> login_complete_panel_ui{m_panels, "LoginCompletePanel"};
    PanelOf<class UserMessagePanelUI> user_message_panel_ui{m_panels, "UserMessagePanel"};

    // The session
    PanelOf<class BlockerLoginPanelUI> blocker_login_panel_ui{m_panels, "BlockerLoginPanel"};
    PanelOf<class TimeOutRestoreSessionPanelUI> timeout_restore_session_panel_ui{m_panels,
                                                                                 "TimeOutRestoreSessionPanel"};
    PanelOf<class WrongSchoolMessagePanelUI> wrong_school_message_panel_ui{m_panels, "WrongSchoolMessagePanel"};
    PanelOf<class DemoSchoolMessagePanelUI> demo_school_message_panel_ui{m_panels, "DemoSchoolMessagePanel"};
    PanelOf<class CheckUpdatePanelUI> check_update_panel_ui{m_panels, "CheckUpdatePanel"};
    PanelOf<class SqueezeOutAttentionPanelUI> squeeze_out_attention_panel_ui{m_panels, "SqueezeOutAttentionPanel"};
    PanelOf<class LinkNotOpenedPanelUI> link_not_opened_panel_ui{m_panels, "LinkNotOpenedPanel"};

    // The server
    PanelOf<class ServerConnectingProcessingPanelUI> server_connecting_processing_panel_ui{
        m_panels, "ServerConnectingProcessingPanel"};
    PanelOf<class NoServerConectionPanelUI> no_server_connection_panel_ui{m_panels, "NoServerConnectionPanel"};
    PanelOf<class ServerLostConnectionPanelUI> server_lost_connection_panel_ui{m_panels, "ServerLostConnectionPanel"};
    PanelOf<class ServerReConnectionPanelUI> server_re_connection_panel_ui{m_panels, "ServerReConnectionPanel"};
    PanelOf<class MaintainceInfoPanelUI> maintaince_info_panel_ui{m_panels, "MaintainceInfoPanel"};
    PanelOf<class MaintainceNowPanelUI> maintaince_now_panel_ui{m_panels, "MaintainceNowPanel"};

    /// The login and the registration forms.

    /// The lists that can stand beside the report card.
    std::array<const PanelSlot*, 5> ContentPanels() const
    {
        return {&games_view_panel_ui, &tasks_view_panel_ui, &zentor_content_panel_ui, &items_view_panel_ui,
                &zentor_tickets_panel_ui};
    }

    /// All pages and details, except the shop and the options, which are no hub panels.
    std::array<const PanelSlot*, 12> PagePanels() const
    {
        return {&games_view_panel_ui,       &tasks_view_panel_ui,     &description_game_info_panel_ui,
                &detail_task_info_panel_ui, &report_card_panel_ui,    &island_panel_ui,
                &zentor_panel_ui,           &change_profile_panel_ui, &zentor_content_panel_ui,
                &items_view_panel_ui,       &zentor_tickets_panel_ui, &detail_zentor_ticket_panel_ui};
    }
};

} // namespace orbisk
