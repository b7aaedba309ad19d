/*
 * Builds the report card's list of subjects and keeps it in step with the pupil's period,
 * experience, selection and language. A period change runs a routine that waits for the pupil's
 * info, turns the curriculum tree into roots with parts, flattens these into lines and gives their
 * count to a recycling list, which asks back for rows by line index. Figures, marks and folds live
 * in the roots, because a row widget goes on to show other lines as the list scrolls. Line indexes
 * hold only until the lines are made again, which any change of roots or folds requires.
 */
#include "hub/content/report_card/report_card_panel_ui.h"

#include "app_services/options/game_options.h"
#include "core/service/auth.h"
#include "data/catalogue/curriculum/curriculum_info.h"
#include "data/catalogue/curriculum/period_info.h"
#include "data/catalogue/curriculum/subject_info.h"
#include "data/economy/study/study_subject_payload.h"
#include "data/player/educational_profile.h"
#include "data/player/player_profile.h"
#include "data/player/player_public_data.h"
#include "data/player/profile_helper.h"
#include "data/player/public_items.h"
#include "hub/content/selector/selector_filters.h"
#include "hub/shell/flows/hub_language.h"
#include "hub/shell/flows/report_card/report_card_flow.h"
#include "hub/shell/routine_manager.h"
#include "hub/shell/themes/color_manager.h"
#include "hub/shell/themes/qel_icons.h"
#include "platform/runtime/main_loop.h"
#include "profile/player/hub_observer.h"
#include "scene/widgets/button.h"
#include "scene/widgets/grid.h"
#include "scene/widgets/label.h"
#include "scene/widgets/progress_bar.h"
#include "scene/widgets/scroll_view.h"
#include "scene/widgets/sprite.h"
#include "scene/widgets/widget.h"

#include <algorithm>
#include <cmath>

