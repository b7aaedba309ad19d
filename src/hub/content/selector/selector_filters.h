#pragma once

#include "core/service/task_flags.h"
#include "core/values/statuses.h"
#include "hub/content/selector/omni_selector.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QQuickItem;

namespace orbisk {

namespace qel3 {
class StudySubjectPayload;
}

class Widget;
using qel3::TaskStatus;
using qel3::TicketStatusType;

/// What every page asks of a filter.
class IOmniSelectorFilter {
public:
    virtual ~IOmniSelectorFilter() = default;
    virtual void Init() = 0;
    /// Opens the shared list under `parent_widget`; `onNewSelectedDelegate` hears of a pick that changed the value.
    virtual void CreateOmniSelector(const QQuickItem& parent_widget, Callback<SelectorItem&> onNewSelectedDelegate) = 0;
    virtual std::string GetCurrentText() = 0;
    virtual void UpdateLocalization() = 0;
};

/// The model behind one drop-down list: its values in list order, their texts in the current language, and the value
/// chosen now. Values compare with `==`; subjects by identity. Main thread only.
template <class T>
class AbstractOmniSelectorFilter : public IOmniSelectorFilter, public virtual Owner {
public:
    using Entries = std::vector<std::pair<T, std::string>>;

    virtual void SetValue(T new_value) { current_selected = std::move(new_value); }
    void Init() override
    {
        is_inited = true;
        UpdateLocalization();
    }
    void UpdateLocalization() override { selector_dictionary.clear(); }
    int GetListCount() const { return static_cast<int>(selector_dictionary.size()); }
    /// Rebuilds every text in the current language first.
    std::string GetCurrentText() override
    {
        if (is_inited)
            UpdateLocalization();
        else
            Init();
        for (const auto& [value, text] : selector_dictionary) {
            if (value == current_selected)
                return text;
        }
        return {};
    }
    T GetCurrentValue()
    {
        if (!is_inited)
            Init();
        return current_selected;
    }
    const Entries& Dictionary() const { return selector_dictionary; }
    /// The scene object of that row of the shared list, or null when there is no such row.
    SceneObject* GetItemObjectByIndex(int index) const
    {
        const OmniSelector* selector = OmniSelector::Instance();
        if (!selector || index < 0)
            return nullptr;
        const std::vector<SelectorItem*> rows = selector->Items();
        return static_cast<std::size_t>(index) < rows.size() && rows[index] ? &rows[index]->Object() : nullptr;
    }

    void CreateOmniSelector(const QQuickItem& parent_widget, Callback<SelectorItem&> onNewSelectedDelegate) override;
    /// Gives the shared list this filter's rows, without opening it.
    void CreateHideOmniSelector()
    {
        if (!is_inited)
            Init();
        if (OmniSelector* selector = OmniSelector::Instance())
            selector->CreateHide(GenerateSelectorList());
    }
    std::vector<std::shared_ptr<SelectorItemData>> GenerateSelectorList()
    {
        std::vector<std::shared_ptr<SelectorItemData>> list;
        for (const auto& [value, text] : selector_dictionary) {
            auto row = std::make_shared<OmniSelectorItemData<T>>();
            row->ItemText = text;
            row->ItemValue = value;
            row->IsInitiallyChecked = value == current_selected;
            row->OnSelectedDelegate = {this, &AbstractOmniSelectorFilter::OnItemSelected};
            list.push_back(std::move(row));
        }
        return list;
    }
    /// What a pick does: a new value is kept and the page is told.
    virtual void OnItemSelected(SelectorItem& item)
    {
        const auto* data = dynamic_cast<const OmniSelectorItemData<T>*>(item.MyData.get());
        if (!data || data->ItemValue == current_selected)
            return;
        current_selected = data->ItemValue;
        if (onSelectedDelegate)
            onSelectedDelegate(item);
    }

protected:
    void Add(T value, std::string text) { selector_dictionary.emplace_back(std::move(value), std::move(text)); }

