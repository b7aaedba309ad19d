#pragma once

#include "scene/objects/component.h"
#include "ui/lists/list_sections.h"

#include <QVariant>

#include <functional>
#include <map>

namespace orbisk {

class InfiniteListPopulator;
class Label;
class ScrollView;
class Tween;

/// On a data row of the list: a click or press of the row reaches the list with the row's display index.
class InfiniteItemBehavior : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Ref<InfiniteListPopulator> listPopulator;
    int itemNumber = 0;
    int itemDataIndex = 0;

    Q_INVOKABLE void OnClick();
    Q_INVOKABLE void OnPress(bool isDown);
};

/// On a section header: `label` shows its title.
class InfiniteSectionBehavior : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF(Label, label)
    Ref<InfiniteListPopulator> listPopulator;
    int itemNumber = 0;
    int itemDataIndex = 0;
};

/// A long list of rows, broken by section headers, inside a `ScrollView`, with a fixed pool of row objects that move
/// and are filled again as the list scrolls, so that the number of objects does not grow with the data.
///
///     ScrollView { Item { InfiniteListPopulator { itemPrefab: Row {} sectionPrefab: Header {} } } }
///
/// The consumer gives the number of rows and fills each row object through the delegates.
class InfiniteListPopulator : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_TEMPLATE(itemPrefab)
    AUTHORED_TEMPLATE(sectionPrefab)
    /// By default, the scroll view that it is written in.
    AUTHORED_REF(ScrollView, draggablePanel)
    /// What shows the rows when there is no scroll view; by default, the list's own item.
    AUTHORED_REF(QQuickItem, Panel)
    /// Played forward from its start whenever the list is enabled, such as a fade of the whole list.
    AUTHORED_REF(Tween, ScrollablePanelAlphaTweener)
    AUTHORED(bool, enableLog, true)
    AUTHORED(int, extraBuffer, 8)
    /// The row pitch; measured from the row template when the list is enabled, and -1 while disabled.
    float cellHeight = -1;
    int poolSize = 8;
    int startIndex = 0;

    std::function<int()> GetQuantityDelegate;
    std::function<void(SceneObject& item, int displayIndex)> OnFillDataForItemDelegate;
    /// A header's title by its number; "Section " and the number without one.
    std::function<std::string(int section)> GetTitleForSectionDelegate;
    Event<int, bool> InfiniteItemIsPressedEvent;
    Event<int> InfiniteItemIsClickedEvent;

    void InitTableView(const QVariantList& data, const std::vector<int>* sectionsIndices, int start);
    void InitList(int quantity);
    /// Rebuilds from the data and the section positions as last given.
    Q_INVOKABLE void RefreshTableView();
    void SetStartIndex(int dataIndex) { startIndex = m_sections.GetJumpIndexForItem(dataIndex); }
    void SetOriginalData(const QVariantList& data) { m_originalData = data; }
    void SetSectionIndices(std::vector<int> indices) { m_givenSections = std::move(indices); }
    Q_INVOKABLE void NoSections();
    Q_INVOKABLE void StartDemo() { InitList(500); }
    /// A scene's button may be bound to it; sections are given through `InitTableView`, so it changes nothing.
    Q_INVOKABLE void ThreeSections() {}
    /// Shows data row 30 at the top, below any headers before it.
    Q_INVOKABLE void JumpTo30()
    {
        SetStartIndex(30);
        RefreshTableView();
    }
    void Clear() { m_itemsPool.clear(); }

    const ListSections& Sections() const { return m_sections; }
    int numberOfSections() const { return static_cast<int>(m_sections.indices.size()); }
    const QVariantList& DataList() const { return m_dataList; }
    /// The display index that pool object `p` shows; -1 for none.
    int DisplayIndexOf(int poolNumber) const;
    /// The pool object that shows the display index, or null.
    SceneObject* ItemShowing(int displayIndex) const;

    void itemClicked(int displayIndex);
    void itemIsPressed(int displayIndex, bool isDown);

private:
    void OnEnable() override;
    void OnDisable() override { cellHeight = -1; }
    void Start() override;
    void OnScrolled();
    void Recycle();
    void FitPoolToView();
    void Show(int poolNumber, int displayIndex);
    float MeasureCellHeight();
    /// The height in which rows are seen.
    qreal ClipLength() const;
    QQuickItem& Table() const;

    QVariantList m_originalData;
    QVariantList m_dataList;
    std::vector<int> m_givenSections;
    ListSections m_sections;
    std::vector<Ref<SceneObject>> m_itemsPool;
    /// Display index -> pool number.
    std::map<int, int> m_dataTracker;
    bool m_isUpdatingList = false;
};

} // namespace orbisk
