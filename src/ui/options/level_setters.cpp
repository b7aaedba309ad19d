/*
 * Steps difficulty and graphics quality through their named levels and saves each new level at
 * once. A click passes the current level through `Stepped`, and `SetValue` then stores, applies
 * and shows the result if it differs. The buttons of one option share its value, so a plus and a
 * minus button continue from the same level.
 */
#include "ui/options/level_setters.h"

#include "app_services/options/game_options.h"
#include "scene/widgets/label.h"
#include "ui/escape/label_key.h"

namespace orbisk {
namespace {

// The order matters: a `Difficulty` cast to int is the index into these names.
std::vector<std::string> DifficultyNames()
{
    return {"Easy", "Normal", "Hard"};
}

void ShowLevel(Label& label, const std::vector<std::string>& names, int level)
{
    // A level outside the names, such as 3 of 3, shows an empty key instead of reading past the
    // end.
    ShowKey(label, level >= 0 && level < std::ssize(names) ? names[level] : "");
}

} // namespace

void DifficultySetter::SetValue(Difficulty value)
{
    if (std::exchange(m_value, value) != value)
        ApplyChanges();
}

void DifficultySetter::Initialize()
{
    // The call is virtual, so in a button it reaches the override that fills the shared value.
    SetValue(GameOptions::CurrentOptionsData().GameDifficulty());
}

void DifficultySetter::ApplyChanges()
{
    GameOptions::CurrentOptionsData().SetGameDifficulty(Value());
}

void GraphicsQualitySetter::Initialize()
{
    SetValue(GameOptions::CurrentOptionsData().GraphicsQualityLevel());
}

void GraphicsQualitySetter::ApplyChanges()
{
    GameOptions::CurrentOptionsData().SetGraphicsQualityLevel(Value());
}

void UIButtonDifficultySetter::SetValue(Difficulty value)
{
    if (std::exchange(SharedValue<UIButtonDifficultySetter>(), value) == value)
        return;
    ApplyChanges();
    UpdateLabel();
}

void UIButtonDifficultySetter::Initialize()
{
    DifficultySetter::Initialize();
    // Needed even after `SetValue`, which returns before the label when another button has already
    // loaded the same level.
    UpdateLabel();
}

void UIButtonDifficultySetter::OnClick()
{
    const auto count = static_cast<int>(DifficultyNames().size());
    // At the last level, index 2 of 3, an increase gives 2 again, and `SetValue` then does
    // nothing.
    SetValue(static_cast<Difficulty>(Stepped(static_cast<int>(Value()), Direction, count)));
}

void UIButtonDifficultySetter::UpdateLabel()
{
    if (IsAuthored(DifficultyNameLabel, "DifficultyNameLabel"))
        ShowLevel(*DifficultyNameLabel, DifficultyNames(), static_cast<int>(Value()));
}

void UIButtonGraphicsQualitySetter::SetValue(int value)
{
    if (std::exchange(SharedValue<UIButtonGraphicsQualitySetter>(), value) == value)
        return;
    ApplyChanges();
    UpdateLabel();
}

void UIButtonGraphicsQualitySetter::Initialize()
{
    GraphicsQualitySetter::Initialize();
    UpdateLabel();
}

void UIButtonGraphicsQualitySetter::OnClick()
{
    SetValue(Stepped(Value(), Direction, static_cast<int>(DisplayDevice::Instance().QualityNames().size())));
}

void UIButtonGraphicsQualitySetter::UpdateLabel()
{
    if (IsAuthored(GraphicsQualityNameLabel, "GraphicsQualityNameLabel"))
        ShowLevel(*GraphicsQualityNameLabel, DisplayDevice::Instance().QualityNames(), Value());
}

} // namespace orbisk
