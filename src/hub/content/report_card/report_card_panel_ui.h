#pragma once

#include "ui/hub_panels/hud_animation_panel.h"

#include <map>

class QColor;

namespace orbisk {

namespace qel3 {
class IStudySubjects;
class StudySubjectPayload;
} // namespace qel3

class Button;
class Widget;
class ColorItem;
class Grid;
class Label;
class ProgressBar;
class ScrollView;
class SelectorItem;
class Sprite;

/// One row of the report card: a subject's icon, name, experience figure and bar, in the colours of its root.
/// A root row makes the rows of its children below itself.
class ReportCardCategoryItemBase : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using SubjectPtr = std::shared_ptr<qel3::StudySubjectPayload>;
    enum class SubjectPeriodStatus { Current, Prev, Next };

    Callback<ReportCardCategoryItemBase&> OnClick;
    Callback<ReportCardCategoryItemBase&> OnFoldClick;

    const SubjectPtr& CategoryInfo() const { return m_categoryInfo; }
    void SetCategoryInfo(SubjectPtr subject);
    void CategoryExperienceUpdate();
    void DoSelect();
    void DoUnSelect();
    void SetRootColors(const ColorItem& theme);
    void SetChildColors(const ColorItem& theme);
    SubjectPeriodStatus PeriodStatus() const { return m_period_status; }
    /// Where the figures come from; the next colouring follows it.
    void SetPeriodStatus(SubjectPeriodStatus status) { m_period_status = status; }
    bool SubCategoriesIsShow() const { return m_subcatigories_is_show; }
    void SetSubCategoriesIsShow(bool isShown);
    void RemoveSubcategorySubjects();
    void UpdateInfoForSubcategorySubjects();
    const std::vector<Ref<ReportCardCategoryItemBase>>& SubCategories() const { return sub_category_list; }
    /// The first of this row's parts with that subject id, or null.
    ReportCardCategoryItemBase* FindSubjectButtonBySubjectID(int id) const;
    void ShowContainer();
    void HideContainer();
    /// The label of a root row in the all-periods view: the percentage, halves to the even neighbour.
    static std::string PercentText(int earned, int target);

    Q_INVOKABLE void DoClick();
    Q_INVOKABLE void DoFoldClick();

    bool is_current_period_only = true;
    int current_period = 0;
    int target_period = 0;
    std::optional<std::vector<SubjectPtr>> child_subjects;

    AUTHORED_REF(SceneObject, m_selectSprite)
    AUTHORED_REF(Widget, m_back_Sprite)
    AUTHORED_REF(Sprite, m_categorySprite)
    AUTHORED_REF(Widget, m_categoryBackSprite)
    AUTHORED_REF(Label, m_categoryNameLabel)
    AUTHORED_REF(Label, m_expLabel)
    AUTHORED_REF(ProgressBar, m_expProgressBar)
    AUTHORED_REF(Widget, m_progressBackSprite)
    AUTHORED_REF(Widget, m_progresSprite)
    AUTHORED_REF(SceneObject, m_foldButton)
    AUTHORED_REF(Sprite, m_foldButtonSprite)
    AUTHORED_REF(SceneObject, m_limitBack)
    AUTHORED_REF(Widget, m_limitBackSprite)
    AUTHORED_REF(Label, m_limitLabel)
    AUTHORED_REF(Button, m_mainButton)
    AUTHORED_TEMPLATE(sub_category_template)

private:
    void CategoryInfoUpdate();
    void AddSubCategory(const SubjectPtr& subject);
    void ApplyColors();
    void SetButtonColors(const QColor& color);
    bool IsRoot() const;

    SubjectPtr m_categoryInfo;
    std::vector<Ref<ReportCardCategoryItemBase>> sub_category_list;
    SubjectPeriodStatus m_period_status = SubjectPeriodStatus::Current;
    bool m_subcatigories_is_show = true;
};

