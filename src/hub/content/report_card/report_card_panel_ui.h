#pragma once

#include "hub/shop/lists/recycled_list.h"
#include "ui/hub_panels/hud_animation_panel.h"

#include <map>
#include <optional>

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

/// One row of the report card: a subject's icon, name, experience figure and bar, in the colours of its root. The card
/// keeps its subjects as data and fills a few rows with them as it scrolls, so a row shows one subject at a time.
class ReportCardCategoryItemBase : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using SubjectPtr = std::shared_ptr<qel3::StudySubjectPayload>;
    enum class SubjectPeriodStatus { Current, Prev, Next };

    /// What a row shows of its subject's experience, worked out once per view and kept with the card's data.
    struct Figures {
        std::string text;
        float bar = 0;
        SubjectPeriodStatus status = SubjectPeriodStatus::Current;
        /// The period whose figures are shown, where the subject is not taught in the current one.
        std::optional<int> badge;
    };

    Callback<ReportCardCategoryItemBase&> OnClick;
    Callback<ReportCardCategoryItemBase&> OnFoldClick;

    const SubjectPtr& CategoryInfo() const { return m_categoryInfo; }
    /// The line of the card that the row shows; -1 while it shows none.
    int Line() const { return m_line; }
    /// Shows a line of the card: its subject, as a root or a part, with its figures. A root with parts gets its fold
    /// button, its arrow telling whether the parts can be folded away or brought back.
    void Fill(int line, SubjectPtr subject, bool isPart, const Figures& figures, std::optional<bool> partsShown,
              bool selected);
    /// Shows nothing of the last subject.
    void Clear();
    void CategoryExperienceUpdate();
    /// The figures of a subject in the current period's view or in that of all periods.
    static Figures FiguresOf(int id, bool isRoot, bool currentPeriodOnly, int currentPeriod, int targetPeriod);
    void DoSelect();
    void DoUnSelect();
    void SetRootColors(const ColorItem& theme);
    void SetChildColors(const ColorItem& theme);
    SubjectPeriodStatus PeriodStatus() const { return m_period_status; }
    /// Where the figures come from; the next colouring follows it.
    void SetPeriodStatus(SubjectPeriodStatus status) { m_period_status = status; }
    bool SubCategoriesIsShow() const { return m_subcatigories_is_show; }
    void SetSubCategoriesIsShow(bool isShown);
    void UpdateInfoForSubcategorySubjects();
    void ShowContainer();
    void HideContainer();
    /// The label of a root row in the all-periods view: the percentage, halves to the even neighbour.
    static std::string PercentText(int earned, int target);

    Q_INVOKABLE void DoClick();
    Q_INVOKABLE void DoFoldClick();

    bool is_current_period_only = true;
    int current_period = 0;
    int target_period = 0;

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

private:
    void ShowFigures(const Figures& figures);
    void ApplyColors();
    void SetButtonColors(const QColor& color);
    bool IsRoot() const;

    SubjectPtr m_categoryInfo;
    int m_line = -1;
    SubjectPeriodStatus m_period_status = SubjectPeriodStatus::Current;
    bool m_subcatigories_is_show = true;
};

/// The report card's rows: a pool the size of the view over the lines of the card, filled by the card as they scroll
/// into view. Main thread only.
class ReportCardRowList : public RecycledList {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Fills a row with a line of the card. Set by the card.
    std::function<void(ReportCardCategoryItemBase& row, int line)> fill;

    /// Lists this many lines; from the top, or keeping the view where it was, as after a fold.
    void List(int count, bool fromTop);
    /// The row that shows a line, or null when the line is out of view.
    ReportCardCategoryItemBase* RowOf(int line) const;
    /// The rows that show a line, top to bottom.
    std::vector<ReportCardCategoryItemBase*> ShownRows() const;
    /// Every row of the pool, shown or not.
    std::vector<ReportCardCategoryItemBase*> PoolRows() const;
    /// Scrolls as little as it takes to show the line, and returns its row.
    ReportCardCategoryItemBase* Reveal(int line);

protected:
    void FillRow(SceneObject& row, int slot) override;

private:
    int m_count = 0;
};

/// A subject as the report card lists it, kept while rows come and go with the scroll.
struct ReportCardLine {
    std::shared_ptr<qel3::StudySubjectPayload> subject;
    /// The selection marker is on.
    bool marked = false;
    /// Worked out when the line is first shown, and again after the experience changed.
    std::optional<ReportCardCategoryItemBase::Figures> figures;
};

/// A root subject of the card with its parts, and whether they are folded away.
struct ReportCardRoot {
    ReportCardLine line;
    std::vector<ReportCardLine> parts;
    bool parts_shown = true;
};

