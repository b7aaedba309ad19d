#include "ui/lists/infinite_list_populator.h"

#include "platform/log.h"
#include "scene/objects/templates.h"
#include "scene/tweens/tween.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace orbisk {

void InfiniteItemBehavior::OnClick()
{
    if (listPopulator)
        listPopulator->itemClicked(itemDataIndex);
}

void InfiniteItemBehavior::OnPress(bool isDown)
{
    if (listPopulator)
        listPopulator->itemIsPressed(itemDataIndex, isDown);
}

QQuickItem& InfiniteListPopulator::Table() const
{
    return Item();
}

void InfiniteListPopulator::Start()
{
    if (!itemPrefab) {
        LogError("InfiniteListPopulator:: itemPrefab is not assigned");
    } else {
        // A data row is known by its row component; a template without one would never report clicks.
        SceneObject& sample = Instantiate(itemPrefab, Table());
        const bool isListItem = sample.FindComponent<InfiniteItemBehavior>() != nullptr;
        sample.DestroyNow();
        if (!isListItem)
            LogError("InfiniteListPopulator:: itemPrefab tag should be listItem");
    }
    if (!draggablePanel)
        draggablePanel = FindInParents<ScrollView>();
    if (draggablePanel) {
        draggablePanel->SetSpring(true);
        draggablePanel->OnScrolled.Add(this, &InfiniteListPopulator::OnScrolled);
    }
}

void InfiniteListPopulator::OnEnable()
{
    cellHeight = MeasureCellHeight();
    InitList(GetQuantityDelegate ? GetQuantityDelegate() : 0);
    if (ScrollablePanelAlphaTweener)
        ScrollablePanelAlphaTweener->Restart();
}

qreal InfiniteListPopulator::ClipLength() const
{
    if (draggablePanel)
        return draggablePanel->ViewLength();
    return Panel ? Panel->height() : Table().height();
}

float InfiniteListPopulator::MeasureCellHeight()
{
    if (!itemPrefab)
        return -1;
    SceneObject& sample = Instantiate(itemPrefab, Table());
    const auto height = static_cast<float>(sample.height()) + 10;
    sample.DestroyNow();
    return height;
}

void InfiniteListPopulator::InitList(int quantity)
{
    QVariantList rows;
    for (int i = 0; i < quantity; ++i)
        rows.push_back(QString("row%1").arg(i));
    InitTableView(rows, nullptr, 0);
}

void InfiniteListPopulator::NoSections()
{
    InitTableView(m_originalData, nullptr, 0);
}

void InfiniteListPopulator::RefreshTableView()
{
    LogInfo("RefreshTableView");
    if (enableLog && m_originalData.isEmpty())
        LogWarning("InfiniteListPopulator.InitTableView() trying to refresh with no data");
    InitTableView(m_originalData, &m_givenSections, startIndex);
}

void InfiniteListPopulator::InitTableView(const QVariantList& data, const std::vector<int>* sectionsIndices, int start)
{
    // A list that was never enabled has not measured its rows yet.
    if (cellHeight <= 0)
        cellHeight = MeasureCellHeight();
    if (cellHeight <= 0)
        return;
    for (SceneObject* object : m_itemsPool) {
        if (object)
            object->DestroyNow();
    }
    m_itemsPool.clear();
    m_dataTracker.clear();
    poolSize = extraBuffer + static_cast<int>(ClipLength() / cellHeight);
    m_itemsPool.resize(static_cast<std::size_t>(poolSize));

    startIndex = start;
    m_originalData = data;
    m_givenSections = sectionsIndices ? *sectionsIndices : std::vector<int>();
    std::vector<int> dropped;
    m_sections = ListSections::Build(m_givenSections, static_cast<int>(data.size()), &dropped);
    for (const int position : dropped) {
        if (enableLog)
            LogWarning(fmt::format("InfiniteListPopulator.InitTableView() section index {} value is larger than last "
                                   "data index and is ignored",
                                   position));
    }
    m_dataList = data;
    for (const int header : m_sections.indices)
        m_dataList.insert(header, QVariant());

    const qreal length = cellHeight * m_dataList.size();
    Table().setHeight(length);
    if (draggablePanel) {
        draggablePanel->SetContentLength(length);
        draggablePanel->SetOffset(startIndex * cellHeight);
    }
    Recycle();
}

