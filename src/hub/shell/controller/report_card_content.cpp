/*
 * Decides which content page stands beside the report card and keeps the record of the current
 * content type in step with it. An id, either the recorded one or the one in the selector filter,
 * goes through one switch to a method for its page. Those page methods first call
 * MakeRoomBesideReportCard, which clears the other pages and stores the new type, and then show
 * their own panel. The period filter is used here too: it decides which subjects count when a
 * query is built from a subject. The selector filters and the recorded id are shared state, so a
 * page opened by another route should update both.
 */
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
#include "hub/shell/controller/content_state.h"
#include "hub/shell/controller/game_type.h"
#include "hub/shop/tutoring/tutoring_lessons.h"

namespace orbisk {
namespace {

// Without a filter manager the answer is 0, which then passes through the same switch as a chosen
// value.
int SelectedContentType()
{
    FilterForOmniSelectorManager* filters = FilterForOmniSelectorManager::Instance();
    return filters ? filters->content_type_filter.GetCurrentValue() : 0;
}

PeriodType SelectedPeriod()
{
    FilterForOmniSelectorManager* filters = FilterForOmniSelectorManager::Instance();
    return static_cast<PeriodType>(filters ? filters->period_type_filter.GetCurrentValue() : 0);
}

// Follows two chains, from the pupil to the curriculum's entry for this subject and from the
// public data to the pupil's level, and then asks the entry for an item at that level. A null at
// any step makes the answer false, so while the profile is incomplete no subject counts as taught.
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

// Reopens the page from the recorded id, whereas ReChangeSameContentType goes by the selector
// filter.
void BannerManager::ShowContentWithReportCard()
{
    const int id = m_content->m_current_content_type_id;
    DebugLog(fmt::format("ShowContentWithReportCard start m_current_content_type_id = {}", id));
    ShowContentWithReportCardByContentTypeID(id);
}

void BannerManager::ShowContentWithReportCardByContentTypeID(int contentTypeId)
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
    // An id that matches no case ends here as well, so any integer opens some page.
    default:
        return ShowGamesViewWithReportCard(ContentType::Games);
    }
}

// Call this before showing the page: it settles the recorded type, the selector filter and the
// title, but leaves showing `panel` to the caller.
void BannerManager::MakeRoomBesideReportCard(const PanelSlot& panel, ContentType type)
{
    for (const PanelSlot* content : Panels().ContentPanels()) {
        // Slots are compared by address, so `panel` must be the hub's own slot and not a copy.
        // Sparing it means that a page already open is not hidden just before it is shown again.
        if (content != &panel)
            content->HideAtOnce();
    }
    Panels().main_back_panel_ui.Show();
    SetContentTypeForReportCard(static_cast<int>(type));
    // The pages' content-type selectors name what is shown, however the page was reached.
    if (FilterForOmniSelectorManager* filters = FilterForOmniSelectorManager::Instance())
        filters->content_type_filter.SetValue(static_cast<int>(type));
    // Beside the report card the bar names the card; a page on its own names itself.
    if (!Panels().report_card_panel_ui.IsVisible())
        SetTitle(ContentTypeKey(type));
}

void BannerManager::ShowGamesViewWithReportCard(ContentType type)
{
    MakeRoomBesideReportCard(Panels().games_view_panel_ui, type);
    Panels().games_view_panel_ui.Show();
    UpdateGamesViewWithReportCard(type);
}

// Refills the games page without showing it or hiding the others. With a subject selected only
// that subject's previews are asked for, otherwise all of them; `type` picks between games and
// books in both cases.
void BannerManager::UpdateGamesViewWithReportCard(ContentType type)
{
    if (Panels().games_view_panel_ui && GetCurrentSelectedSubject())
        Panels().games_view_panel_ui->ShowGamePreviewBySubject(GameTypeOf(type));
    else if (Panels().games_view_panel_ui)
        Panels().games_view_panel_ui->ShowAllGamePreview(GameTypeOf(type));
}

void BannerManager::ShowTasksViewWithReportCard()
{
    MakeRoomBesideReportCard(Panels().tasks_view_panel_ui, ContentType::Tasks);
    Panels().tasks_view_panel_ui.Show();
}

