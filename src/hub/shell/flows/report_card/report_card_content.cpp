/*
 * Puts one kind of content beside the report card and decides which subjects the period selector
 * lets through. Each kind has its own Show method, which first calls MakeRoomBesideReportCard to
 * clear the other content panels and record the kind, then shows its page.
 * ShowContentWithReportCard repeats the kind recorded in m_contentType, while
 * ReChangeSameContentType takes it from the selector; both end in the same switch. The subject
 * checks stand apart from this and serve the pages that build queries.
 */
#include "hub/shell/flows/report_card/report_card_flow.h"

#include "hub/shell/banner_manager.h"
#include "hub/shell/controller/hub_panels.h"

#include "core/values/qel_string_pair.h"
#include "data/catalogue/curriculum/curriculum_info.h"
#include "data/catalogue/curriculum/subject_info.h"
#include "data/economy/study/study_subject_payload.h"
#include "data/player/educational_profile.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/player/public_items.h"
#include "hub/content/catalogue/games_view_panel_ui.h"
#include "hub/content/selector/selector_filters.h"
#include "hub/shell/controller/game_type.h"
#include "hub/shell/flows/catalogue/catalogue_flow.h"
#include "hub/shell/flows/navigation/navigation_flow.h"
#include "hub/shop/tutoring/tutoring_lessons.h"

#include <fmt/format.h>

// What stands beside the report card, and what the period selector lets through.