int InfiniteListPopulator::DisplayIndexOf(int poolNumber) const
{
    for (const auto& [display, pool] : m_dataTracker) {
        if (pool == poolNumber)
            return display;
    }
    return -1;
}

SceneObject* InfiniteListPopulator::ItemShowing(int displayIndex) const
{
    const auto found = m_dataTracker.find(displayIndex);
    return found != m_dataTracker.end() ? m_itemsPool[static_cast<std::size_t>(found->second)].get() : nullptr;
}

void InfiniteListPopulator::OnScrolled()
{
    if (!m_isUpdatingList)
        Recycle();
}

void InfiniteListPopulator::FitPoolToView()
{
    // A view laid out after the rebuild may show more rows than the pool was made for.
    if (!draggablePanel)
        return;
    const int needed = extraBuffer + static_cast<int>(ClipLength() / cellHeight);
    if (needed <= poolSize)
        return;
    for (SceneObject* object : m_itemsPool) {
        if (object)
            object->DestroyNow();
    }
    m_dataTracker.clear();
    poolSize = needed;
    m_itemsPool.assign(static_cast<std::size_t>(poolSize), nullptr);
}

void InfiniteListPopulator::Recycle()
{
    if (poolSize <= 0 || cellHeight <= 0)
        return;
    FitPoolToView();
    m_isUpdatingList = true;
    const int count = static_cast<int>(m_dataList.size());
    const qreal offset = draggablePanel ? draggablePanel->Offset() : startIndex * cellHeight;
    // The rows in view, with half of the buffer before them and the rest after.
    const int first = std::clamp(static_cast<int>(std::floor(offset / cellHeight)) - extraBuffer / 2, 0,
                                 std::max(count - poolSize, 0));
    for (int display = first; display < std::min(first + poolSize, count); ++display) {
        const int pool = display % poolSize;
        if (DisplayIndexOf(pool) != display)
            Show(pool, display);
    }
    m_isUpdatingList = false;
}

void InfiniteListPopulator::Show(int poolNumber, int displayIndex)
{
    Ref<SceneObject>& slot = m_itemsPool[static_cast<std::size_t>(poolNumber)];
    const bool isHeader = m_sections.IsHeader(displayIndex);
    const bool isShownAsHeader = slot && slot->FindComponent<InfiniteSectionBehavior>() != nullptr;
    if (slot && isHeader != isShownAsHeader) {
        slot->DestroyNow();
        slot = nullptr;
    }
    if (!slot) {
        const Template& source = isHeader && sectionPrefab ? sectionPrefab : itemPrefab;
        slot = &Instantiate(source, Table());
    }
    if (const int old = DisplayIndexOf(poolNumber); old >= 0)
        m_dataTracker.erase(old);
    m_dataTracker[displayIndex] = poolNumber;

    SceneObject& object = *slot;
    object.SetName("item" + std::to_string(displayIndex));
    object.setWidth(Table().width());
    // The pitch is the row's own height and a gap, and the row stands in the middle of its cell.
    object.setY(cellHeight * (displayIndex + 0.5) - object.height() / 2);
    if (auto* header = object.FindComponent<InfiniteSectionBehavior>()) {
        header->listPopulator = this;
        header->itemNumber = poolNumber;
        header->itemDataIndex = displayIndex;
        const int section = m_sections.SectionOf(displayIndex);
        if (header->label)
            header->label->SetText(GetTitleForSectionDelegate ? GetTitleForSectionDelegate(section)
                                                              : ListSections::GetTitleForSection(section));
        return;
    }
    if (auto* row = object.FindComponent<InfiniteItemBehavior>()) {
        row->listPopulator = this;
        row->itemNumber = poolNumber;
        row->itemDataIndex = displayIndex;
    }
    if (OnFillDataForItemDelegate)
        OnFillDataForItemDelegate(object, displayIndex);
}

void InfiniteListPopulator::itemClicked(int displayIndex)
{
    const int real = m_sections.GetRealIndexForItem(displayIndex);
    if (enableLog)
        LogInfo("Clicked item " + std::to_string(real));
    InfiniteItemIsClickedEvent.Raise(real);
}

void InfiniteListPopulator::itemIsPressed(int displayIndex, bool isDown)
{
    const int real = m_sections.GetRealIndexForItem(displayIndex);
    if (enableLog)
        LogInfo("Pressed down item " + std::to_string(real) + " " + (isDown ? "True" : "False"));
    InfiniteItemIsPressedEvent.Raise(real, isDown);
}

} // namespace orbisk
