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
#include "hub/shell/banner_manager.h"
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

#include <cmath>
#include <iterator>

namespace orbisk {
namespace {

using qel3::PlayerProfile;

constexpr Seconds PRESS_LOCK{0.75};
/// A row takes a couple of milliseconds to make and fill: a long card is built over frames, this many rows each, so
/// that no frame stalls. The demo school's card still takes one.
constexpr int ROWS_PER_FRAME = 32;
constexpr int THEME_PREV = 1;
constexpr int THEME_NEXT = 0;

std::shared_ptr<qel3::CurriculumInfo> Curriculum()
{
    const auto pupil = PlayerProfile::Instance().PupilInfo();
    try {
        return pupil ? pupil->Curriculum() : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

const ColorItem* Theme(int id)
{
    const ColorManager* colors = ColorManager::Instance();
    return colors ? &colors->GetColorItemByID(id) : nullptr;
}

/// Rows ignore taps until this time; all rows and fold buttons share it.
bool TakePressLock()
{
    BannerManager* hub = BannerManager::Instance();
    const float now = static_cast<float>(MainLoop::Instance().GameTime().count());
    if (!hub)
        return true;
    if (now < hub->report_card_button_pressed_time)
        return false;
    hub->report_card_button_pressed_time = now + static_cast<float>(PRESS_LOCK.count());
    return true;
}

} // namespace

std::string ReportCardCategoryItemBase::PercentText(int earned, int target)
{
    const double share = target >= 1 ? static_cast<double>(earned) / target : 0;
    return std::to_string(static_cast<long long>(std::nearbyint(100 * share))) + "%";
}

bool ReportCardCategoryItemBase::IsRoot() const
{
    return m_categoryInfo && m_categoryInfo->Parents().empty();
}

void ReportCardCategoryItemBase::SetCategoryInfo(SubjectPtr subject)
{
    m_categoryInfo = std::move(subject);
    if (m_categoryInfo)
        Object().SetName("Subject" + std::to_string(m_categoryInfo->Id()));
    CategoryInfoUpdate();
}

void ReportCardCategoryItemBase::CategoryInfoUpdate()
{
    if (!m_categoryInfo)
        return;
    const BannerManager* hub = BannerManager::Instance();
    if (hub && hub->GetCurrentSelectedSubject() == m_categoryInfo)
        DoSelect();
    else
        DoUnSelect();
    if (QELIcons::Atlas())
        QELIcons::GetIcon(*m_categoryInfo).ApplyTo(*m_categorySprite);
    if (m_limitBack)
        m_limitBack->SetActive(false);
    m_categoryNameLabel->SetText(m_categoryInfo->Name()[BannerManager::CurrentLanguage()]);
    CategoryExperienceUpdate();

    const auto children = child_subjects ? *child_subjects : m_categoryInfo->Children();
    if (m_foldButton)
        m_foldButton->SetActive(!children.empty() && sub_category_template);
    // The arrow tells from the start whether the parts can be folded away or brought back.
    if (m_foldButtonSprite)
        m_foldButtonSprite->SetFlip(false, m_subcatigories_is_show);
    for (const SubjectPtr& child : children)
        AddSubCategory(child);
    ApplyColors();
}

void ReportCardCategoryItemBase::AddSubCategory(const SubjectPtr& subject)
{
    if (!sub_category_template)
        return;
    QQuickItem& parent = *Object().parentItem();
    auto& row = Instantiate<ReportCardCategoryItemBase>(sub_category_template, parent);
    row.is_current_period_only = is_current_period_only;
    row.current_period = current_period;
    row.target_period = target_period;
    row.OnClick = OnClick;
    sub_category_list.emplace_back(&row);
    row.SetCategoryInfo(subject);
    row.Object().SetActive(m_subcatigories_is_show);
}

void ReportCardCategoryItemBase::CategoryExperienceUpdate()
{
    if (!m_categoryInfo)
        return;
    m_period_status = SubjectPeriodStatus::Current;
    const auto pupil = PlayerProfile::Instance().PupilInfo();
    const auto publicData = PlayerProfile::Instance().PublicData();
    if (!pupil)
        return;
    const int id = m_categoryInfo->Id();
    const auto progress = pupil->GetSubjectProgress(id, target_period, false);
    int earned = progress.earned;
    int target = progress.target;
    if (publicData && publicData->Experience()->IsReady())
        earned = publicData->Experience()->Item(id);
    if (is_current_period_only) {
        // The figure counts everything up to this period, the bar this period alone: the legend above the rows says so.
        m_expLabel->SetText(std::to_string(earned) + "/" + std::to_string(target));
        m_expProgressBar->SetValue(pupil->GetSubjectProgress01(id, true));
        return;
    }
    const auto curriculum = Curriculum();
    if (const auto node = curriculum ? curriculum->Item(id) : nullptr) {
        qel3::SubjectInfo::PeriodPtr before;
        qel3::SubjectInfo::PeriodPtr after;
        if (!node->GetPeriodOrIfNotExistEmptyRangePeriods(current_period, before, after) && m_limitBack) {
            const auto& period = before ? before : after;
            if (period) {
                m_limitBack->SetActive(true);
                m_limitLabel->SetText(std::to_string(period->Number()));
                m_period_status = before ? SubjectPeriodStatus::Prev : SubjectPeriodStatus::Next;
                const auto then = pupil->GetSubjectProgress(id, period->Number(), false);
                earned = then.earned;
                target = then.target;
            }
        }
    }
    if (IsRoot()) {
        const auto local = pupil->GetSubjectProgress(id, current_period, true);
        m_expLabel->SetText(PercentText(local.earned, local.target));
        m_expProgressBar->SetValue(local.target >= 1 ? static_cast<float>(local.earned) / local.target : 0);
    } else {
        m_expLabel->SetText(std::to_string(earned) + "/" + std::to_string(target));
        m_expProgressBar->SetValue(target >= 1 ? static_cast<float>(earned) / target : 0);
    }
}

void ReportCardCategoryItemBase::ApplyColors()
{
    if (IsRoot()) {
        if (const ColorItem* theme = Theme(m_categoryInfo->Id()))
            SetRootColors(*theme);
        return;
    }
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
    for (const auto& row : sub_category_list) {
        if (row)
            row->DoUnSelect();
    }
}

void ReportCardCategoryItemBase::SetSubCategoriesIsShow(bool isShown)
{
    m_subcatigories_is_show = isShown;
    if (m_foldButtonSprite)
        m_foldButtonSprite->SetFlip(false, isShown);
    for (const auto& row : sub_category_list) {
        if (row)
            row->Object().SetActive(isShown);
    }
}

void ReportCardCategoryItemBase::RemoveSubcategorySubjects()
{
    for (const auto& row : std::exchange(sub_category_list, {})) {
        if (row)
            row->Object().DestroyNow();
    }
}

void ReportCardCategoryItemBase::UpdateInfoForSubcategorySubjects()
{
    if (m_categoryInfo)
        m_categoryNameLabel->SetText(m_categoryInfo->Name()[BannerManager::CurrentLanguage()]);
    for (const auto& row : sub_category_list) {
        if (row)
            row->UpdateInfoForSubcategorySubjects();
    }
}

void ReportCardCategoryItemBase::DoClick()
{
    if (!TakePressLock())
        return;
    if (OnClick)
        OnClick(*this);
    DoSelect();
}

void ReportCardCategoryItemBase::DoFoldClick()
{
    if (!TakePressLock())
        return;
    if (OnFoldClick)
        OnFoldClick(*this);
}

void ReportCardPanelUI::OnCreate()
{
    HUDAnimationPanel::OnCreate();
    SetInstance(this);
}

void ReportCardPanelUI::Start()
{
    HUDAnimationPanel::Start();
    OnShowStart.Add(this, &ReportCardPanelUI::OnReportCardPanelShowStart);
    GameOptions::CurrentOptionsData().OnLanguageChange.Add(this, &ReportCardPanelUI::DoLanguageChange);
    // Nothing of one pupil is left for the next, however the session ends.
    qel3::IAuth& auth = qel3::Auth::Instance();
    auth.OnLogout.Add(this, &ReportCardPanelUI::DoLogout);
    auth.OnSessionBroke.Add(this, &ReportCardPanelUI::DoLogout);
    // Pushed experience reloads the table, and the figures follow.
    qel3::HubObserver::Instance().OnExperienceUpdated.Add(this, &ReportCardPanelUI::UpdateExpirienceOfAllSubjects);
    OnReportCardPanelShowStart();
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

void ReportCardPanelUI::OnChangePeriodType()
{
    change_period_routine.Stop();
    change_period_routine = RoutineManager::Instance()->StartTask(ChangePeriodRoutine());
}

Task ReportCardPanelUI::ChangePeriodRoutine()
{
    FilterForOmniSelectorManager* filters = FilterForOmniSelectorManager::Instance();
    const int period = filters ? filters->period_type_filter.GetCurrentValue() : 0;
    if (!is_first_open && cashed_period == period)
        co_return;
    cashed_period = period;
    RemoveAllSubjects();
    co_await NextFrame();
    while (!PlayerProfile::Instance().PupilInfo())
        co_await NextFrame();
    if (period == 0 || period == 1)
        co_await CreateSubjects(period == 0);
    co_await NextFrame();
    m_scroll_view->ResetPosition();
    co_await NextFrame();
    if (BannerManager* hub = BannerManager::Instance())
        hub->ChangePeriodType();
    if (!is_need_ignor_checking_exist_subject_in_current_period)
        CheckExistSelectedSubjectInCurrentPeriod();
}

Task ReportCardPanelUI::CreateSubjects(bool onlyCurrentPeriod)
{
    const auto curriculum = Curriculum();
    if (!all_subjects || !curriculum)
        co_return;
    root_category_list.clear();
    last_period_tree.clear();
    const int level = qel3::ProfileHelper::PupilLevel();
    try {
        const auto tree =
            onlyCurrentPeriod ? curriculum->GetSubjectsTreeByPeriod(level) : curriculum->GetSubjectsTree();
        for (const auto& [subject, children] : tree)
            last_period_tree.emplace_back(subject, children);
    } catch (const std::exception&) {
        last_period_tree.clear();
    }
    // The highest id first.
    std::ranges::stable_sort(last_period_tree, std::greater{}, [](const auto& entry) { return entry.first->Id(); });
    // The rows show as they are made; the list of them is complete once all are there.
    int rowsThisFrame = 0;
    for (const auto& [subject, children] : last_period_tree) {
        if (rowsThisFrame > 0 && rowsThisFrame + 1 + std::ssize(children) > ROWS_PER_FRAME) {
            rowsThisFrame = 0;
            co_await NextFrame();
        }
        AddToRootCategoryList(subject, children, onlyCurrentPeriod);
        rowsThisFrame += 1 + static_cast<int>(children.size());
    }
    root_category_list = std::exchange(rows_being_made, {});
    if (onlyCurrentPeriod)
        is_first_open = false;
    if (empty_list_obj)
        empty_list_obj->SetActive(root_category_list.empty());
    if (bar_legend_obj)
        bar_legend_obj->SetActive(onlyCurrentPeriod && !root_category_list.empty());
    m_table->Reposition();
}

void ReportCardPanelUI::AddToRootCategoryList(const SubjectPtr& subject, const std::vector<SubjectPtr>& children,
                                              bool onlyCurrent)
{
    auto& row = Instantiate<ReportCardCategoryItemBase>(report_card_level_0_template_object, *m_table);
    rows_being_made.emplace_back(&row);
    row.OnClick = {this, &ReportCardPanelUI::DoSubcategoryClick};
    row.OnFoldClick = {this, &ReportCardPanelUI::DoFoldSubcategoryClick};
    row.is_current_period_only = onlyCurrent;
    row.child_subjects = children;
    row.current_period = qel3::ProfileHelper::PupilLevel();
    row.target_period = qel3::ProfileHelper::PupilLevel();
    row.SetCategoryInfo(subject);
}

void ReportCardPanelUI::CheckExistSelectedSubjectInCurrentPeriod()
{
    BannerManager* hub = BannerManager::Instance();
    const auto selected = hub ? hub->GetCurrentSelectedSubject() : nullptr;
    if (!selected)
        return;
    for (const auto& [root, children] : last_period_tree) {
        if (root == selected || std::ranges::find(children, selected) != children.end())
            return;
    }
    hub->ResetCurrentSelectedSubject();
}

void ReportCardPanelUI::DoSubcategoryClick(ReportCardCategoryItemBase& row)
{
    if (!OnSubjectPressed.IsEmpty()) {
        UnSelectAllCategories();
        OnSubjectPressed.Raise(row);
    }
    m_table->Reposition();
}

void ReportCardPanelUI::DoFoldSubcategoryClick(ReportCardCategoryItemBase& row)
{
    row.SetSubCategoriesIsShow(!row.SubCategoriesIsShow());
    OnFoldSubjectPressed.Raise(row);
    m_table->Reposition();
}

void ReportCardPanelUI::UnSelectAllCategories()
{
    for (const auto& row : root_category_list) {
        if (row)
            row->DoUnSelect();
    }
}

void ReportCardPanelUI::UpdateExpirienceOfAllSubjects()
{
    for (const auto& row : root_category_list) {
        if (!row)
            continue;
        row->CategoryExperienceUpdate();
        for (const auto& sub : row->SubCategories()) {
            if (sub)
                sub->CategoryExperienceUpdate();
        }
    }
}

void ReportCardPanelUI::RemoveAllSubjects()
{
    std::vector<Ref<ReportCardCategoryItemBase>> rows = std::exchange(root_category_list, {});
    std::ranges::move(std::exchange(rows_being_made, {}), std::back_inserter(rows));
    for (const auto& row : rows) {
        if (!row)
            continue;
        row->RemoveSubcategorySubjects();
        row->Object().DestroyNow();
    }
    if (empty_list_obj)
        empty_list_obj->SetActive(false);
    m_table->Reposition();
}

ReportCardCategoryItemBase* ReportCardCategoryItemBase::FindSubjectButtonBySubjectID(int id) const
{
    for (const auto& part : sub_category_list) {
        if (part && part->CategoryInfo() && part->CategoryInfo()->Id() == id)
            return part.get();
    }
    return nullptr;
}

void ReportCardCategoryItemBase::ShowContainer()
{
    if (m_back_Sprite)
        m_back_Sprite->SetAlpha(1);
}

void ReportCardCategoryItemBase::HideContainer()
{
    if (m_back_Sprite)
        m_back_Sprite->SetAlpha(0);
}

void ReportCardPanelUI::SelectCategoryByPayload(const qel3::StudySubjectPayload& subject)
{
    for (const auto& root : root_category_list) {
        if (!root)
            continue;
        if (ReportCardCategoryItemBase* part = root->FindSubjectButtonBySubjectID(subject.Id())) {
            part->DoSelect();
            return;
        }
    }
}

ReportCardCategoryItemBase* ReportCardPanelUI::FindSubjectButtonBySubjectID(int id) const
{
    for (const auto& root : root_category_list) {
        if (!root)
            continue;
        if (root->CategoryInfo() && root->CategoryInfo()->Id() == id)
            return root.get();
        if (ReportCardCategoryItemBase* part = root->FindSubjectButtonBySubjectID(id))
            return part;
    }
    return nullptr;
}

void ReportCardPanelUI::SetAllButtonsInteractive(bool interactive)
{
    for (Button* button : m_table->FindAllInChildren<Button>(Inactive::Include))
        button->SetInteractive(interactive);
}

void ReportCardPanelUI::ShowAllContainers()
{
    for (const auto& root : root_category_list) {
        if (root)
            root->ShowContainer();
    }
}

void ReportCardPanelUI::HideAllContainers()
{
    for (const auto& root : root_category_list) {
        if (root)
            root->HideContainer();
    }
}

void ReportCardPanelUI::UpdateExpirienceBySubjectId(int id)
{
    for (const auto& root : root_category_list) {
        if (!root)
            continue;
        if (root->CategoryInfo() && root->CategoryInfo()->Id() == id) {
            root->CategoryExperienceUpdate();
            return;
        }
        if (id <= 0)
            continue;
        if (ReportCardCategoryItemBase* part = root->FindSubjectButtonBySubjectID(id)) {
            part->CategoryExperienceUpdate();
            return;
        }
    }
}

void ReportCardPanelUI::DoLogout()
{
    // A card still being built was the last pupil's.
    change_period_routine.Stop();
    RemoveAllSubjects();
    // The next pupil has trees of their own.
    last_period_tree.clear();
    is_first_open = true;
}

void ReportCardPanelUI::DoSubjectSelectionReset()
{
    UnSelectAllCategories();
    SetNewSelectedSubject();
    OnSubjectSelectionReset.Raise();
}

void ReportCardPanelUI::SetNewSelectedSubject()
{
    if (FilterForOmniSelectorManager* filters = FilterForOmniSelectorManager::Instance()) {
        filters->selected_subject_filter.CreateHideOmniSelector();
        filters->selected_subject_filter.UpdateLocalization();
        selected_subject_main_label->SetText(filters->selected_subject_filter.GetCurrentText());
    }
}

void ReportCardPanelUI::DoPeriodTypeOmniSelectorShow()
{
    if (FilterForOmniSelectorManager* filters = FilterForOmniSelectorManager::Instance())
        filters->period_type_filter.CreateOmniSelector(*period_type_main_widget,
                                                       {this, &ReportCardPanelUI::OnPeriodTypeItemSelected});
}

void ReportCardPanelUI::OnPeriodTypeItemSelected(SelectorItem&)
{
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
    BannerManager* hub = BannerManager::Instance();
    if (!filters || !hub)
        return;
    const auto value = filters->selected_subject_filter.GetCurrentValue();
    if (!value || value->Id() == 0) {
        hub->ResetCurrentSelectedSubject();
        hub->ReChangeSameContentType();
    }
    selected_subject_main_label->SetText(filters->selected_subject_filter.GetCurrentText());
}

void ReportCardPanelUI::DoLanguageChange()
{
    OnReportCardPanelShowStart();
    for (const auto& row : root_category_list) {
        if (row)
            row->UpdateInfoForSubcategorySubjects();
    }
}

} // namespace orbisk