// Lessons and templates share one panel and differ only in the content type passed to it, so going
// from one to the other leaves the panel in place and changes what it lists.
void BannerManager::ShowLessonsWithReportCard()
{
    MakeRoomBesideReportCard(Panels().zentor_content_panel_ui, ContentType::Lessons);
    if (ZentorContentPanelUI* page = Panels().zentor_content_panel_ui.get())
        page->Show(1, ZentorContentType::Lesson);
}

void BannerManager::ShowTemplatesWithReportCard()
{
    MakeRoomBesideReportCard(Panels().zentor_content_panel_ui, ContentType::Templates);
    if (ZentorContentPanelUI* page = Panels().zentor_content_panel_ui.get())
        page->Show(1, ZentorContentType::Template);
}

void BannerManager::ShowZentorTicketsWithReportCard()
{
    MakeRoomBesideReportCard(Panels().zentor_tickets_panel_ui, ContentType::Tickets);
    Panels().zentor_tickets_panel_ui.Show();
}

void BannerManager::ShowItemsWithReportCard()
{
    MakeRoomBesideReportCard(Panels().items_view_panel_ui, ContentType::Items);
    Panels().items_view_panel_ui.Show();
}

// Opens no page: it hides the content panels, shows the back panel and records Lessons, so a later
// ShowContentWithReportCard goes to the lessons page. The selector filter and the title are left
// as they were.
void BannerManager::ShowTicketsWithReportCard()
{
    for (const PanelSlot* content : Panels().ContentPanels())
        content->HideIfVisible();
    Panels().main_back_panel_ui.Show();
    SetContentTypeForReportCard(static_cast<int>(ContentType::Lessons));
}

void BannerManager::SetContentTypeForReportCard(int contentTypeId)
{
    m_content->m_current_content_type_id = contentTypeId;
}

void BannerManager::ChangeContentType()
{
    DebugLogNow("BannerManager ChangeContentType() start");
    ReChangeSameContentType();
}

// Runs the whole switch again even when the filter still holds the type on screen, which is how a
// page gets refreshed after another filter has changed.
void BannerManager::ReChangeSameContentType()
{
    ShowContentWithReportCardByContentTypeID(SelectedContentType());
}

void BannerManager::ChangePeriodType()
{
    // The reset comes first so that the page reopened by the next call is filled with the game
    // filters already cleared.
    ResetAllContentFilters();
    ChangeContentType();
}

void BannerManager::ResetAllContentFilters()
{
    if (Panels().games_view_panel_ui)
        Panels().games_view_panel_ui->ResetFilterForGamePreview();
}

bool BannerManager::GetIsOnlyCurrentPeriodFilter() const
{
    return SelectedPeriod() == PeriodType::All;
}

BannerManager::SubjectPtr BannerManager::GetCurrentSubjectGameFilter() const
{
    return Panels().games_view_panel_ui ? Panels().games_view_panel_ui->GetCurrentSubjectGameFilter() : nullptr;
}

// With the period at All every subject passes and the profile is not consulted. At CurrentLevel
// the pupil's curriculum decides, and any other period value rejects the subject.
bool BannerManager::IsActualSubject(const qel3::StudySubjectPayload& subject) const
{
    const PeriodType period = SelectedPeriod();
    return period == PeriodType::All || (period == PeriodType::CurrentLevel && IsTaughtAtPupilsLevel(subject));
}

// Appends to the caller's list and returns that same list. A positive id adds one pair, a negative
// id stands for a group and adds a pair for each child that passes the period filter, and a null
// subject or id 0 adds nothing. With key "s", id 12 adds s=12; id -3 with children 4 and 7, of
// which only 7 is taught at the pupil's level, adds s=7 while the period is CurrentLevel.
BannerManager::QueryPairs& BannerManager::ChangeParametrBySubject(const SubjectPtr& subject, QueryPairs& parameters,
                                                                  const std::string& key) const
{
    const int id = subject ? subject->Id() : 0;
    if (id > 0) {
        parameters.push_back({key, std::to_string(id)});
    } else if (id < 0) {
        // Goes one level down only: a child's id is written as it stands, even if that child has
        // children of its own. If no child passes, the list stays unchanged, just as it does for
        // no subject.
        for (const SubjectPtr& child : subject->Children()) {
            if (IsActualSubject(*child))
                parameters.push_back({key, std::to_string(child->Id())});
        }
    }
    return parameters;
}

} // namespace orbisk
