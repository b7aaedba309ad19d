#pragma once

#include "scene/widgets/button.h"

namespace orbisk {

/// A choice of one text out of several, from a list that opens over the screen. `DropDown` in QML gives it its look.
class DropDown : public Button {
    Q_OBJECT
    QML_NAMED_ELEMENT(DropDownBase)
    Q_PROPERTY(QStringList items MEMBER m_items NOTIFY itemsChanged)
    Q_PROPERTY(int index READ Index WRITE SetIndex NOTIFY indexChanged)
    Q_PROPERTY(bool open READ IsOpen WRITE SetOpen NOTIFY openChanged)

public:
    explicit DropDown(QQuickItem* parent = nullptr);

    /// When the user has picked an item, even the current one.
    Event<int> OnPicked;

    void SetItems(const std::vector<std::string>& items);
    /// -1 stands for no choice.
    int Index() const { return m_index; }
    void SetIndex(int index) { Assign(m_index, index, &DropDown::indexChanged); }

    bool IsOpen() const { return m_open; }
    void SetOpen(bool open) { Assign(m_open, open, &DropDown::openChanged); }

    Q_INVOKABLE void Pick(int index);
    /// The object that the open list belongs to, so that nothing clips or covers it.
    Q_INVOKABLE orbisk::SceneObject* Overlay() const { return FindAllInParents<SceneObject>().back(); }

Q_SIGNALS:
    void picked(int index);
    void itemsChanged();
    void indexChanged();
    void openChanged();

protected:
    void Activate() override { SetOpen(!m_open && !m_items.isEmpty()); }

private:
    QStringList m_items;
    int m_index = -1;
    bool m_open = false;
};

} // namespace orbisk