namespace orbisk {
namespace {

int SelectedContentType()
{
    // Without a filter manager the answer is 0, so callers need no check of their own;
    // SelectedPeriod does the same.
    FilterForOmniSelectorManager* filters = FilterForOmniSelectorManager::Instance();
    return filters ? filters->content_type_filter.GetCurrentValue() : 0;
}

PeriodType SelectedPeriod()
{
    FilterForOmniSelectorManager* filters = FilterForOmniSelectorManager::Instance();
    return static_cast<PeriodType>(filters ? filters->period_type_filter.GetCurrentValue() : 0);
}

// Looks the subject up in the pupil's curriculum by its id, then looks for the pupil's level
// within that entry. If any link is absent, such as the profile data or the subject's entry, the
// answer is false, so nothing counts as taught until the data is there.
bool IsTaughtAtPupilsLevel(const qel3::StudySubjectPayload& subject)
{
    const qel3::IPlayerProfile& profile = qel3::PlayerProfile::Instance();
    const auto pupil = profile.PupilInfo();
    const auto curriculum = pupil ? pupil->Curriculum() : nullptr;
    const auto node = curriculum ? curriculum->Item(subject.Id()) : nullptr;
    const auto publicData = profile.PublicData();
    const auto info = publicData ? publicData->IndexedInfo() : nullptr;
    return node && info && node->Item(info->Level());
}

} // namespace

void ReportCardFlow::ShowContentWithReportCard()
{
    // Repeats the kind last recorded, whether or not the selector has moved since.
    const int id = static_cast<int>(m_contentType);
    m_hub.DebugLog(fmt::format("ShowContentWithReportCard start m_current_content_type_id = {}", id));
    ShowContentWithReportCardByContentTypeID(id);
}

void ReportCardFlow::ShowContentWithReportCardByContentTypeID(int contentTypeId)
{
    switch (static_cast<ContentType>(contentTypeId)) {
    case ContentType::Tasks:
        return ShowTasksViewWithReportCard();
    case ContentType::Lessons:
        return ShowLessonsWithReportCard();
    case ContentType::Templates:
        return ShowTemplatesWithReportCard();
    case ContentType::Tickets:
        return ShowZentorTicketsWithReportCard();
    case ContentType::Items:
        return ShowItemsWithReportCard();
    case ContentType::Books:
        return ShowGamesViewWithReportCard(ContentType::Books);
    // An id without a case of its own shows the games. Books and games share one page and differ
    // only in the type passed on.
    default:
        return ShowGamesViewWithReportCard(ContentType::Games);
    }
}

void ReportCardFlow::HideAllPanelsWithReportCard()
{
    for (const PanelSlot* content : m_hub.Panels().ContentPanels())
        content->Hide();
}

void ReportCardFlow::HideAllPanelsWithReportCardWithoutSelectPanel(const PanelSlot& panel)
{
    for (const PanelSlot* content : m_hub.Panels().ContentPanels()) {
        // Slots are compared by address, so the caller has to pass the very slot that
        // ContentPanels() lists; a copy would be hidden with the rest.
        if (content != &panel)
            content->HideAtOnce();
    }
}

// Prepares the surroundings only; the caller shows the page itself afterwards. The given panel is
// not touched, so a page that is already open does not flicker out and in.
void ReportCardFlow::MakeRoomBesideReportCard(const PanelSlot& panel, ContentType type)
{
    HideAllPanelsWithReportCardWithoutSelectPanel(panel);
    m_hub.Panels().main_back_panel_ui.Show();
    SetContentTypeForReportCard(static_cast<int>(type));
    // The pages' content-type selectors name what is shown, however the page was reached.
    if (FilterForOmniSelectorManager* filters = FilterForOmniSelectorManager::Instance())
        filters->content_type_filter.SetValue(static_cast<int>(type));
    // Beside the report card the bar names the card; a page on its own names itself.
    if (!m_hub.Panels().report_card_panel_ui.IsVisible())
        m_hub.Navigation().SetTitle(ContentTypeKey(type));
}

void ReportCardFlow::ShowGamesViewWithReportCard(ContentType type)
{
    MakeRoomBesideReportCard(m_hub.Panels().games_view_panel_ui, type);
    m_hub.Panels().games_view_panel_ui.Show();
    // Comes after Show, because the update does nothing while the slot holds no page.
    UpdateGamesViewWithReportCard(type);
}

void ReportCardFlow::UpdateGamesViewWithReportCard(ContentType type)
{
    // A selected subject narrows the previews to that subject; with none selected, all previews of
    // the type are shown.
    if (m_hub.Panels().games_view_panel_ui && m_selectedSubject)
        m_hub.Panels().games_view_panel_ui->ShowGamePreviewBySubject(GameTypeOf(type));
    else if (m_hub.Panels().games_view_panel_ui)
        m_hub.Panels().games_view_panel_ui->ShowAllGamePreview(GameTypeOf(type));
}

void ReportCardFlow::ShowTasksViewWithReportCard()
{
    MakeRoomBesideReportCard(m_hub.Panels().tasks_view_panel_ui, ContentType::Tasks);
    m_hub.Panels().tasks_view_panel_ui.Show();
}

void ReportCardFlow::ShowLessonsWithReportCard()
{
    // Lessons and templates stand in the same panel, so moving between them hides nothing here,
    // and the content type passed to Show tells them apart.
    MakeRoomBesideReportCard(m_hub.Panels()._zentorContentPanelUI, ContentType::Lessons);
    if (ZentorContentPanelUI* page = m_hub.Panels()._zentorContentPanelUI.get())
        page->Show(1, ZentorContentType::Lesson);
}

void ReportCardFlow::ShowTemplatesWithReportCard()
{
    MakeRoomBesideReportCard(m_hub.Panels()._zentorContentPanelUI, ContentType::Templates);
    if (ZentorContentPanelUI* page = m_hub.Panels()._zentorContentPanelUI.get())
        page->Show(1, ZentorContentType::Template);
}

void ReportCardFlow::ShowZentorTicketsWithReportCard()
{
    MakeRoomBesideReportCard(m_hub.Panels().zentor_tickets_panel_ui, ContentType::Tickets);
    m_hub.Panels().zentor_tickets_panel_ui.Show();
}

void ReportCardFlow::ShowItemsWithReportCard()
{
    MakeRoomBesideReportCard(m_hub.Panels().items_view_panel_ui, ContentType::Items);
    m_hub.Panels().items_view_panel_ui.Show();
}

// Clears the content and leaves the background, without opening a page itself. Since the kind is
// recorded as lessons, the next ShowContentWithReportCard opens the lessons.
void ReportCardFlow::ShowTicketsWithReportCard()
{
    for (const PanelSlot* content : m_hub.Panels().ContentPanels())
        content->HideIfVisible();
    m_hub.Panels().main_back_panel_ui.Show();
    SetContentTypeForReportCard(static_cast<int>(ContentType::Lessons));
}

void ReportCardFlow::SetContentTypeForReportCard(int contentTypeId)
{
    m_contentType = static_cast<ContentType>(contentTypeId);
}

void ReportCardFlow::ChangeContentType()
{
    m_hub.DebugLogNow("BannerManager ChangeContentType() start");
    ReChangeSameContentType();
}

void ReportCardFlow::ReChangeSameContentType()
{
    // The selector's value is used rather than m_contentType, which may still hold the previous
    // kind; MakeRoomBesideReportCard then brings the two into line.
    ShowContentWithReportCardByContentTypeID(SelectedContentType());
}

void ReportCardFlow::ChangePeriodType()
{
    // The filter is dropped first, so that the content shown next is not listed by a choice made
    // under the old period.
    ResetAllContentFilters();
    ChangeContentType();
}

void ReportCardFlow::ResetAllContentFilters()
{
    m_hub.Catalogue().Listing().ResetFilter();
}

bool ReportCardFlow::GetIsOnlyCurrentPeriodFilter() const
{
    return SelectedPeriod() == PeriodType::All;
}

ReportCardFlow::SubjectPtr ReportCardFlow::GetCurrentSubjectGameFilter() const
{
    return m_hub.Catalogue().Listing().CurrentSubject();
}

bool ReportCardFlow::IsActualSubject(const qel3::StudySubjectPayload& subject) const
{
    const PeriodType period = SelectedPeriod();
    // Under All every subject passes, under CurrentLevel only those taught at the pupil's level,
    // and under any other value none.
    return period == PeriodType::All || (period == PeriodType::CurrentLevel && IsTaughtAtPupilsLevel(subject));
}

ReportCardFlow::QueryPairs& ReportCardFlow::ChangeParametrBySubject(const SubjectPtr& subject, QueryPairs& parameters,
                                                                    const std::string& key) const
{
    // The sign of the id picks the case. An id of 7 adds one pair with 7, without asking the
    // period selector. A negative id marks a root subject: with children 11 and 12, of which only
    // 11 is actual, one pair with 11 is added. Null or 0 adds nothing, which leaves the query
    // without a subject.
    const int id = subject ? subject->Id() : 0;
    if (id > 0) {
        parameters.push_back({key, std::to_string(id)});
    } else if (id < 0) {
        // Goes one level down only, and repeats the same key for each child that passes. If none
        // passes, the parameters stay as they were.
        for (const SubjectPtr& child : subject->Children()) {
            if (IsActualSubject(*child))
                parameters.push_back({key, std::to_string(child->Id())});
        }
    }
    return parameters;
}

} // namespace orbisk
