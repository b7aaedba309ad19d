/*
 * Fills a popup list and a long sectioned list with generated sample data as the component starts.
 * Either list may be absent, and the other is still filled.
 */
#include "ui/demo/widgets_demo.h"

#include "app_services/localization/localize.h"
#include "scene/widgets/label.h"
#include "ui/lists/infinite_list_populator.h"
#include "ui/lists/ui_popup_list_scrollable.h"

namespace orbisk {
namespace {

constexpr int GRADES = 11;
constexpr int PUPILS_PER_GRADE = 25;

} // namespace

void WidgetsDemo::Start()
{
    if (popupList) {
        for (int grade = 1; grade <= GRADES; ++grade)
            popupList->AddItem(Localize("WidgetsDemoGrade", grade), grade);
    }
    if (!longList)
        return;
    // A list of pupils, with a header before each grade.
    QVariantList pupils;
    // Index in `pupils` at which each grade begins: 0 for the first, 25 for the second, and 250
    // for the eleventh and last of the 275 entries.
    std::vector<int> headers;
    for (int grade = 1; grade <= GRADES; ++grade) {
        headers.push_back(static_cast<int>(pupils.size()));
        for (int pupil = 1; pupil <= PUPILS_PER_GRADE; ++pupil)
            pupils.push_back(pupil);
    }
    // The delegate is kept by the list itself and looks at it through a `Ref`, so it checks that
    // before reading.
    longList->OnFillDataForItemDelegate = [list = Ref<InfiniteListPopulator>(longList)](SceneObject& row, int index) {
        if (!list)
            return;
        const int pupil = list->DataList().at(index).toInt();
        if (auto* label = row.FindInChildren<Label>())
            label->SetTextKey("WidgetsDemoPupil", {pupil});
    };
    // Sections count from 0, grades from 1.
    longList->GetTitleForSectionDelegate = [](int section) { return Localize("WidgetsDemoGrade", section + 1); };
    longList->InitTableView(pupils, &headers, 0);
}

} // namespace orbisk
