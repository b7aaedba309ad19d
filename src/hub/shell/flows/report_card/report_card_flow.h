#pragma once

#include "hub/shell/content_type.h"
#include "hub/shell/flows/report_card/report_card_choice.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/task.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orbisk {

class BannerManager;
class PanelSlot;

/// Where the pupil left the report card: the period it showed, the subjects whose parts were folded away, and how far
/// down it was scrolled.
struct ReportCardPlace {
    bool isKept = false;
    int period = 0;
    std::vector<int> foldedIds;
    double offset = 0;
};

/// The report card: opening it and the loads behind it, the subject selected on it, the content shown beside it and
/// what the period selector lets through, and the press lock that all its rows and fold buttons share. The hub owns
/// one; the card reaches it through `Current()`, the pages beside it through `IReportCardChoice::Current()`. Main
/// thread only.
class ReportCardFlow : public Owner, public IReportCardChoice {
public:
    explicit ReportCardFlow(BannerManager& hub);
    ~ReportCardFlow() override;

    /// The running hub's, or null when no hub runs.
    static ReportCardFlow* Current();

    /// Listens to the card's rows, and to the menu's entry and the status panel's button that open the card; called
    /// once, when the hub starts.
    void Wire();

    /// Pressed again while it is open, only the profile menu closes.
    void OnProfileReportCardPressed();
    /// Ends the wait, and says that the server cannot be reached.
    void LoadDataFailed();
    /// The loads behind the card, each started when the one before it has succeeded: the subjects, the games, the
    /// pupil's own rewards, and the card itself, after which the card is shown.
    void ReportCardLoadedSeccess_0();
    void ReportCardLoadedSeccess_1();
    void ReportCardLoadedSeccess_2();
    void ReportCardLoadedSeccess();
    /// A load of that chain has failed: each runs `LoadDataFailed`, and the loads after it are not made.
    void ReportCardLoadedFailed_0();
    void ReportCardLoadedFailed_1();
    void ReportCardLoadedFailed_2();
    void ReportCardLoadedFailed();
    void OnReportCardSubjectPressed(SubjectPtr subject);

    int GetCurrentSelectedSubjectId() const override;
    SubjectPtr SelectedSubject() const override { return m_selectedSubject; }
    /// The card, as it goes, leaves its place here; the next one built goes back to it, once.
    void KeepPlace(ReportCardPlace place) { m_keptPlace = std::move(place); }
    const ReportCardPlace& KeptPlace() const { return m_keptPlace; }
    void ForgetKeptPlace() { m_keptPlace = {}; }
    void SetCurrentSelectedSubject(SubjectPtr subject);
    /// No subject is selected any more; the card hears of it through `DoSubjectSelectionReset`.
    void ResetSelectedSubject();

    /// What was last shown beside the report card.
    ContentType CurrentContentType() const { return m_contentType; }
    void SetContentTypeForReportCard(int contentTypeId);
    void ShowContentWithReportCard();
    /// An unknown id shows the games.
    void ShowContentWithReportCardByContentTypeID(int contentTypeId);
    /// `type` is `Games` or `Books`.
    void ShowGamesViewWithReportCard(ContentType type);
    void ShowTasksViewWithReportCard();
    void ShowLessonsWithReportCard();
    void ShowTemplatesWithReportCard();
    void ShowZentorTicketsWithReportCard();
    void ShowItemsWithReportCard();
    /// Refills the catalogue beside the card for the selected subject, or for all.
    void UpdateGamesViewWithReportCard(ContentType type);
    /// Hides every content panel, shown or not.
    void HideAllPanelsWithReportCard();
    /// Hides at once every content panel but `panel`.
    void HideAllPanelsWithReportCardWithoutSelectPanel(const PanelSlot& panel);
    /// Empties the place beside the report card.
    void ShowTicketsWithReportCard();
    /// These three show what the content-type selector holds.
    void ChangeContentType() override;
    /// After the selection went back to all subjects.
    void ReChangeSameContentType();
    /// After a change of period: the same, unfiltered by game.
    void ChangePeriodType();
    void ResetAllContentFilters();

    /// Despite its name, true while the period selector holds *all* periods.
    bool GetIsOnlyCurrentPeriodFilter() const;
    SubjectPtr GetCurrentSubjectGameFilter() const override;
    bool IsActualSubject(const qel3::StudySubjectPayload& subject) const override;
    QueryPairs& ChangeParametrBySubject(const SubjectPtr& subject, QueryPairs& parameters,
                                        const std::string& key) const override;
    bool IsReportCardPanelVisible() const override;

    /// A press at `now` (game time, in seconds) goes through unless an earlier one locked the rows, and then locks
    /// them until `now + lock`.
    bool TakePressLock(float now, float lock);

    Task ShowNewReportCardCoroutine();
    Task OnReportCardSubjectPressedCoroutine(SubjectPtr subject);

private:
    Task ShowSelectedSubjectInContent();
    void MakeRoomBesideReportCard(const PanelSlot& panel, ContentType type);

    BannerManager& m_hub;

    SubjectPtr m_selectedSubject;
    /// Where the pupil left the card when it was let go, for the card built again.
    ReportCardPlace m_keptPlace;
    ContentType m_contentType = ContentType::Games;
    /// The game time until which the report card's rows ignore presses; 0 at start.
    float report_card_button_pressed_time = 0;
};

} // namespace orbisk