/// The pupil's progress per subject, for the current period or for all; a tap on a row selects its subject for the
/// page beside the card. Its rows are built anew, over frames, when the period filter changes, and go at sign-out. Main
/// thread only.
class ReportCardPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    using SubjectPtr = std::shared_ptr<qel3::StudySubjectPayload>;

    SCENE_INSTANCE(ReportCardPanelUI)

    Event<ReportCardCategoryItemBase&> OnSubjectPressed;
    Event<ReportCardCategoryItemBase&> OnFoldSubjectPressed;
    Event<> OnSubjectSelectionReset;

    void SetStudySubjects(std::shared_ptr<qel3::IStudySubjects> subjects) { all_subjects = std::move(subjects); }
    void PeriodTypeUpdateCurrentType() { OnChangePeriodType(); }
    void OnChangePeriodType();
    void UnSelectAllCategories();
    void OnReportCardPanelShowStart();
    void SetFilterObjectOn(bool isOn);
    void UpdateExpirienceOfAllSubjects();
    void RemoveAllSubjects();
    void DoLogout();
    void DoSubjectSelectionReset();
    void SetNewSelectedSubject();
    const std::vector<Ref<ReportCardCategoryItemBase>>& RootRows() const { return root_category_list; }

    /// Marks the first part, under any subject, with that subject's id.
    void SelectCategoryByPayload(const qel3::StudySubjectPayload& subject);
    /// The first row with that id, looking at each subject and then at its parts; null when there is none.
    ReportCardCategoryItemBase* FindSubjectButtonBySubjectID(int id) const;
    /// Every button of the table, hidden ones included, stops or starts taking presses.
    void LockAllButtons() { SetAllButtonsInteractive(false); }
    void UnLockAllButtons() { SetAllButtonsInteractive(true); }
    void ShowAllContainers();
    void HideAllContainers();
    /// Refreshes the figures of the first row with that id; parts are looked at only for ids above 0.
    void UpdateExpirienceBySubjectId(int id);
    /// While set, a period change keeps the selected subject even when the period has no such subject.
    void SetIgnorCheckingExistSubjectInCurrentPeriod(bool ignore)
    {
        is_need_ignor_checking_exist_subject_in_current_period = ignore;
    }

    Q_INVOKABLE void DoPeriodTypeOmniSelectorShow();
    Q_INVOKABLE void DoSelectedSubjectOmniSelectorShow();

    AUTHORED_REF(SceneObject, filter_obj)
    AUTHORED_REF(Grid, m_table)
    AUTHORED_REF(ScrollView, m_scroll_view)
    AUTHORED_REF(SceneObject, empty_list_obj)
    /// Says what the bars show in the current period's view, where they are not the figures beside them.
    AUTHORED_REF(SceneObject, bar_legend_obj)
    AUTHORED_REF(QQuickItem, period_type_main_widget)
    AUTHORED_REF(Label, period_type_main_label)
    AUTHORED_REF(QQuickItem, selected_subject_main_widget)
    AUTHORED_REF(Label, selected_subject_main_label)
    AUTHORED_TEMPLATE(report_card_level_0_template_object)

private:
    void OnCreate() override;
    void Start() override;
    Task ChangePeriodRoutine();
    /// Builds the rows of the period's subjects over as many frames as they need.
    Task CreateSubjects(bool onlyCurrentPeriod);
    void AddToRootCategoryList(const SubjectPtr& subject, const std::vector<SubjectPtr>& children, bool onlyCurrent);
    void CheckExistSelectedSubjectInCurrentPeriod();
    void DoSubcategoryClick(ReportCardCategoryItemBase& row);
    void DoFoldSubcategoryClick(ReportCardCategoryItemBase& row);
    void OnPeriodTypeItemSelected(SelectorItem& item);
    void OnSelectedSubjectItemSelected(SelectorItem& item);
    void DoLanguageChange();
    void SetAllButtonsInteractive(bool interactive);

    std::shared_ptr<qel3::IStudySubjects> all_subjects;
    std::vector<Ref<ReportCardCategoryItemBase>> root_category_list;
    /// The rows of a card still being built.
    std::vector<Ref<ReportCardCategoryItemBase>> rows_being_made;
    std::vector<std::pair<SubjectPtr, std::vector<SubjectPtr>>> last_period_tree;
    int cashed_period = -1;
    bool is_first_open = true;
    bool is_need_ignor_checking_exist_subject_in_current_period = false;
    TaskHandle change_period_routine;
};

} // namespace orbisk
