/*
 * Fills, places and clears the rows of the one shared drop-down list. A caller hands in the look
 * and the data, and each data entry becomes a row in the grid. Activating the object then runs
 * Show, which places the panel by screen fractions or fits it to a target. A pick goes from the
 * row to its data's delegate and then closes the list. Deactivation drops the rows, so each
 * opening needs a fill before it.
 */
#include "hub/content/selector/omni_selector.h"

#include "scene/widgets/grid.h"
#include "scene/widgets/label.h"
#include "scene/widgets/scroll_view.h"
#include "scene/widgets/sprite.h"

#include <QFontMetricsF>

#include <algorithm>

namespace orbisk {

void SelectorItem::SetFields(std::shared_ptr<SelectorItemData> data)
{
    // The data must not be null, since its text and check state are read right away.
    // MeasureCurrentContent later finds the row by this same pointer.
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
    // Set before AddRows, which colours the check marks and arrows from m_params.
    m_params = params;
    m_content = std::move(content);
    AddRows(m_content);
    m_onMisclick = std::move(onMisclick);
    SelectorGrid->Reposition();
    SelectorScrollView->ResetPosition();
}

void OmniSelector::CreateUntyped(const SelectorParams& params, std::vector<std::shared_ptr<SelectorItemData>> content,
                                 Callback<> onMisclick)
{
    m_params = params;
    // Rows already there stay, so m_content grows while m_currentContent holds just this call's
    // data: fills of 3 and then 2 entries after a Create with none leave 5 in the one and 2 in the
    // other.
    m_currentContent = content;
    AddRows(content);
    m_content.insert(m_content.end(), content.begin(), content.end());
    m_onMisclick = std::move(onMisclick);
    SelectorGrid->Reposition();
    SelectorScrollView->ResetPosition();
}

void OmniSelector::AddRows(const std::vector<std::shared_ptr<SelectorItemData>>& content)
{
    for (const auto& data : content) {
        auto& row = Instantiate<SelectorItem>(RowTemplate, *SelectorGrid);
        row.Object().SetName(fmt::format("Row{}", m_items.size()));
        row.SetFields(data);
        row.OnSelectDelegate = {this, &OmniSelector::OnItemSelected};
        if (row.checkSprite)
            row.checkSprite->SetColor(m_params.AccentColor);
        m_items.emplace_back(&row);
    }
    for (Sprite* arrow : {UpperScrollArrow.get(), LowerScrollArrow.get()}) {
        if (!arrow)
            continue;
        arrow->SetColor(m_params.AccentColor);
        arrow->SetActive(m_params.IsArrowsEnabled);
    }
}

int OmniSelector::CalculateLengthOfMessage(const std::string& message, const Label& textLabel)
{
    const QFontMetricsF metrics(textLabel.Font());
    qreal length = 0;
    // Adding up single characters leaves out kerning, and the cast below cuts off the fraction:
    // 120.9 becomes 120.
    for (const QChar character : QString::fromStdString(message))
        length += metrics.horizontalAdvance(character);
    return static_cast<int>(length);
}

// The inset makes the result 3 units narrower than the list. Take a 200 by 300 list, a target with
// its right edge at 500 and top at 400, and a screen 600 high: the 200 units below are too few, so
// the list opens upward and spans x 300 to 497 and y 100 to 400.
QRectF OmniSelector::FitTopRight(QRectF target, QSizeF listSize, qreal screenHeight)
{
    constexpr qreal INSET = 3;
    const qreal left = target.right() - listSize.width();
    const qreal right = target.right() - INSET;
    // Below the target's top edge there must be room for the whole list, or it opens upward from that edge.
    const bool opensUpward = screenHeight - target.top() < listSize.height();
    const qreal top = opensUpward ? target.top() - listSize.height() : target.top();
    return {QPointF(left, top), QPointF(right, top + listSize.height())};
}

QSizeF OmniSelector::MeasureCurrentContent() const
{
    constexpr qreal ROW_GAP = 3;
    constexpr qreal TEXT_MARGIN = 66;
    qreal listWidth = 0;
    qreal listHeight = 0;
    for (const auto& data : m_currentContent) {
        // Rows are matched by data pointer, so entries whose rows have been cleared add nothing to
        // the size.
        const auto row =
            std::ranges::find_if(m_items, [&](const Ref<SelectorItem>& each) { return each && each->MyData == data; });
        if (row == m_items.end())
            continue;
        const QQuickItem& widget = (*row)->Object();
        const qreal textWidth = (*row)->label ? CalculateLengthOfMessage(data->ItemText, *(*row)->label) : 0;
        listWidth = std::max(listWidth, widget.implicitWidth());
        listHeight += widget.implicitHeight() + ROW_GAP;
        // The margin is added just where a text is at least as wide as the list so far: rows 200
        // wide with texts of 180, 250 and 300 give 200, then 316, which the third text fits.
        if (listWidth <= textWidth)
            listWidth = textWidth + TEXT_MARGIN;
    }
    return {listWidth, listHeight};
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
    const QQuickItem& screen = Object();
    const qreal width = screen.width();
    const qreal height = screen.height();
    if (preset->AnchoringType == AnchoringTypes::TargetTopRightFit) {
        // The QPointer turns null once the target is destroyed; the panel then keeps its last
        // place and size.
        if (const QQuickItem* target = preset->AnchorTarget.data()) {
            const QRectF onScreen = target->mapRectToItem(&screen, QRectF(0, 0, target->width(), target->height()));
            const QRectF list = FitTopRight(onScreen, MeasureCurrentContent(), height);
            SelectorScrollPanel->setPosition(list.topLeft());
            SelectorScrollPanel->setSize(list.size());
        }
        SelectorGrid->Reposition();
        return;
    }
    // The fractions count from the bottom left corner, and Qt's coordinates from the top left.
    SelectorScrollPanel->setX(preset->LeftAnchorPointOffset * width);
    // With top 0.75 and bottom 0.25 on a screen 800 high, the panel starts at y 200 and is 400
    // high.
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
    // Comes after the delegate, which is handed the row: deactivation clears the rows.
    Close();
}

void OmniSelector::OnMissclickCallback()
{
    if (m_onMisclick)
        m_onMisclick();
    Close();
}

} // namespace orbisk
