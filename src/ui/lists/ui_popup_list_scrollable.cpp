#include "ui/lists/ui_popup_list_scrollable.h"

#include "app_services/localization/localize.h"
#include "app_services/options/game_options.h"
#include "platform/log.h"
#include "platform/runtime/main_loop.h"
#include "scene/input/pointer.h"
#include "scene/layout/coordinates.h"
#include "scene/widgets/drop_down.h"
#include "scene/widgets/label.h"

#include <algorithm>

namespace orbisk {
namespace {

/// The one list that is open, application-wide.
struct OpenList {
    Ref<UIPopupListScrollable> current;
};

using namespace std::chrono_literals;

constexpr Seconds DOUBLE_CLICK = 500ms;

/// Runs its action when it goes out of scope, however that happens.
template <class Action>
class AtExit {
public:
    explicit AtExit(Action action) : m_action(std::move(action)) {}
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;
    ~AtExit() { m_action(); }

private:
    Action m_action;
};

OpenList& Shared()
{
    return Runtime::Get<OpenList>();
}

} // namespace

UIPopupListScrollable* UIPopupListScrollable::Current()
{
    return Shared().current;
}

bool UIPopupListScrollable::IsOpen()
{
    return Current() != nullptr;
}

void UIPopupListScrollable::Close()
{
    if (UIPopupListScrollable* list = Current())
        list->CloseSelf();
    Shared().current = nullptr;
}

void UIPopupListScrollable::OnCreate()
{
    if (!dropDown)
        dropDown = FindInParents<DropDown>();
    if (!dropDown) {
        LogError("dropDown is not set! Please set it in inspector");
        return;
    }
    connect(dropDown.get(), &DropDown::openChanged, this, &UIPopupListScrollable::OnOpenChanged);
    dropDown->OnPicked.Add(this, &UIPopupListScrollable::OnPicked);
}

void UIPopupListScrollable::OnEnable()
{
    GameOptions::CurrentOptionsData().OnLanguageChange.Add(this, &UIPopupListScrollable::OnLanguageChanged);
}

void UIPopupListScrollable::OnDisable()
{
    GameOptions::CurrentOptionsData().OnLanguageChange.Remove(this, &UIPopupListScrollable::OnLanguageChanged);
    CloseSelf();
}

void UIPopupListScrollable::OnDestroy()
{
    CloseSelf();
}

void UIPopupListScrollable::Clear()
{
    items.clear();
    itemData.clear();
    m_lastSelectedItem.reset();
    FillRows();
}

void UIPopupListScrollable::AddItem(const std::string& text, QVariant data)
{
    // Data stays at the index of its item, so the gaps of items added without data are filled with null.
    while (itemData.size() < static_cast<qsizetype>(items.size()))
        itemData.push_back(QVariant());
    items.push_back(text);
    itemData.push_back(std::move(data));
    FillRows();
}

void UIPopupListScrollable::RemoveItem(const std::string& text)
{
    const auto found = std::ranges::find(items, text);
    if (found == items.end())
        return;
    const auto index = found - items.begin();
    items.erase(found);
    if (index < itemData.size())
        itemData.removeAt(index);
    FillRows();
}

void UIPopupListScrollable::RemoveItemByData(const QVariant& data)
{
    const auto index = itemData.indexOf(data);
    if (index < 0)
        return;
    itemData.removeAt(index);
    if (index < static_cast<qsizetype>(items.size()))
        items.erase(items.begin() + index);
    FillRows();
}

QVariant UIPopupListScrollable::DataOf(const std::optional<std::string>& item) const
{
    if (!item)
        return {};
    const auto found = std::ranges::find(items, *item);
    const auto index = found - items.begin();
    return found != items.end() && index < itemData.size() ? itemData[index] : QVariant();
}

void UIPopupListScrollable::Update()
{
    // A tap opens the list through the field itself; the other ways are watched here.
    if (!dropDown || openOn == OpenOn::ClickOrTap || openOn == OpenOn::Manual)
        return;
    const Qt::MouseButton button = openOn == OpenOn::RightClick ? Qt::RightButton : Qt::LeftButton;
    if (!Pointer::WentUp(button) || !WorldBounds(*dropDown).contains(Pointer::Position()))
        return;
    const Seconds now = MainLoop::Instance().UnscaledTime();
    if (openOn == OpenOn::RightClick) {
        Show();
    } else if (m_lastClick >= Seconds(0) && now - m_lastClick < DOUBLE_CLICK) {
        m_lastClick = Seconds(-1);
        Show();
    } else {
        m_lastClick = now;
    }
}

void UIPopupListScrollable::Show()
{
    // An open list, or one that could show nothing, counts as losing the selection.
    if (!IsEnabled() || !Object().IsActiveInHierarchy() || !dropDown || IsOpen() || items.empty()) {
        if (Current() == this)
            CloseSelf();
        return;
    }
    Shared().current = this;
    FillRows();
    m_isOpening = true;
    dropDown->SetOpen(true);
    m_isOpening = false;
}

void UIPopupListScrollable::Start()
{
    FillRows();
}

void UIPopupListScrollable::FillRows()
{
    // The field opens only with rows, so they are there before it is tapped.
    if (!dropDown)
        return;
    std::vector<std::string> rows;
    for (const std::string& item : items)
        rows.push_back(isLocalized ? Localize(item) : item);
    dropDown->SetItems(rows);
    const auto last = m_lastSelectedItem ? std::ranges::find(items, *m_lastSelectedItem) : items.end();
    dropDown->SetIndex(last != items.end() ? static_cast<int>(last - items.begin()) : -1);
}

void UIPopupListScrollable::OnOpenChanged()
{
    if (m_isOpening)
        return;
    if (dropDown->IsOpen()) {
        // Opened by a tap on the field.
        const bool mayOpen = openOn == OpenOn::ClickOrTap && !IsOpen() && !items.empty() && IsEnabled();
        if (!mayOpen) {
            dropDown->SetOpen(false);
            return;
        }
        Shared().current = this;
        FillRows();
    } else if (Current() == this) {
        Shared().current = nullptr;
    }
}

void UIPopupListScrollable::CloseSelf()
{
    if (Current() != this)
        return;
    Shared().current = nullptr;
    if (dropDown)
        dropDown->SetOpen(false);
}

void UIPopupListScrollable::OnPicked(int index)
{
    if (index >= 0 && index < static_cast<int>(items.size()))
        SetValue(items[static_cast<std::size_t>(index)]);
    CloseSelf();
}

void UIPopupListScrollable::Set(const std::optional<std::string>& value, bool notify)
{
    if (value == m_selectedItem)
        return;
    m_selectedItem = value;
    if (!m_selectedItem)
        return;
    // The value reads as chosen only while the handlers run, even when one of them throws.
    const AtExit clear([this] { m_selectedItem.reset(); });
    if (notify)
        TriggerCallbacks();
    m_lastSelectedItem = m_selectedItem;
    if (textLabel)
        textLabel->SetText(isLocalized ? Localize(*m_lastSelectedItem) : *m_lastSelectedItem);
}

void UIPopupListScrollable::TriggerCallbacks()
{
    if (std::exchange(m_isExecuting, true))
        return;
    // A handler that throws must not silence every later choice.
    const AtExit done([this] { m_isExecuting = false; });
    const std::string chosen = *m_selectedItem;
    if (OnSelectionChange)
        OnSelectionChange(chosen);
    if (textLabel)
        textLabel->SetText(isLocalized ? Localize(chosen) : chosen);
    onChangeData.Raise(Data());
    onChange.Raise(chosen);
    Q_EMIT changed(QString::fromStdString(chosen));
}

void UIPopupListScrollable::OnLanguageChanged()
{
    if (!isLocalized)
        return;
    // The rows are relabelled first, so that handlers already see them in the new language. A closed field shows
    // one of them too.
    FillRows();
    // Listeners hear the last choice again, as it now reads. A change of language made by one of this list's own
    // handlers is left to the notification that is already running.
    if (!m_lastSelectedItem || m_isExecuting)
        return;
    m_selectedItem = m_lastSelectedItem;
    const AtExit clear([this] { m_selectedItem.reset(); });
    TriggerCallbacks();
    if (textLabel)
        textLabel->SetText(Localize(*m_lastSelectedItem));
}

} // namespace orbisk
