#include "hub/content/selector/omni_selector.h"

#include "scene/widgets/grid.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"
#include "scene/widgets/sprite.h"

namespace orbisk {

void SelectorItem::SetFields(std::shared_ptr<SelectorItemData> data)
{
    MyData = std::move(data);
    if (label)
        label->SetText(MyData->ItemText);
    if (checkSprite)
        checkSprite->SetActive(MyData->IsInitiallyChecked);
}

void SelectorItem::OnSelectCallback()
{
    if (checkSprite)
        checkSprite->SetActive(true);
    OnSelectDelegate(*this);
}

void OmniSelector::OnCreate()
{
    SetInstance(this);
}

void OmniSelector::Create(const SelectorParams& params, std::vector<std::shared_ptr<SelectorItemData>> content,
                          Callback<> onMisclick)
{
    ClearItems();
    m_params = params;
    m_content = std::move(content);
    for (const auto& data : m_content) {
        auto& row = Instantiate<SelectorItem>(RowTemplate, *SelectorGrid);
        row.Object().SetName(fmt::format("Row{}", m_items.size()));
        row.SetFields(data);
        row.OnSelectDelegate = {this, &OmniSelector::OnItemSelected};
        if (row.checkSprite)
            row.checkSprite->SetColor(params.AccentColor);
        m_items.emplace_back(&row);
    }
    m_onMisclick = std::move(onMisclick);
    SelectorGrid->Reposition();
    SelectorScrollView->ResetPosition();
}

void OmniSelector::CreateHide(std::vector<std::shared_ptr<SelectorItemData>> content)
{
    ClearItems();
    m_content = std::move(content);
}

bool OmniSelector::IsOpen() const
{
    return Object().IsActive();
}

void OmniSelector::Open()
{
    Object().SetActive(true);
}

void OmniSelector::Close()
{
    Object().SetActive(false);
}

std::vector<SelectorItem*> OmniSelector::Items() const
{
    std::vector<SelectorItem*> items;
    for (const Ref<SelectorItem>& item : m_items) {
        if (item)
            items.push_back(item.get());
    }
    return items;
}

void OmniSelector::Show()
{
    const auto& preset = m_params.Preset;
    if (!preset || !SelectorScrollPanel)
        return;
    // The fractions count from the bottom left corner, and Qt's coordinates from the top left.
    const QQuickItem& screen = Object();
    const qreal width = screen.width();
    const qreal height = screen.height();
    SelectorScrollPanel->setX(preset->LeftAnchorPointOffset * width);
    SelectorScrollPanel->setY((1 - preset->TopAnchorPointOffset) * height);
    SelectorScrollPanel->setWidth((preset->RightAnchorPointOffset - preset->LeftAnchorPointOffset) * width);
    SelectorScrollPanel->setHeight((preset->TopAnchorPointOffset - preset->BottomAnchorPointOffset) * height);
    SelectorGrid->Reposition();
}

void OmniSelector::ClearItems()
{
    for (const Ref<SelectorItem>& item : std::exchange(m_items, {})) {
        // A row may be the one whose pick is being handled: it goes at the end of the frame.
        if (item)
            item->Object().Destroy();
    }
}

void OmniSelector::OnItemSelected(SelectorItem& item)
{
    // The pick handling may refill the list, which drops the row's data.
    const std::shared_ptr<SelectorItemData> data = item.MyData;
    if (data && data->OnSelectedDelegate)
        data->OnSelectedDelegate(item);
    Close();
}

void OmniSelector::OnMissclickCallback()
{
    if (m_onMisclick)
        m_onMisclick();
    Close();
}

} // namespace orbisk
