#pragma once

#include "scene/objects/component.h"

namespace orbisk {

class Label;
class ScrollView;

/// A row of `InfiniteList`: `label` shows its text.
class BaseItem : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_REF_AS(label, ::orbisk::Label, _label)

    int Id = -1;
    void Initialize(const std::string& text, int id);
};

/// The rows of an `InfiniteList`, made once from a template.
class ItemsPool : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    AUTHORED_TEMPLATE(itemPrefab)
    /// By default, the item that the pool is written in.
    AUTHORED_REF(QQuickItem, itemsContainer)

    void Initialize(int size);
    int Size() const { return static_cast<int>(m_items.size()); }
    /// Null for an index outside the pool.
    BaseItem* Item(int index) const;
    BaseItem* GetItemWithId(int id) const;

private:
    std::vector<Ref<BaseItem>> m_items;
};

/// A simple recycling list of generated texts, "Item 0" to "Item n-1", inside a `ScrollView`: as many rows as fit,
/// and four more, are moved to the other end as they scroll out of view.
class InfiniteList : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int ItemsBuffer = 4;

    AUTHORED(int, itemsCount, 100)
    AUTHORED(float, itemHeight, 56)
    AUTHORED_REF(ItemsPool, itemsPool)
    /// By default, the scroll view that it is written in.
    AUTHORED_REF(ScrollView, scrollView)

    const std::vector<std::string>& Data() const { return m_data; }

private:
    void Start() override;
    void Recycle();
    void Replace(BaseItem& item, int id);

    std::vector<std::string> m_data;
};

} // namespace orbisk
