#pragma once

#include "scene/objects/component.h"

#include <QVariant>

#include <optional>

namespace orbisk {

class DropDown;
class Label;

/// A drop-down list of texts on a `DropDown`, whose scrolling list it fills when it opens: a drag scrolls, a tap
/// chooses, Escape or a tap outside closes it. One list is open in the whole application at a time.
///
///     DropDown { UIPopupListScrollable { items: ["one", "two"]; textLabel: chosen } }
///
/// A choice reaches `OnSelectionChange`, `textLabel`, `onChangeData` and `onChange` in this order, also when the same
/// row is chosen again. Without its `DropDown` the list logs an error and stays closed.
class UIPopupListScrollable : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString value READ ValueToQml WRITE ValueFromQml NOTIFY changed)

public:
    enum class OpenOn { ClickOrTap, RightClick, DoubleClick, Manual };
    Q_ENUM(OpenOn)

    AUTHORED_TEXTS(items)
    /// One per item, by index; an item without one has null data.
    AUTHORED(QVariantList, itemData)
    AUTHORED(bool, isLocalized)
    AUTHORED(OpenOn, openOn, OpenOn::ClickOrTap)
    AUTHORED_REF(Label, textLabel)
    /// By default, the `DropDown` that the list is written in.
    AUTHORED_REF(DropDown, dropDown)

    /// The data of the chosen item; null for a text that is not an item.
    Event<const QVariant&> onChangeData;
    Event<const std::string&> onChange;
    /// The older form of `onChange`, which runs first.
    std::function<void(const std::string&)> OnSelectionChange;

    /// Set only while the change handlers run.
    const std::optional<std::string>& Value() const { return m_selectedItem; }
    void SetValue(const std::string& value) { Set(value, true); }
    void Set(const std::optional<std::string>& value, bool notify);
    const std::optional<std::string>& GetLastSelectedItem() const { return m_lastSelectedItem; }
    QVariant Data() const { return DataOf(m_selectedItem); }
    QVariant LastData() const { return DataOf(m_lastSelectedItem); }

    void Clear();
    void AddItem(const std::string& text, QVariant data = {});
    void RemoveItem(const std::string& text);
    void RemoveItemByData(const QVariant& data);

    Q_INVOKABLE void Show();
    Q_INVOKABLE void CloseSelf();
    /// Closes whichever list is open.
    static void Close();
    static bool IsOpen();
    static UIPopupListScrollable* Current();

Q_SIGNALS:
    void changed(const QString& value);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnOpenChanged();
    void OnPicked(int index);
    void OnLanguageChanged();
    void TriggerCallbacks();
    void FillRows();
    QVariant DataOf(const std::optional<std::string>& item) const;
    QString ValueToQml() const { return QString::fromStdString(m_selectedItem.value_or("")); }
    void ValueFromQml(const QString& value) { SetValue(value.toStdString()); }

    std::optional<std::string> m_selectedItem;
    std::optional<std::string> m_lastSelectedItem;
    bool m_isExecuting = false;
    bool m_isOpening = false;
    Seconds m_lastClick{-1};
};

} // namespace orbisk
