#pragma once

#include "hub/shell/controller/panel_slot.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/task.h"

#include <string>
#include <utility>

namespace orbisk {

class BannerManager;
enum class ScreenOrientation;

/// Where the pupil is among the hub's pages, and where the pages stand on the screen: closing them, the top bar's
/// buttons, and the turns of the screen. The hub owns one; pages reach it through `Current()`. Main thread only.
class NavigationFlow : public Owner {
public:
    explicit NavigationFlow(BannerManager& hub);
    ~NavigationFlow() override;

    /// That of the running hub; null while there is none.
    static NavigationFlow* Current();

    /// Subscribes to the top bar's buttons, and to the menus' entries that close a page or open the options; called
    /// once, when the hub starts.
    void Wire();

    /// From the first filling of the catalogue, or a form opened over the hub, until the hub is closed.
    bool IsVistalOpen() const { return m_isVistalOpen || m_isVistalOpenFromLogin; }
    bool IsVistalOpenFromLogin() const { return m_isVistalOpenFromLogin; }
    void SetIsVistalOpenFromLogin(bool isOpen) { m_isVistalOpenFromLogin = isOpen; }
    /// Only the catalogue's first filling and the menu opened by itself open the hub; a form over it does not.
    bool IsOpenedByPage() const { return m_isVistalOpen; }
    void MarkOpenedByPage() { m_isVistalOpen = true; }
    /// In portrait: a content panel covers the report card, and back uncovers it.
    bool IsContentOverReportCard() const { return m_isShowGamesAfterReportCard; }

    /// The task that opens a page; the next page stops it.
    void StartOpeningPage(Task task);
    void StopProcessingRoutine();
    bool IsOpeningPage() const { return m_processingRoutine.IsRunning(); }
    /// The task that is opening a page, or an empty handle.
    const TaskHandle& ProcessingRoutine() const { return m_processingRoutine; }

    /// Leaves the frame: the top bar, the background and the profile menu.
    void HideAllPanels();
    bool IsTopPanelOnly() const;
    void VistalClose();
    Task VistalCloseCoroutine();
    /// Closes the profile menu, and the hub too if no page is open.
    void OnProfileMissClickPressed();

    void OnBannerTopProfilePressed();
    void OnBannerTopProfileNotLoggedInPressed();
    void OnBannerTopBackPressed();
    void OnBannerTopLoginPressed();
    void OnBannerTopEscPressed();
    void ShowTopPanelWithProfile();
    void ShowProfileButtonPressed();
    void ShowLogin();
    void OnOptionsPressed();
    void ShowEscMenu();
    void CloseMainBackPanel();
    void SetTitle(const std::string& key);

    void AnchorPanels();
    /// Gives the content panels the screen's width, from `left` screens to the right.
    void StretchContentPanels(float left = 0);
    /// Puts the left edges of the task's and the ticket's details on the screen's left edge.
    void AlignDetailsWithScreen();
    void PlaceReportCard();
    void CoverReportCardInPortrait();
    void OnCheckDeviceOrientation(ScreenOrientation orientation);
    void UpdateGamesTableViewOrientation();
    Task UpdateTableViewOrientationCoroutine();
    void UpdateProfilePanelOrientation();
    void UpdateReportCardOrientation();
    /// Gives the report card its width, and the content panels the rest, which in portrait is nothing.
    void ConnectPanelsToReportCardPanel();

private:
    /// The options page among the hub's recent pages: opening it lets go of every page hidden under it, the one just
    /// left too, since no back leads there from the options; it is let go in turn once the pupil has left it for
    /// others.
    class OptionsPage : public RecentPage {
    public:
        explicit OptionsPage(const BannerManager& hub) : m_hub(hub) {}
        bool LetGo() const override;

    private:
        const BannerManager& m_hub;
    };

    /// Once the pages that the options hide have faded out, so that they can be let go, and not in the turn that builds
    /// the options.
    Task CountOptionsAmongPages();

    /// The menu is built each time it opens, and let go in the frame after its hiding has played out: what it shows
    /// comes from the pupil's data, its width from the screen's orientation.
    Task LetGoOfTheMenu();

    BannerManager& m_hub;
    OptionsPage m_optionsPage{m_hub};
    TaskHandle m_optionsCounting;
    TaskHandle m_menuLetGo;

    // Apart, since a form can stand open over a hub that is open, or over one that is not.
    bool m_isVistalOpen = false;
    bool m_isVistalOpenFromLogin = false;
    bool m_isShowGamesAfterReportCard = false;
    TaskHandle m_processingRoutine;
    TaskHandle m_updateTableViewOrientationRoutine;
};

} // namespace orbisk