namespace orbisk {
namespace {

using qel3::PlayerProfile;

constexpr Seconds PRESS_LOCK{0.75};
// These ids go through Theme() just as subject ids do, so they name items of the same colour
// table.
constexpr int THEME_PREV = 1;
constexpr int THEME_NEXT = 0;

// Missing pupil info and a curriculum that throws while it is read both come out as null, so
// callers have one case to test.
std::shared_ptr<qel3::CurriculumInfo> Curriculum()
{
    const auto pupil = PlayerProfile::Instance().PupilInfo();
    try {
        return pupil ? pupil->Curriculum() : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Null means that there is no colour manager; the callers then leave the colours of the row as
// they are.
const ColorItem* Theme(int id)
{
    const ColorManager* colors = ColorManager::Instance();
    return colors ? &colors->GetColorItemByID(id) : nullptr;
}

/// Rows ignore taps until this time; all rows and fold buttons share it.
bool TakePressLock()
{
    // Without a flow there is no shared lock and the tap is let through. Callers test for an empty
    // row first, so that a tap on one does not reach the lock.
    ReportCardFlow* flow = ReportCardFlow::Current();
    const float now = static_cast<float>(MainLoop::Instance().GameTime().count());
    return !flow || flow->TakePressLock(now, static_cast<float>(PRESS_LOCK.count()));
}

/// The pupil's info, which tells the pupil's period, is loaded again whenever the school changes it, as a push says;
/// while it is, the period is not known, and a card made then would list the subjects of no period.
bool IsPupilInfoLoading()
{
    const auto publicData = PlayerProfile::Instance().PublicData();
    const auto info = publicData ? publicData->IndexedInfo() : nullptr;
    // Info that is missing or disposed counts as not loading, so the routine that polls this once
    // a frame does not wait on it.
    return info && !info->IsDisposed() && info->IsLoading();
}

/// The subject selected on the card, as the hub keeps it.
std::shared_ptr<qel3::StudySubjectPayload> SelectedSubject()
{
    const ReportCardFlow* flow = ReportCardFlow::Current();
    return flow ? flow->SelectedSubject() : nullptr;
}

} // namespace

// A target below 1 gives "0%" instead of a division by zero. Halves go to the even number in the
// default rounding mode: 1 of 8 is 12.5 and reads "12%", 3 of 8 is 37.5 and reads "38%". Nothing
// caps the result, so 15 of 10 reads "150%".
std::string ReportCardCategoryItemBase::PercentText(int earned, int target)
{
    const double share = target >= 1 ? static_cast<double>(earned) / target : 0;
    return std::to_string(static_cast<long long>(std::nearbyint(100 * share))) + "%";
}

// A row without a subject is not a root either, so false alone does not prove that the subject has
// parents to read.
bool ReportCardCategoryItemBase::IsRoot() const
{
    return m_categoryInfo && m_categoryInfo->Parents().empty();
}

// Puts a line on this row, whatever line it showed before. The figures go in before the colours,
// because ApplyColors reads the period status that ShowFigures stores. With a null subject just
// the line index and the empty subject are taken over, and ShownRows then leaves the row out.
void ReportCardCategoryItemBase::Fill(int line, SubjectPtr subject, bool isPart, const Figures& figures,
                                      std::optional<bool> partsShown, bool selected)
{
    m_line = line;
    m_categoryInfo = std::move(subject);
    if (!m_categoryInfo)
        return;
    Object().SetName("Subject" + std::to_string(m_categoryInfo->Id()));
    Object().setProperty("isSub", isPart);
    if (selected)
        DoSelect();
    else
        DoUnSelect();
    if (QELIcons::Atlas())
        QELIcons::GetIcon(*m_categoryInfo).ApplyTo(*m_categorySprite);
    m_categoryNameLabel->SetText(m_categoryInfo->Name()[CurrentHubLanguage()]);
    ShowFigures(figures);
    // No value in partsShown means that there is nothing to fold, so the button is hidden; true
    // and false both show it and differ in the way the arrow points.
    if (m_foldButton)
        m_foldButton->SetActive(partsShown.has_value());
    SetSubCategoriesIsShow(partsShown.value_or(true));
    ApplyColors();
}

// The line of -1 and the null subject are what ShownRows filters by, so a cleared row is not taken
// for a shown one even while its object is active.
void ReportCardCategoryItemBase::Clear()
{
    m_line = -1;
    m_categoryInfo = nullptr;
    Object().SetName({});
    m_categoryNameLabel->SetText({});
    m_expLabel->SetText({});
    DoUnSelect();
}

// Works the figures out afresh for this row alone; the figures that the panel keeps with the line
// are not touched.
void ReportCardCategoryItemBase::CategoryExperienceUpdate()
{
    if (!m_categoryInfo)
        return;
    ShowFigures(FiguresOf(m_categoryInfo->Id(), IsRoot(), is_current_period_only, current_period, target_period));
}

// Works out text, bar and badge without needing a row, so the panel can keep the result with the
// line. For the current period alone it returns early, with no badge. With all periods listed, a
// subject that the current period lacks takes its numbers from a neighbouring period: a pupil in
// period 5 whose subject was last taught in period 4 gets the badge 4, the status Prev and the
// totals up to period 4. Without a pupil the figures stay at their defaults.
ReportCardCategoryItemBase::Figures ReportCardCategoryItemBase::FiguresOf(int id, bool isRoot, bool currentPeriodOnly,
                                                                          int currentPeriod, int targetPeriod)
{
    Figures figures;
    const auto pupil = PlayerProfile::Instance().PupilInfo();
    const auto publicData = PlayerProfile::Instance().PublicData();
    if (!pupil)
        return figures;
    const auto progress = pupil->GetSubjectProgress(id, targetPeriod, false);
    int earned = progress.earned;
    int target = progress.target;
    // Once the experience table is ready it supplies the earned part, while the target still comes
    // from the pupil's progress.
    if (publicData && publicData->Experience()->IsReady())
        earned = publicData->Experience()->Item(id);
    if (currentPeriodOnly) {
        // The figure counts everything up to this period, the bar this period alone: the legend above the rows says so.
        figures.text = std::to_string(earned) + "/" + std::to_string(target);
        figures.bar = pupil->GetSubjectProgress01(id, true);
        return figures;
    }
    const auto curriculum = Curriculum();
    if (const auto node = curriculum ? curriculum->Item(id) : nullptr) {
        qel3::SubjectInfo::PeriodPtr before;
        qel3::SubjectInfo::PeriodPtr after;
        // An earlier period wins over a later one. If neither is found, the numbers read above
        // stand and no badge is set.
        if (!node->GetPeriodOrIfNotExistEmptyRangePeriods(currentPeriod, before, after)) {
            if (const auto& period = before ? before : after) {
                figures.badge = period->Number();
                figures.status = before ? SubjectPeriodStatus::Prev : SubjectPeriodStatus::Next;
                const auto then = pupil->GetSubjectProgress(id, period->Number(), false);
                earned = then.earned;
                target = then.target;
            }
        }
    }
    // A root shows the share of the current period alone, so 45 earned of 60 gives "75%" and a bar
    // of 0.75. The totals gathered above serve the parts, where 30 of 40 gives "30/40" and the
    // same bar; a badge and status found above apply to both kinds.
    if (isRoot) {
        const auto local = pupil->GetSubjectProgress(id, currentPeriod, true);
        figures.text = PercentText(local.earned, local.target);
        figures.bar = local.target >= 1 ? static_cast<float>(local.earned) / local.target : 0;
    } else {
        figures.text = std::to_string(earned) + "/" + std::to_string(target);
        figures.bar = target >= 1 ? static_cast<float>(earned) / target : 0;
    }
    return figures;
}

// The status is stored even if the row has no badge widget, since ApplyColors chooses the theme by
// it.
void ReportCardCategoryItemBase::ShowFigures(const Figures& figures)
{
    m_period_status = figures.status;
    m_expLabel->SetText(figures.text);
    m_expProgressBar->SetValue(figures.bar);
    if (!m_limitBack)
        return;
    // The badge is switched off as well as on, because the row may still show one from the line it
    // held before.
    m_limitBack->SetActive(figures.badge.has_value());
    if (figures.badge)
        m_limitLabel->SetText(std::to_string(*figures.badge));
}

// A root takes the theme of its own id, a part that of its first parent, so the parts match the
// root above them. With all periods listed, a part whose figures come from another period takes
// one of the two fixed themes instead. The row must have a subject.
void ReportCardCategoryItemBase::ApplyColors()
{
    if (IsRoot()) {
        if (const ColorItem* theme = Theme(m_categoryInfo->Id()))
            SetRootColors(*theme);
        return;
    }
    // Past the root branch a subject has at least one parent, which front() relies on.
    int themeId = m_categoryInfo->Parents().front()->Id();
    if (!is_current_period_only && m_period_status == SubjectPeriodStatus::Prev)
        themeId = THEME_PREV;
    else if (!is_current_period_only && m_period_status == SubjectPeriodStatus::Next)
        themeId = THEME_NEXT;
    if (const ColorItem* theme = Theme(themeId))
        SetChildColors(*theme);
}

void ReportCardCategoryItemBase::SetRootColors(const ColorItem& theme)
{
    m_back_Sprite->SetColor(theme.main_color);
    m_progressBackSprite->SetColor(theme.main_add_1_color);
    m_progresSprite->SetColor(theme.main_add_2_color);
    // The themes draw a root's icon in the colour of its ground, so the ground takes the subject's own colour.
    m_categoryBackSprite->SetColor(theme.main_icon_1_color.Color() == theme.main_icon_2_color.Color()
                                       ? theme.main_color
                                       : theme.main_icon_1_color);
    m_categorySprite->SetColor(theme.main_icon_2_color);
    if (m_foldButtonSprite)
        m_foldButtonSprite->SetColor(theme.main_button_1_color);
    m_categoryNameLabel->SetColor(theme.main_label_1_color);
    m_expLabel->SetColor(theme.main_label_2_color);
    SetButtonColors(theme.main_color);
}

// Both callers pass the colour of the row's ground, so hovering over or pressing the button does
// not tint the row differently.
void ReportCardCategoryItemBase::SetButtonColors(const QColor& color)
{
    if (!m_mainButton)
        return;
    m_mainButton->SetStateColor(Button::State::Hover, color);
    m_mainButton->SetStateColor(Button::State::Pressed, color);
}

void ReportCardCategoryItemBase::SetChildColors(const ColorItem& theme)
{
    m_back_Sprite->SetColor(theme.sub_color);
    m_progressBackSprite->SetColor(theme.sub_add_1_color);
    m_progresSprite->SetColor(theme.sub_add_2_color);
    m_categoryBackSprite->SetColor(theme.sub_icon_1_color);
    m_categorySprite->SetColor(theme.sub_icon_2_color);
    m_categoryNameLabel->SetColor(theme.sub_label_1_color);
    m_expLabel->SetColor(theme.sub_label_2_color);
    SetButtonColors(theme.sub_color);
    // The badge of an earlier period reads as open, that of a later one as closed.
    if (m_period_status == SubjectPeriodStatus::Current || !m_limitBackSprite || !m_limitLabel)
        return;
    const bool isEarlier = m_period_status == SubjectPeriodStatus::Prev;
    m_limitBackSprite->SetColor(isEarlier ? theme.sub_limit_open_icon_color : theme.sub_limit_close_icon_color);
    m_limitLabel->SetColor(isEarlier ? theme.sub_limit_open_label_color : theme.sub_limit_close_label_color);
}

void ReportCardCategoryItemBase::DoSelect()
{
    if (m_selectSprite)
        m_selectSprite->SetActive(true);
}

void ReportCardCategoryItemBase::DoUnSelect()
{
    if (m_selectSprite)
        m_selectSprite->SetActive(false);
}

// Keeps the flag and turns the arrow, nothing more: which parts are listed is decided by
// parts_shown in the panel's roots.
void ReportCardCategoryItemBase::SetSubCategoriesIsShow(bool isShown)
{
    m_subcatigories_is_show = isShown;
    if (m_foldButtonSprite)
        m_foldButtonSprite->SetFlip(false, isShown);
}

// Sets the name again in the hub's present language and leaves figures and colours alone, as they
// do not depend on it.
void ReportCardCategoryItemBase::UpdateInfoForSubcategorySubjects()
{
    if (m_categoryInfo)
        m_categoryNameLabel->SetText(m_categoryInfo->Name()[CurrentHubLanguage()]);
}

void ReportCardCategoryItemBase::ShowContainer()
{
    if (m_back_Sprite)
        m_back_Sprite->SetAlpha(1);
}

// The ground is made transparent while the row's object stays active, so ShownRows still finds the
// row and it can be refilled.
void ReportCardCategoryItemBase::HideContainer()
{
    if (m_back_Sprite)
        m_back_Sprite->SetAlpha(0);
}

// The handler runs before DoSelect because the panel's handler may take the marker off the shown
// rows, this one included; selecting first would be undone at once.
void ReportCardCategoryItemBase::DoClick()
{
    if (!m_categoryInfo || !TakePressLock())
        return;
    if (OnClick)
        OnClick(*this);
    DoSelect();
}

void ReportCardCategoryItemBase::DoFoldClick()
{
    if (!m_categoryInfo || !TakePressLock())
        return;
    if (OnFoldClick)
        OnFoldClick(*this);
}

void ReportCardRowList::List(int count, bool fromTop)
{
    // Set ahead of the reset, because FillRow compares slots with this count and would otherwise
    // judge them by the old list.
    m_count = count;
    // Read before the reset, after which the old place could no longer be asked for.
    const qreal offset = _scrollView ? _scrollView->Offset() : 0;
    ResetRows(count);
    if (fromTop || !_scrollView || offset <= 0)
        return;
    // Reset puts the pool back at the top; the view goes back where it was and the pool follows it there.
    _scrollView->SetOffset(offset);
    // The offset is read back from the view instead of reusing the local value, so the pool is
    // laid out for the place the view really has.
    Recycler().Recycle(_scrollView->Offset(), _scrollView->ViewLength());
}

// Slots past the end of the list, and rows asked for before the panel has set its callback, are
// left unfilled.
void ReportCardRowList::FillRow(SceneObject& row, int slot)
{
    ReportCardCategoryItemBase* shown = row.FindComponent<ReportCardCategoryItemBase>();
    if (shown && fill && slot < m_count)
        fill(*shown, slot);
}

// Null is an ordinary answer here: a line that is scrolled out of view has no row, though its data
// is still in the panel.
ReportCardCategoryItemBase* ReportCardRowList::RowOf(int line) const
{
    for (ReportCardCategoryItemBase* row : ShownRows()) {
        if (row->Line() == line)
            return row;
    }
    return nullptr;
}

// Includes inactive and cleared rows, for work that must also reach the spare ones, such as
// clearing them or locking their buttons.
std::vector<ReportCardCategoryItemBase*> ReportCardRowList::PoolRows() const
{
    std::vector<ReportCardCategoryItemBase*> rows;
    for (const auto& object : Rows()) {
        if (ReportCardCategoryItemBase* row = object ? object->FindComponent<ReportCardCategoryItemBase>() : nullptr)
            rows.push_back(row);
    }
    return rows;
}

// The pool's order need not be the order on screen, since rows are reused while scrolling, hence
// the sort by line.
std::vector<ReportCardCategoryItemBase*> ReportCardRowList::ShownRows() const
{
    std::vector<ReportCardCategoryItemBase*> rows = PoolRows();
    std::erase_if(rows, [](const ReportCardCategoryItemBase* row) {
        return !row->Object().IsActive() || row->Line() < 0 || !row->CategoryInfo();
    });
    std::ranges::sort(rows, {}, &ReportCardCategoryItemBase::Line);
    return rows;
}

ReportCardCategoryItemBase* ReportCardRowList::Reveal(int line)
{
    if (!_scrollView || line < 0 || line >= m_count)
        return nullptr;
    const qreal top = line * static_cast<qreal>(_itemHeight);
    const qreal offset = _scrollView->Offset();
    const qreal length = _scrollView->ViewLength();
    if (top < offset)
        _scrollView->SetOffset(top);
    else if (top + _itemHeight > offset + length)
        _scrollView->SetOffset(top + _itemHeight - length);
    Recycler().Recycle(_scrollView->Offset(), length);
    return RowOf(line);
}

// Runs as the card starts to hide. An empty card returns early and so does not overwrite a place
// kept before. Folds are kept by subject id, not by index, because the roots are made anew before
// the place is used.
void ReportCardPanelUI::KeepPlace() const
{
    ReportCardFlow* flow = ReportCardFlow::Current();
    if (!flow || m_roots.empty())
        return;
    ReportCardPlace place{.isKept = true, .period = cashed_period, .foldedIds = {}, .offset = 0};
    for (const ReportCardRoot& root : m_roots) {
        if (!root.parts_shown && root.line.subject)
            place.foldedIds.push_back(root.line.subject->Id());
    }
    if (m_scroll_view)
        place.offset = m_scroll_view->Offset();
    flow->KeepPlace(std::move(place));
}

// The callback is set here so that the table can already fill rows when the first list is made.
void ReportCardPanelUI::OnCreate()
{
    HUDAnimationPanel::OnCreate();
    SetInstance(this);
    if (m_table)
        m_table->fill = [this](ReportCardCategoryItemBase& row, int line) { FillRow(row, line); };
}

void ReportCardPanelUI::Start()
{
    HUDAnimationPanel::Start();
    OnShowStart.Add(this, &ReportCardPanelUI::OnReportCardPanelShowStart);
    OnHideStart.Add(this, &ReportCardPanelUI::KeepPlace);
    GameOptions::CurrentOptionsData().OnLanguageChange.Add(this, &ReportCardPanelUI::DoLanguageChange);
    // Nothing of one pupil is left for the next, however the session ends.
    qel3::IAuth& auth = qel3::Auth::Instance();
    auth.OnLogout.Add(this, &ReportCardPanelUI::DoLogout);
    auth.OnSessionBroke.Add(this, &ReportCardPanelUI::DoLogout);
    // Pushed experience reloads the table, and the figures follow.
    qel3::HubObserver::Instance().OnExperienceUpdated.Add(this, &ReportCardPanelUI::UpdateExpirienceOfAllSubjects);
    // The labels get their first texts here, without waiting for a show event.
    OnReportCardPanelShowStart();
}

void ReportCardPanelUI::OnDestroy()
{
    // The routine runs on the hub's host, which outlives the card.
    change_period_routine.Stop();
    HUDAnimationPanel::OnDestroy();
}

void ReportCardPanelUI::OnReportCardPanelShowStart()
{
    if (FilterForOmniSelectorManager* filters = FilterForOmniSelectorManager::Instance()) {
        period_type_main_label->SetText(filters->period_type_filter.GetCurrentText());
        selected_subject_main_label->SetText(filters->selected_subject_filter.GetCurrentText());
    }
}

void ReportCardPanelUI::SetFilterObjectOn(bool isOn)
{
    filter_obj->SetActive(isOn);
}

// The running routine is stopped first, so that two of them do not build the same card in turns
// across frames.
void ReportCardPanelUI::OnChangePeriodType()
{
    change_period_routine.Stop();
    change_period_routine = RoutineManager::Instance()->StartTask(ChangePeriodRoutine());
}

// Empties the card, waits for the pupil's info, makes the roots and lines, lists them and then
// restores the scroll place. Period 0 lists the pupil's current period and 1 all periods; another
// value leaves the card without subjects. It may be stopped at each co_await, so the state has to
// make sense to the next run at those points.
Task ReportCardPanelUI::ChangePeriodRoutine()
{
    FilterForOmniSelectorManager* filters = FilterForOmniSelectorManager::Instance();
    const int period = filters ? filters->period_type_filter.GetCurrentValue() : 0;
    // A repeated request for the period already listed ends here, except on a first open, when the
    // card is built in any case.
    if (!is_first_open && cashed_period == period)
        co_return;
    // A card built again after it was let go opens where the pupil left the last one, if its period is the same.
    ReportCardFlow* keeper = is_first_open ? ReportCardFlow::Current() : nullptr;
    // A copy: a routine stopped on its way leaves the place for the next.
    const ReportCardPlace kept = keeper ? keeper->KeptPlace() : ReportCardPlace{};
    const bool isBackWhereLeft = kept.isKept && kept.period == period;
    // Until the card is made again it lists no period, so that a routine stopped on its way leaves the next one to
    // make it whatever the period asked for.
    cashed_period = -1;
    RemoveAllSubjects();
    co_await NextFrame();
    // The card is made from the pupil's period as it is once the pupil's info is in, not as a load under way leaves it.
    while (!PlayerProfile::Instance().PupilInfo() || IsPupilInfoLoading())
        co_await NextFrame();
    // Noted only after the wait: a routine stopped while waiting leaves -1 behind, and the next
    // request builds the card.
    cashed_period = period;
    const bool isListed = (period == 0 || period == 1) && CreateSubjects(period == 0);
    // Folds are put back before MakeLines, which leaves out the parts of folded roots.
    if (isBackWhereLeft) {
        for (ReportCardRoot& root : m_roots) {
            if (root.line.subject && std::ranges::count(kept.foldedIds, root.line.subject->Id()) > 0)
                root.parts_shown = false;
        }
    }
    MakeLines();
    // The rows in view sum their subjects' figures as they are filled: after the reading of the curriculum, in the
    // same turn, a school of thousands of subjects held the screen for several frames.
    co_await NextFrame();
    if (isListed)
        ListSubjects();
    co_await NextFrame();
    m_scroll_view->ResetPosition();
    // The offset is set after the listing, which starts from the top and would lose it. The kept
    // place is given up only now that it has been used.
    if (isBackWhereLeft) {
        m_scroll_view->SetOffset(kept.offset);
        if (ReportCardFlow* flow = ReportCardFlow::Current())
            flow->ForgetKeptPlace();
    }
    co_await NextFrame();
    if (ReportCardFlow* flow = ReportCardFlow::Current())
        flow->ChangePeriodType();
    // Comes last because the check may read the selection against the roots that were just made.
    if (!is_need_ignor_checking_exist_subject_in_current_period)
        CheckExistSelectedSubjectInCurrentPeriod();
}

// Makes the roots but no lines or rows. False means that there was nothing to read from; a
// curriculum that throws still gives true with no roots, and ListSubjects then shows the
// empty-list notice.
bool ReportCardPanelUI::CreateSubjects(bool onlyCurrentPeriod)
{
    const auto curriculum = Curriculum();
    if (!all_subjects || !curriculum)
        return false;
    m_roots.clear();
    const int level = qel3::ProfileHelper::PupilLevel();
    const SubjectPtr selected = SelectedSubject();
    const auto lineOf = [&](const SubjectPtr& subject) {
        // The mark compares pointers, not ids, so it is set only if the selection is the very
        // object that the curriculum's tree holds.
        return ReportCardLine{.subject = subject, .marked = selected && subject == selected, .figures = {}};
    };
    // The lines are made straight from the tree that the curriculum keeps, not from a copy of it: a large school's
    // period has thousands of subjects.
    try {
        const auto& tree =
            onlyCurrentPeriod ? curriculum->GetSubjectsTreeByPeriod(level) : curriculum->GetSubjectsTree();
        m_roots.reserve(tree.size());
        for (const auto& [subject, children] : tree) {
            ReportCardRoot& root = m_roots.emplace_back(ReportCardRoot{.line = lineOf(subject), .parts = {}});
            root.parts.reserve(children.size());
            for (const SubjectPtr& child : children)
                root.parts.push_back(lineOf(child));
        }
    } catch (const std::exception&) {
        // A throw midway would leave some of the roots made, so the partial list is dropped.
        m_roots.clear();
    }
    // The highest id first.
    std::ranges::stable_sort(m_roots, std::greater{},
                             [](const ReportCardRoot& root) { return root.line.subject->Id(); });
    m_current_period_only = onlyCurrentPeriod;
    m_period = level;
    // Listing the current period ends the first open; listing all periods leaves the flag as it
    // is.
    if (onlyCurrentPeriod)
        is_first_open = false;
    return true;
}

void ReportCardPanelUI::ListSubjects()
{
    if (m_table)
        m_table->List(static_cast<int>(m_lines.size()), true);
    if (empty_list_obj)
        empty_list_obj->SetActive(m_roots.empty());
    // The legend explains why text and bar count different things, which is so only when the
    // current period is listed alone.
    if (bar_legend_obj)
        bar_legend_obj->SetActive(m_current_period_only && !m_roots.empty());
}

// Flattens the roots into what the list shows. With root A open over parts a1 and a2, and root B
// folded over b1, the lines are A, a1, a2, B: index 3 is B itself, and b1 has no line.
void ReportCardPanelUI::MakeLines()
{
    m_lines.clear();
    for (int root = 0; root < std::ssize(m_roots); ++root) {
        m_lines.push_back({.root = root});
        if (!m_roots[root].parts_shown)
            continue;
        for (int part = 0; part < std::ssize(m_roots[root].parts); ++part)
            m_lines.push_back({.root = root, .part = part});
    }
}

// The lines are made before the table is told their count, because filling a row looks its index
// up in m_lines.
void ReportCardPanelUI::ListLines(bool fromTop)
{
    MakeLines();
    if (m_table)
        m_table->List(static_cast<int>(m_lines.size()), fromTop);
}

// Gives null for a place out of range, where LineAt throws std::out_of_range. The pointer is good
// until m_roots is next changed.
ReportCardLine* ReportCardPanelUI::MutableLine(LineRef at)
{
    if (at.root < 0 || at.root >= std::ssize(m_roots))
        return nullptr;
    ReportCardRoot& root = m_roots[at.root];
    if (at.part < 0)
        return &root.line;
    return at.part < std::ssize(root.parts) ? &root.parts[at.part] : nullptr;
}

const ReportCardLine& ReportCardPanelUI::LineAt(LineRef at) const
{
    const ReportCardRoot& root = m_roots.at(at.root);
    return at.part < 0 ? root.line : root.parts.at(at.part);
}

// Serves both as the table's callback and for refilling a row in place, so it sets everything that
// a reused row could carry over from another line.
void ReportCardPanelUI::FillRow(ReportCardCategoryItemBase& row, int index)
{
    if (index < 0 || index >= std::ssize(m_lines))
        return;
    const LineRef at = m_lines[index];
    ReportCardRoot& root = m_roots[at.root];
    // Dereferenced without a test because m_lines is made from m_roots; code that adds or removes
    // roots or parts must make the lines again before a row is filled.
    ReportCardLine& line = *MutableLine(at);
    const bool isPart = at.part >= 0;
    row.is_current_period_only = m_current_period_only;
    row.current_period = m_period;
    row.target_period = m_period;
    row.OnClick = {this, &ReportCardPanelUI::DoSubcategoryClick};
    row.OnFoldClick = {this, &ReportCardPanelUI::DoFoldSubcategoryClick};
    // The figures are worked out when a line is first shown, not for every line the card holds.
    if (!line.figures) {
        line.figures = ReportCardCategoryItemBase::FiguresOf(line.subject->Id(), line.subject->Parents().empty(),
                                                             m_current_period_only, m_period, m_period);
    }
    const std::optional<bool> partsShown =
        !isPart && !root.parts.empty() ? std::optional<bool>(root.parts_shown) : std::nullopt;
    row.Fill(index, line.subject, isPart, *line.figures, partsShown, line.marked);
    // Hidden containers concern roots only, so a part gets its ground back even if its row last
    // showed a hidden root.
    if (!isPart && !m_containers_shown)
        row.HideContainer();
    else
        row.ShowContainer();
    // Inactive buttons are included so that a fold button hidden now has the right state when the
    // row later shows a root with parts.
    for (Button* button : row.Object().FindAllInChildren<Button>(Inactive::Include))
        button->SetInteractive(m_buttons_interactive);
}

// Null if the line is folded away as well as if it is out of view.
ReportCardCategoryItemBase* ReportCardPanelUI::RowOf(LineRef at) const
{
    const auto found = std::ranges::find(m_lines, at);
    return found == m_lines.end() || !m_table ? nullptr : m_table->RowOf(static_cast<int>(found - m_lines.begin()));
}

// A part of a folded root has no line and gives null; SetPartsShown has to open the root first.
ReportCardCategoryItemBase* ReportCardPanelUI::Reveal(LineRef at)
{
    const auto found = std::ranges::find(m_lines, at);
    return found == m_lines.end() || !m_table ? nullptr : m_table->Reveal(static_cast<int>(found - m_lines.begin()));
}

std::vector<ReportCardCategoryItemBase*> ReportCardPanelUI::ShownRows() const
{
    return m_table ? m_table->ShownRows() : std::vector<ReportCardCategoryItemBase*>{};
}

// A line out of view needs nothing here, because its row is filled from the same data once it
// scrolls in.
void ReportCardPanelUI::Refill(LineRef at)
{
    if (ReportCardCategoryItemBase* row = RowOf(at))
        FillRow(*row, row->Line());
}

void ReportCardPanelUI::RefillShownRows()
{
    for (ReportCardCategoryItemBase* row : ShownRows())
        FillRow(*row, row->Line());
}

// Drops the selection if the current period does not have the subject, be it as a root or as a
// part. A subject is matched by pointer, as when the lines are marked.
void ReportCardPanelUI::CheckExistSelectedSubjectInCurrentPeriod()
{
    ReportCardFlow* flow = ReportCardFlow::Current();
    const auto selected = flow ? flow->SelectedSubject() : nullptr;
    if (!selected)
        return;
    // The selection follows the pupil's current period, also while every period is listed.
    const auto curriculum = m_current_period_only ? nullptr : Curriculum();
    bool isCurrent = false;
    try {
        if (curriculum) {
            isCurrent = std::ranges::any_of(
                curriculum->GetSubjectsTreeByPeriod(qel3::ProfileHelper::PupilLevel()), [&](const auto& entry) {
                    return entry.first == selected || std::ranges::find(entry.second, selected) != entry.second.end();
                });
        } else {
            // The card lists the current period: its lines are that period's tree.
            isCurrent = std::ranges::any_of(m_roots, [&](const ReportCardRoot& root) {
                return root.line.subject == selected ||
                       std::ranges::find(root.parts, selected, &ReportCardLine::subject) != root.parts.end();
            });
        }
    } catch (const std::exception&) {
        // A curriculum that cannot be read counts as not having the subject, so the selection is
        // reset.
        isCurrent = false;
    }
    if (!isCurrent)
        flow->ResetSelectedSubject();
}

void ReportCardPanelUI::DoSubcategoryClick(ReportCardCategoryItemBase& row)
{
    // Read before the event, since a listener could cause the row to be filled with another line.
    const int index = row.Line();
    if (!OnSubjectPressed.IsEmpty()) {
        UnSelectAllCategories();
        OnSubjectPressed.Raise(row);
    }
    // The tapped row shows its marker next; the line keeps it while the row goes on to other lines.
    if (index >= 0 && index < std::ssize(m_lines)) {
        if (ReportCardLine* line = MutableLine(m_lines[index]))
            line->marked = true;
    }
}

// Acts on roots only. The arrow is turned and the event raised while the row still shows the
// tapped root; relisting comes last because it may give the row to another line. The list keeps
// its scroll place.
void ReportCardPanelUI::DoFoldSubcategoryClick(ReportCardCategoryItemBase& row)
{
    const int index = row.Line();
    if (index < 0 || index >= std::ssize(m_lines) || m_lines[index].part >= 0)
        return;
    const int root = m_lines[index].root;
    const bool shown = !m_roots[root].parts_shown;
    m_roots[root].parts_shown = shown;
    row.SetSubCategoriesIsShow(shown);
    OnFoldSubjectPressed.Raise(row);
    ListLines(false);
}

// Folds or opens a root from code, without raising the fold event. A root already in the wanted
// state returns early, which spares a relisting.
void ReportCardPanelUI::SetPartsShown(int root, bool shown)
{
    if (root < 0 || root >= std::ssize(m_roots) || m_roots[root].parts_shown == shown)
        return;
    m_roots[root].parts_shown = shown;
    ListLines(false);
}

// The marks are cleared in the data and the markers on the rows in view; rows filled later take
// theirs from the data.
void ReportCardPanelUI::UnSelectAllCategories()
{
    for (ReportCardRoot& root : m_roots) {
        root.line.marked = false;
        for (ReportCardLine& part : root.parts)
            part.marked = false;
    }
    for (ReportCardCategoryItemBase* row : ShownRows())
        row->DoUnSelect();
}

// Kept figures are dropped for all lines but worked out again just for those in view; the others
// follow when they are scrolled to.
void ReportCardPanelUI::UpdateExpirienceOfAllSubjects()
{
    for (ReportCardRoot& root : m_roots) {
        root.line.figures.reset();
        for (ReportCardLine& part : root.parts)
            part.figures.reset();
    }
    RefillShownRows();
}

// The list is emptied first, then the whole pool is cleared, so spare rows do not keep an old
// subject either. The empty-list notice is hidden because it is up to ListSubjects to find that
// there is nothing to show.
void ReportCardPanelUI::RemoveAllSubjects()
{
    m_roots.clear();
    m_lines.clear();
    if (m_table) {
        m_table->List(0, true);
        for (ReportCardCategoryItemBase* row : m_table->PoolRows())
            row->Clear();
    }
    if (empty_list_obj)
        empty_list_obj->SetActive(false);
}

// The result is a place in m_roots, not a line index, so a part is found even while its root is
// folded. If an id occurs under several roots, the first one is given.
std::optional<ReportCardPanelUI::LineRef> ReportCardPanelUI::FindSubject(int id) const
{
    for (int root = 0; root < std::ssize(m_roots); ++root) {
        const ReportCardRoot& entry = m_roots[root];
        if (entry.line.subject && entry.line.subject->Id() == id)
            return LineRef{.root = root};
        const auto part = std::ranges::find_if(
            entry.parts, [id](const ReportCardLine& line) { return line.subject && line.subject->Id() == id; });
        if (part != entry.parts.end())
            return LineRef{.root = root, .part = static_cast<int>(part - entry.parts.begin())};
    }
    return std::nullopt;
}

// Looks among the parts only and stops at the first match. Other marks stay, so a caller that
// wants a single one has to clear them beforehand.
void ReportCardPanelUI::SelectCategoryByPayload(const qel3::StudySubjectPayload& subject)
{
    for (int root = 0; root < std::ssize(m_roots); ++root) {
        auto& parts = m_roots[root].parts;
        const auto part = std::ranges::find_if(
            parts, [&](const ReportCardLine& line) { return line.subject && line.subject->Id() == subject.Id(); });
        if (part != parts.end()) {
            part->marked = true;
            Refill({.root = root, .part = static_cast<int>(part - parts.begin())});
            return;
        }
    }
}

// Null covers two cases: the subject is not on the card, or its line has no row at the moment.
ReportCardCategoryItemBase* ReportCardPanelUI::FindSubjectButtonBySubjectID(int id) const
{
    const auto found = FindSubject(id);
    return found ? RowOf(*found) : nullptr;
}

// The flag is kept for rows that are filled later, while the loop covers the whole pool at once,
// spare rows included.
void ReportCardPanelUI::SetAllButtonsInteractive(bool interactive)
{
    m_buttons_interactive = interactive;
    if (!m_table)
        return;
    for (ReportCardCategoryItemBase* row : m_table->PoolRows()) {
        for (Button* button : row->Object().FindAllInChildren<Button>(Inactive::Include))
            button->SetInteractive(interactive);
    }
}

void ReportCardPanelUI::ShowAllContainers()
{
    m_containers_shown = true;
    RefillShownRows();
}

// Setting the flag is not enough by itself: the refill applies it to the roots in view, and
// FillRow to the others as they appear.
void ReportCardPanelUI::HideAllContainers()
{
    m_containers_shown = false;
    RefillShownRows();
}

// Drops the figures of the first line with this id and refills its row if it has one; other lines
// keep theirs.
void ReportCardPanelUI::UpdateExpirienceBySubjectId(int id)
{
    for (int root = 0; root < std::ssize(m_roots); ++root) {
        ReportCardRoot& entry = m_roots[root];
        if (entry.line.subject && entry.line.subject->Id() == id) {
            entry.line.figures.reset();
            Refill({.root = root});
            return;
        }
        // An id of 0 or below is matched against roots only.
        if (id <= 0)
            continue;
        const auto part = std::ranges::find_if(
            entry.parts, [id](const ReportCardLine& line) { return line.subject && line.subject->Id() == id; });
        if (part != entry.parts.end()) {
            part->figures.reset();
            Refill({.root = root, .part = static_cast<int>(part - entry.parts.begin())});
            return;
        }
    }
}

void ReportCardPanelUI::DoLogout()
{
    // A card still being built was the last pupil's.
    change_period_routine.Stop();
    RemoveAllSubjects();
    // Without this, the next pupil's request for the same period would be skipped as a repeat,
    // since cashed_period is not reset here.
    is_first_open = true;
}

// Marks, selector and label are brought up to date before listeners hear of the reset.
void ReportCardPanelUI::DoSubjectSelectionReset()
{
    UnSelectAllCategories();
    SetNewSelectedSubject();
    OnSubjectSelectionReset.Raise();
}

void ReportCardPanelUI::UpdateSubjectSelector()
{
    if (FilterForOmniSelectorManager* filters = FilterForOmniSelectorManager::Instance()) {
        filters->selected_subject_filter.CreateHideOmniSelector();
        filters->selected_subject_filter.UpdateLocalization();
    }
}

void ReportCardPanelUI::SetNewSelectedSubject()
{
    UpdateSubjectSelector();
    // Read after the selector has been updated, so that the label gets the text as it is now.
    if (FilterForOmniSelectorManager* filters = FilterForOmniSelectorManager::Instance())
        selected_subject_main_label->SetText(filters->selected_subject_filter.GetCurrentText());
}

void ReportCardPanelUI::DoPeriodTypeOmniSelectorShow()
{
    if (FilterForOmniSelectorManager* filters = FilterForOmniSelectorManager::Instance())
        filters->period_type_filter.CreateOmniSelector(*period_type_main_widget,
                                                       {this, &ReportCardPanelUI::OnPeriodTypeItemSelected});
}

void ReportCardPanelUI::OnPeriodTypeItemSelected(SelectorItem&)
{
    // The routine reads the new value from the filter itself; the labels are set right after, as
    // the list takes several frames to follow.
    OnChangePeriodType();
    OnReportCardPanelShowStart();
}

void ReportCardPanelUI::DoSelectedSubjectOmniSelectorShow()
{
    if (FilterForOmniSelectorManager* filters = FilterForOmniSelectorManager::Instance()) {
        filters->selected_subject_filter.UpdateLocalization();
        filters->selected_subject_filter.CreateOmniSelector(*selected_subject_main_widget,
                                                            {this, &ReportCardPanelUI::OnSelectedSubjectItemSelected});
    }
}

void ReportCardPanelUI::OnSelectedSubjectItemSelected(SelectorItem&)
{
    FilterForOmniSelectorManager* filters = FilterForOmniSelectorManager::Instance();
    ReportCardFlow* flow = ReportCardFlow::Current();
    if (!filters || !flow)
        return;
    const auto value = filters->selected_subject_filter.GetCurrentValue();
    // No value and an id of 0 both mean that no subject is chosen, so the flow's selection is
    // reset and its content asked for again.
    if (!value || value->Id() == 0) {
        flow->ResetSelectedSubject();
        flow->ReChangeSameContentType();
    }
    selected_subject_main_label->SetText(filters->selected_subject_filter.GetCurrentText());
}

void ReportCardPanelUI::DoLanguageChange()
{
    OnReportCardPanelShowStart();
    // Rows in view are enough: the others read the name in the present language when they are
    // filled.
    for (ReportCardCategoryItemBase* row : ShownRows())
        row->UpdateInfoForSubcategorySubjects();
}

} // namespace orbisk
