/*
 * Offers the display's resolutions through step buttons or a pop-up list of rows. `Initialize`
 * loads the option and collects the choices, and both kinds of widget then pick from them by
 * index. A pick changes the shared value and the label; the option itself is written in
 * `ApplyChanges`.
 */
#include "ui/options/resolution_setters.h"

#include "app_services/options/game_options.h"
#include "scene/objects/templates.h"
#include "scene/widgets/grid.h"
#include "scene/widgets/label.h"
#include "ui/options/resolution_list.h"

#include <algorithm>

namespace orbisk {
namespace {

// Bound to its key, so that a line on screen follows a change of language.
void Show(Label& label, const ScreenResolution& resolution)
{
    label.SetTextKey("OptionsResolutionValue", {resolution.width, resolution.height, resolution.refreshRate});
}

} // namespace

void ResolutionSetter::Initialize()
{
    SetValue(GameOptions::CurrentOptionsData().Resolution());
    std::vector<ScreenResolution> offered = DisplayDevice::Instance().Resolutions();
    // Widest first; the stable sort keeps resolutions of equal width in the order the device gave
    // them.
    std::ranges::stable_sort(offered, std::greater(), &ScreenResolution::width);
    // The current resolution can then be found among the choices even if the device does not list
    // it. The check below drops it when it is already there.
    offered.push_back(Value());
    for (const ScreenResolution& resolution : offered) {
        if (std::ranges::count(AviableResolutions, resolution) == 0)
            AviableResolutions.push_back(resolution);
    }
}

void ResolutionSetter::ApplyChanges()
{
    GameOptionsData& options = GameOptions::CurrentOptionsData();
    if (options.Resolution().width != Value().width || options.Resolution().height != Value().height)
        options.SetResolution(Value());
}

void UIButtonResolutionSetter::SetValue(ScreenResolution value)
{
    SharedValue<UIButtonResolutionSetter>() = value;
    if (IsAuthored(ResolutionNameLabel, "ResolutionNameLabel"))
        Show(*ResolutionNameLabel, value);
}

void UIButtonResolutionSetter::OnClick()
{
    const auto current = std::ranges::find(AviableResolutions, Value());
    if (current == AviableResolutions.end())
        return;
    // The choices run from wide to narrow, so the direction is turned round: an increase at index
    // 2 goes to index 1, which is at least as wide when both come from the sorted part.
    const auto way = Direction == StepDirection::Increase ? StepDirection::Decrease : StepDirection::Increase;
    const auto index = static_cast<int>(current - AviableResolutions.begin());
    SetValue(AviableResolutions[Stepped(index, way, static_cast<int>(AviableResolutions.size()))]);
}

void EscapePanelResolutionSetter::SetValue(ScreenResolution value)
{
    SharedValue<EscapePanelResolutionSetter>() = value;
    if (IsAuthored(ValueLabel, "ValueLabel"))
        Show(*ValueLabel, value);
}

void EscapePanelResolutionSetter::OnClick()
{
    FillList();
    ResolutionScrollListPanelManager->ShowPanel();
    // The list can be opened again without a row having been clicked, and `AddUnique` then keeps
    // one subscription, so a click is handled once.
    ResolutionScrollListPanelManager->ClickableWasClicked.AddUnique(this, &EscapePanelResolutionSetter::OnRowClicked);
}

void EscapePanelResolutionSetter::FillList()
{
    // `std::exchange` empties `m_rows` before the refill, so the ids below start from 0 again.
    for (SceneObject* row : std::exchange(m_rows, {})) {
        if (row)
            row->DestroyNow();
    }
    const Ref<Grid> grid = ResolutionScrollListPanelManager->FindInChildren<Grid>(Inactive::Include);
    for (const ScreenResolution& resolution : AviableResolutions) {
        auto& row = Instantiate<ResolutionListClickable>(RowTemplate, *grid);
        // The size before the row is added equals the index of its resolution, which
        // `OnRowClicked` uses to look it up.
        row.Id = static_cast<int>(m_rows.size());
        Show(*row.FindInChildren<Label>(Inactive::Include), resolution);
        row.Object().setProperty("selected", resolution == Value());
        m_rows.emplace_back(&row.Object());
    }
    grid->Reposition();
}

void EscapePanelResolutionSetter::OnRowClicked(const ResolutionListClickable& row)
{
    // A row with the default id of -9999 fails this check, so the value stays and the panel just
    // closes.
    if (row.Id >= 0 && row.Id < std::ssize(AviableResolutions))
        SetValue(AviableResolutions[row.Id]);
    ResolutionScrollListPanelManager->HidePanel();
    ResolutionScrollListPanelManager->ClickableWasClicked.Remove(this, &EscapePanelResolutionSetter::OnRowClicked);
}

} // namespace orbisk
