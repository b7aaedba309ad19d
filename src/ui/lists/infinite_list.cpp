#include "ui/lists/infinite_list.h"

#include "scene/objects/templates.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace orbisk {

void BaseItem::Initialize(const std::string& text, int id)
{
    if (_label)
        _label->SetText(text);
    Id = id;
    Object().SetName("Item " + std::to_string(id));
}

void ItemsPool::Initialize(int size)
{
    QQuickItem& container = itemsContainer ? *itemsContainer : Component::Item();
    m_items.clear();
    for (int i = 0; i < size; ++i) {
        auto& item = orbisk::Instantiate<BaseItem>(itemPrefab, container);
        item.Object().SetActive(false);
        m_items.emplace_back(&item);
    }
}

BaseItem* ItemsPool::Item(int index) const
{
    return index >= 0 && index < Size() ? m_items[static_cast<std::size_t>(index)].get() : nullptr;
}

BaseItem* ItemsPool::GetItemWithId(int id) const
{
    const auto found =
        std::ranges::find_if(m_items, [id](const Ref<BaseItem>& item) { return item && item->Id == id; });
    return found != m_items.end() ? found->get() : nullptr;
}

void InfiniteList::Start()
{
    if (!scrollView)
        scrollView = FindInParents<ScrollView>();
    if (!itemsPool || !scrollView || itemHeight <= 0)
        return;
    m_data.clear();
    for (int n = 0; n < itemsCount; ++n)
        m_data.push_back("Item " + std::to_string(n));
    const int size =
        std::clamp(static_cast<int>(std::ceil(scrollView->ViewLength() / itemHeight)) + ItemsBuffer, 0, itemsCount);
    itemsPool->Initialize(size);
    for (int index = 0; index < itemsCount; ++index) {
        BaseItem* item = itemsPool->Item(index);
        if (!item)
            break;
        item->Object().SetActive(true);
        Replace(*item, index);
    }
    Component::Item().setHeight(itemHeight * itemsCount);
    scrollView->SetContentLength(itemHeight * itemsCount);
    scrollView->ResetPosition();
    scrollView->OnScrolled.Add(this, &InfiniteList::Recycle);
}

void InfiniteList::Replace(BaseItem& item, int id)
{
    item.Initialize(m_data[static_cast<std::size_t>(id)], id);
    item.Object().setY(itemHeight * id);
    item.Object().setWidth(Component::Item().width());
}

void InfiniteList::Recycle()
{
    const int size = itemsPool->Size();
    if (size >= itemsCount)
        return;
    // The rows just out of view stay; the window starts two rows before the first one shown.
    const int first =
        std::clamp(static_cast<int>(std::floor(scrollView->Offset() / itemHeight)) - 2, 0, itemsCount - size);
    for (int id = first; id < first + size; ++id) {
        BaseItem* item = itemsPool->Item(id % size);
        if (item && item->Id != id)
            Replace(*item, id);
    }
}

} // namespace orbisk