/// The pupil's progress per subject, for the current period or for all; a tap on a row selects its subject for the
/// page beside the card. The subjects, their fold state, selection markers and figures are kept as data, made anew
/// when the period filter changes and dropped at sign-out; a pool of rows the size of the view shows them. Main thread
/// only.
class ReportCardPanelUI : public HUDAnimationPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    using SubjectPtr = std::shared_ptr<qel3::StudySubjectPayload>;
    /// A listed line: the index of its root, and of the part within it, or -1 for the root itself.
    struct LineRef {
        int root = 0;
        int part = -1;
        bool operator==(const LineRef&) const = default;
    };

    SCENE_INSTANCE(ReportCardPanelUI)

    /// The subject selector follows the selected subject, whether a card is built or not.
    static void UpdateSubjectSelector();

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

    /// The card's subjects in display order, each with its parts; empty until the card is built.
    const std::vector<ReportCardRoot>& Roots() const { return m_roots; }
    /// The lines that are listed, top to bottom: every root, and the parts of those that are not folded.
    const std::vector<LineRef>& Lines() const { return m_lines; }
    const ReportCardLine& LineAt(LineRef at) const;
    /// Folds a root's parts away or brings them back, as its fold button does.
    void SetPartsShown(int root, bool shown);
    /// The row that shows a line, or null while the line is out of view or folded away.
    ReportCardCategoryItemBase* RowOf(LineRef at) const;
    /// Scrolls as little as it takes to show a listed line, and returns its row; null for a line folded away.
    ReportCardCategoryItemBase* Reveal(LineRef at);
    /// The rows that show a line, top to bottom.
    std::vector<ReportCardCategoryItemBase*> ShownRows() const;

    /// Marks the first part, under any subject, with that subject's id.
    void SelectCategoryByPayload(const qel3::StudySubjectPayload& subject);
    /// The row of the first line with that id, looking at each subject and then at its parts; null when there is no
    /// such line or its row is out of view.
    ReportCardCategoryItemBase* FindSubjectButtonBySubjectID(int id) const;
    /// Where the first line with that id is, looking at each subject and then at its parts.
    std::optional<LineRef> FindSubject(int id) const;
    /// Every button of the table, rows out of view included, stops or starts taking presses.
    void LockAllButtons() { SetAllButtonsInteractive(false); }
    void UnLockAllButtons() { SetAllButtonsInteractive(true); }
    void ShowAllContainers();
    void HideAllContainers();
    /// Refreshes the figures of the first line with that id; parts are looked at only for ids above 0.
    void UpdateExpirienceBySubjectId(int id);
    /// While set, a period change keeps the selected subject even when the period has no such subject.
    void SetIgnorCheckingExistSubjectInCurrentPeriod(bool ignore)
    {
        is_need_ignor_checking_exist_subject_in_current_period = ignore;
    }

    Q_INVOKABLE void DoPeriodTypeOmniSelectorShow();
    Q_INVOKABLE void DoSelectedSubjectOmniSelectorShow();

    AUTHORED_REF(SceneObject, filter_obj)
    AUTHORED_REF(ReportCardRowList, m_table)
    AUTHORED_REF(ScrollView, m_scroll_view)
    AUTHORED_REF(SceneObject, empty_list_obj)
    /// Says what the bars show in the current period's view, where they are not the figures beside them.
    AUTHORED_REF(SceneObject, bar_legend_obj)
    AUTHORED_REF(QQuickItem, period_type_main_widget)
    AUTHORED_REF(Label, period_type_main_label)
    AUTHORED_REF(QQuickItem, selected_subject_main_widget)
    AUTHORED_REF(Label, selected_subject_main_label)

private:
    void OnCreate() override;
    void Start() override;
    /// A card let go while it is being made, as when it waits for the pupil's info, ends the making.
    void OnDestroy() override;
    /// As it hides, the card leaves where the pupil was with its flow, for a card built again after it was let go.
    void KeepPlace() const;
    Task ChangePeriodRoutine();
    /// Reads the period's subjects, or those of all periods, as the card's data; false without the subjects or the
    /// curriculum.
    bool CreateSubjects(bool onlyCurrentPeriod);
    /// Lists the lines made, from the top, and fills the rows in view.
    void ListSubjects();
    /// The lines of the card's subjects, without listing them.
    void MakeLines();
    void ListLines(bool fromTop);
    void FillRow(ReportCardCategoryItemBase& row, int line);
    ReportCardLine* MutableLine(LineRef at);
    /// Shows a line again on its row, if it has one in view.
    void Refill(LineRef at);
    void RefillShownRows();
    void CheckExistSelectedSubjectInCurrentPeriod();
    void DoSubcategoryClick(ReportCardCategoryItemBase& row);
    void DoFoldSubcategoryClick(ReportCardCategoryItemBase& row);
    void OnPeriodTypeItemSelected(SelectorItem& item);
    void OnSelectedSubjectItemSelected(SelectorItem& item);
    void DoLanguageChange();
    void SetAllButtonsInteractive(bool interactive);

    std::shared_ptr<qel3::IStudySubjects> all_subjects;
    std::vector<ReportCardRoot> m_roots;
    std::vector<LineRef> m_lines;
    /// The view the lines were made for.
    bool m_current_period_only = true;
    int m_period = 0;
    bool m_containers_shown = true;
    bool m_buttons_interactive = true;
    int cashed_period = -1;
    bool is_first_open = true;
    bool is_need_ignor_checking_exist_subject_in_current_period = false;
    TaskHandle change_period_routine;
};

} // namespace orbisk
