/*
 * Builds the controls of the command bar at run time and ties each one to callbacks. An Add call
 * on `Commands` picks a template, `CommandBar` instantiates it and lists the control, and
 * `Initialize` then stores the callbacks, subscribes to the widget and fills the view. From then
 * on user input travels from the widget through a Do handler to the stored callback. Values reach
 * a view only through `UpdateView`, so a value changed elsewhere, by a console command for
 * instance, does not appear in the bar by itself. The two functions at the end convert between
 * numbers and text for the float field and the console.
 */
#include "tools/debug/command_bar.h"

#include "scene/objects/templates.h"
#include "scene/widgets/button.h"
#include "scene/widgets/input.h"
#include "scene/widgets/label.h"
#include "scene/widgets/toggle.h"

#include <QLocale>

#include <fmt/format.h>

namespace orbisk {

void AbstractElement::SetCommandName(std::string commandName)
{
    CommandName = std::move(commandName);
    Object().setObjectName(QString::fromStdString(CommandName));
}

// The name, callback and settings are stored before `UpdateView`, which reads them to paint the
// caption and the background.
void CommandBarButton::Initialize(std::string commandName, std::function<void()> callback, ButtonSettings settings)
{
    SetCommandName(std::move(commandName));
    OnClick = std::move(callback);
    Settings = settings;
    if (m_button)
        m_button->OnClicked.Add(this, &CommandBarButton::DoOnClicked);
    UpdateView();
}

// The caption colour follows the HSL lightness of the button colour: the default white has
// lightness 1 and gets dark ink, pure red has 0.5 and gets white.
void CommandBarButton::UpdateView()
{
    if (m_label) {
        m_label->SetText(CommandName);
        // Dark ink on light colours, light ink on dark ones.
        m_label->SetColor(Settings.Color.lightnessF() > 0.6 ? QColor("#17233B") : QColor("white"));
    }
    if (m_button)
        m_button->SetStateColor(Button::State::Normal, Settings.Color);
}

void CommandBarButton::DoOnClicked()
{
    if (OnClick)
        OnClick();
}

void CommandBarCheckbox::Initialize(std::string commandName, std::function<bool()> valueGetter,
                                    std::function<void(bool)> callback)
{
    SetCommandName(std::move(commandName));
    GetValue = std::move(valueGetter);
    OnChecked = std::move(callback);
    if (m_toggle)
        m_toggle->OnChanged.Add(this, &CommandBarCheckbox::DoOnChanged);
    UpdateView();
}

// Without a getter the toggle keeps the state its template gave it.
void CommandBarCheckbox::UpdateView()
{
    if (m_label)
        m_label->SetText(CommandName);
    if (m_toggle && GetValue)
        m_toggle->SetInitialValue(GetValue());
}

void CommandBarCheckbox::DoOnChanged(bool value)
{
    if (OnChecked)
        OnChecked(value);
}

void CommandBarFloatField::Initialize(std::string commandName, std::function<float()> valueGetter,
                                      std::function<void(float)> callback)
{
    SetCommandName(std::move(commandName));
    GetValue = std::move(valueGetter);
    OnValueChanged = std::move(callback);
    if (m_input)
        m_input->OnEditEnded.Add(this, &CommandBarFloatField::DoOnEditEnded);
    UpdateView();
}

void CommandBarFloatField::UpdateView()
{
    if (m_label)
        m_label->SetText(CommandName);
    if (m_input && GetValue)
        m_input->SetText(DecimalText(GetValue()));
}

// Text that does not parse never reaches the callback, and the field is not refilled, so the
// rejected text stays visible.
void CommandBarFloatField::DoOnEditEnded(const std::string& text)
{
    if (const auto value = ParseDecimal(text); value && OnValueChanged)
        OnValueChanged(*value);
}

void CommandBarStringField::Initialize(std::string commandName, std::function<std::string()> valueGetter,
                                       std::function<void(const std::string&)> callback)
{
    SetCommandName(std::move(commandName));
    GetValue = std::move(valueGetter);
    OnValueChanged = std::move(callback);
    if (m_input)
        m_input->OnEditEnded.Add(this, &CommandBarStringField::DoOnEditEnded);
    UpdateView();
}

void CommandBarStringField::UpdateView()
{
    if (m_label)
        m_label->SetText(CommandName);
    if (m_input && GetValue)
        m_input->SetText(GetValue());
}

// Unlike the float field, this passes on whatever was typed, empty text included.
void CommandBarStringField::DoOnEditEnded(const std::string& text)
{
    if (OnValueChanged)
        OnValueChanged(text);
}

void CommandBar::Show()
{
    if (CommandBarObject)
        CommandBarObject->SetActive(true);
}

void CommandBar::Hide()
{
    if (CommandBarObject)
        CommandBarObject->SetActive(false);
}

bool CommandBar::IsShown() const
{
    return CommandBarObject && CommandBarObject->IsActive();
}

// Without an authored element parent, the controls go under the bar's own item.
AbstractElement* CommandBar::AddElement(const Ref<QQmlComponent>& source)
{
    QQuickItem* parent = ElementParent ? ElementParent.get() : &Item();
    SceneObject& made = Instantiate(source, *parent);
    auto* element = made.FindComponent<AbstractElement>();
    if (element)
        Elements.emplace_back(element);
    return element;
}

// Takes a pointer to a template member, because the registry that holds the template is known only
// at run time. The result is null without a registry or a bar, and also when the template's
// control is not an `Element`; the Add calls then skip `Initialize`.
template <class Element>
Element* Commands::Add(Template Commands::*source)
{
    Commands* registry = Instance();
    CommandBar* bar = CommandBar::Instance();
    if (!registry || !bar)
        return nullptr;
    return dynamic_cast<Element*>(bar->AddElement(registry->*source));
}

void Commands::AddButton(std::string commandName, std::function<void()> callback, ButtonSettings settings)
{
    if (auto* element = Add<CommandBarButton>(&Commands::ButtonTemplate))
        element->Initialize(std::move(commandName), std::move(callback), settings);
}

void Commands::AddCheckbox(std::string commandName, std::function<bool()> valueGetter,
                           std::function<void(bool)> callback)
{
    if (auto* element = Add<CommandBarCheckbox>(&Commands::CheckboxTemplate))
        element->Initialize(std::move(commandName), std::move(valueGetter), std::move(callback));
}

void Commands::AddFloatField(std::string commandName, std::function<float()> valueGetter,
                             std::function<void(float)> callback)
{
    if (auto* element = Add<CommandBarFloatField>(&Commands::FloatFieldTemplate))
        element->Initialize(std::move(commandName), std::move(valueGetter), std::move(callback));
}

void Commands::AddStringField(std::string commandName, std::function<std::string()> valueGetter,
                              std::function<void(const std::string&)> callback)
{
    if (auto* element = Add<CommandBarStringField>(&Commands::StringFieldTemplate))
        element->Initialize(std::move(commandName), std::move(valueGetter), std::move(callback));
}

std::optional<float> ParseDecimal(std::string_view text)
{
    // QLocale ignores white space around a number, so padded text such as " 5" has to be turned
    // away here.
    const QString typed = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (typed.isEmpty() || typed.trimmed() != typed)
        return std::nullopt;
    bool isNumber = false;
    // The device's format is tried first. Where the comma is the decimal sign, "1,5" gives 1.5 at
    // once, while "1.5" fails as a misplaced group separator and is read by the C locale instead.
    float value = QLocale::system().toFloat(typed, &isNumber);
    if (!isNumber)
        value = QLocale::c().toFloat(typed, &isNumber);
    return isNumber ? std::optional(value) : std::nullopt;
}

// Formats the float itself, so 0.1f gives "0.1" and not the longer digits of its double value. The
// output uses a point whatever the device's locale.
std::string DecimalText(float value)
{
    return fmt::format("{}", value);
}

} // namespace orbisk
