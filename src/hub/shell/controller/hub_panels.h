#pragma once

#include "hub/shell/controller/panel_slot.h"

namespace orbisk {

/// The table of the hub's panels: each row has a panel's class, the `objectName` by which it is found, and for pages
/// their role. The rows also declare the classes, so include a panel's own header to use more of it than a `PanelSlot`
/// offers.
class HubPanels {
protected:
    /// Every row below. It has to be constructed before them.
    std::vector<PanelSlot*> m_panels;

public:
    HubPanels()
    {
        for (const PanelSlot* slot : m_panels) {
            if (slot->IsPage())
                m_pages.push_back(slot);
            if (slot->Role() == PanelRole::Content)
                m_contents.push_back(slot);
        }
    }

    /// Every row, in the order below.
    const std::vector<PanelSlot*>& AllPanels() const { return m_panels; }
    /// The lists that can stand beside the report card.
    const std::vector<const PanelSlot*>& ContentPanels() const { return m_contents; }
    /// All pages and details, except the shop and the options, which are no hub panels.
    const std::vector<const PanelSlot*>& PagePanels() const { return m_pages; }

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
    PanelOf<class GamesViewPanelUI> games_view_panel_ui{m_panels, "GamesViewPanel", PanelRole::Content};
    PanelOf<class TasksViewPanelUI> tasks_view_panel_ui{m_panels, "TaskViewPanel", PanelRole::Content};
    PanelOf<class ReportCardPanelUI> report_card_panel_ui{m_panels, "ReportCardPanel", PanelRole::Page};
    PanelOf<class ItemsViewPanelUI> items_view_panel_ui{m_panels, "ItemsViewPanel", PanelRole::Content};
    PanelOf<class ZentorContentPanelUI> zentor_content_panel_ui{m_panels, "ZentorContentViewPanel", PanelRole::Content};
    PanelOf<class ZentorTicketsPanelUI> zentor_tickets_panel_ui{m_panels, "ZentorTicketsViewPanel", PanelRole::Content};
    PanelOf<class ChangeProfilePanelUI> change_profile_panel_ui{m_panels, "ChangeProfilePanel", PanelRole::Page};
    PanelOf<class IslandPanelUI> island_panel_ui{m_panels, "IslandPanel", PanelRole::Page};
    PanelOf<class ZentorPanelUI> zentor_panel_ui{m_panels, "ZentorPanel", PanelRole::Page};

    // Details
    PanelOf<class DescriptionGameInfoPanelUI> description_game_info_panel_ui{m_panels, "DescriptionGameInfoPanel",
                                                                             PanelRole::Page};
    PanelOf<class DetailTaskInfoPanelUI> detail_task_info_panel_ui{m_panels, "DetailTaskInfoPanel", PanelRole::Page};
    PanelOf<class DetailZentorTicketPanelUI> detail_zentor_ticket_panel_ui{m_panels, "DetailZentorTicketPanel",
                                                                           PanelRole::Page};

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

private:
    std::vector<const PanelSlot*> m_pages;
    std::vector<const PanelSlot*> m_contents;
};

} // namespace orbisk