    Entries selector_dictionary;
    Callback<SelectorItem&> onSelectedDelegate;
    T current_selected{};
    bool is_inited = false;
};

/// 0 games, 1 tasks, 2 lessons, 3 lesson templates, 4 tickets, 5 books, 6 shop items.
class ContentTypeOmniSelectorFilter : public AbstractOmniSelectorFilter<int> {
public:
    void Init() override;
    void UpdateLocalization() override;
    /// Also tells the hub, whether or not the value changed.
    void OnItemSelected(SelectorItem& item) override;
};

/// The school whose content is listed, by its index among the pupil's schools.
class ContentSourceOmniSelectorFilter : public AbstractOmniSelectorFilter<int> {
public:
    /// Keeps an earlier pick.
    void Init() override;
    void UpdateLocalization() override;
    static int GetDefaultSelectedSchoolIndex();
};

/// 0 the pupil's current period, 1 all periods.
class PeriodTypeOmniSelectorFilter : public AbstractOmniSelectorFilter<int> {
public:
    void Init() override;
    void UpdateLocalization() override;
};

class TaskStatusOmniSelectorFilter : public AbstractOmniSelectorFilter<TaskStatus> {
public:
    void Init() override;
    void UpdateLocalization() override;
};

class TicketStatusOmniSelectorFilter : public AbstractOmniSelectorFilter<TicketStatusType> {
public:
    void Init() override;
    void UpdateLocalization() override;
};

class TicketAssignOmniSelectorFilter : public AbstractOmniSelectorFilter<bool> {
public:
    void Init() override;
    void UpdateLocalization() override;
};

/// The subject chosen on the report card; the subject with id 0 stands for all.
class SelectedSubjectOmniSelectorFilter
    : public AbstractOmniSelectorFilter<std::shared_ptr<qel3::StudySubjectPayload>> {
public:
    void Init() override;
    void UpdateLocalization() override;
};

/// The three levels of the shop's item categories. A pick at one level sends the levels below it back to "all".
class ItemShopCategoryOmniSelectorFilter : public AbstractOmniSelectorFilter<std::string> {
public:
    explicit ItemShopCategoryOmniSelectorFilter(int level) : m_level(level) {}

    void Init() override;
    void UpdateLocalization() override;
    void OnItemSelected(SelectorItem& item) override;

private:
    int m_level;
};
using ItemShopCategory1OmniSelectorFilter = ItemShopCategoryOmniSelectorFilter;
using ItemShopCategory2OmniSelectorFilter = ItemShopCategoryOmniSelectorFilter;
using ItemShopCategory3OmniSelectorFilter = ItemShopCategoryOmniSelectorFilter;

/// The scene's filters, which keep their values for the life of the hub, across pages and sign-ins.
class FilterForOmniSelectorManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(FilterForOmniSelectorManager)

    ContentTypeOmniSelectorFilter content_type_filter;
    ContentSourceOmniSelectorFilter content_source_filter;
    PeriodTypeOmniSelectorFilter period_type_filter;
    TaskStatusOmniSelectorFilter task_status_filter;
    TicketStatusOmniSelectorFilter ticket_status_filter;
    TicketAssignOmniSelectorFilter ticket_assign_filter;
    SelectedSubjectOmniSelectorFilter selected_subject_filter;
    ItemShopCategoryOmniSelectorFilter item_shop_category_1_filter{1};
    ItemShopCategoryOmniSelectorFilter item_shop_category_2_filter{2};
    ItemShopCategoryOmniSelectorFilter item_shop_category_3_filter{3};

    OmniSelector* GetOmniSelector() const { return OmniSelector::Instance(); }
    /// Other scene code may put filters of its own in the shop's three places.
    void SetNewItemShopCategory_1_Filter(const ItemShopCategory1OmniSelectorFilter& new_filter)
    {
        item_shop_category_1_filter = new_filter;
    }
    void SetNewItemShopCategory_2_Filter(const ItemShopCategory2OmniSelectorFilter& new_filter)
    {
        item_shop_category_2_filter = new_filter;
    }
    void SetNewItemShopCategory_3_Filter(const ItemShopCategory3OmniSelectorFilter& new_filter)
    {
        item_shop_category_3_filter = new_filter;
    }
    /// Where a list of `list_count` rows opens at `parent_widget`: 400 wide and 50 a row in the UI's units, from the
    /// widget's top left corner, and pushed back inside the screen. `Place` takes the widget's
    /// bounds and the screen in those units, y up, and gives the list's edges as shares of the screen.
    OmniSelector::SelectorParams CalculateParametersByPerentWidget(const QQuickItem& parent_widget,
                                                                   int list_count) const;
    static OmniSelector::AnchorPreset Place(QRectF widget, QSizeF screen, int list_count);
    /// The scene's look of the list, placed by `preset`.
    OmniSelector::SelectorParams ParamsAt(const OmniSelector::AnchorPreset& preset) const;

    AUTHORED(bool, IsArrowsEnabled, false)

private:
    void OnCreate() override;
};

template <class T>
void AbstractOmniSelectorFilter<T>::CreateOmniSelector(const QQuickItem& parent_widget,
                                                       Callback<SelectorItem&> onNewSelectedDelegate)
{
    if (!is_inited)
        Init();
    onSelectedDelegate = std::move(onNewSelectedDelegate);
    auto list = GenerateSelectorList();
    const FilterForOmniSelectorManager* manager = FilterForOmniSelectorManager::Instance();
    OmniSelector* selector = OmniSelector::Instance();
    if (!manager || !selector)
        return;
    selector->Create(manager->CalculateParametersByPerentWidget(parent_widget, static_cast<int>(list.size())),
                     std::move(list));
    selector->Open();
}

} // namespace orbisk
