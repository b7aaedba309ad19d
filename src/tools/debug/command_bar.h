#pragma once

#include "scene/objects/authored.h"
#include "scene/objects/component.h"

#include <QColor>

#include <functional>

namespace orbisk {

class Button;
class Input;
class Label;
class Toggle;

struct ButtonSettings {
    QColor Color;

    static ButtonSettings Default() { return {QColor::fromRgbF(1, 1, 1, 1)}; }
};

/// One control of the bar. Its view is filled once, as it is added.
class AbstractElement : public Component {
    Q_OBJECT

public:
    std::string CommandName;

    virtual void UpdateView() = 0;

protected:
    /// The control's object takes the caption as its name.
    void SetCommandName(std::string commandName);

    AUTHORED_REF(Label, m_label)
};

class CommandBarButton : public AbstractElement {
    Q_OBJECT
    QML_ELEMENT

public:
    std::function<void()> OnClick;
    ButtonSettings Settings = ButtonSettings::Default();

    void Initialize(std::string commandName, std::function<void()> callback, ButtonSettings settings);
    void UpdateView() override;

private:
    void DoOnClicked();

    AUTHORED_REF(Button, m_button)
};

class CommandBarCheckbox : public AbstractElement {
    Q_OBJECT
    QML_ELEMENT

public:
    std::function<bool()> GetValue;
    std::function<void(bool)> OnChecked;

    void Initialize(std::string commandName, std::function<bool()> valueGetter, std::function<void(bool)> callback);
    void UpdateView() override;

private:
    void DoOnChanged(bool value);

    AUTHORED_REF(Toggle, m_toggle)
};

/// Takes a decimal number in the device's format, or with a point; text that is no number changes nothing.
class CommandBarFloatField : public AbstractElement {
    Q_OBJECT
    QML_ELEMENT

public:
    std::function<float()> GetValue;
    std::function<void(float)> OnValueChanged;

    void Initialize(std::string commandName, std::function<float()> valueGetter, std::function<void(float)> callback);
    void UpdateView() override;

private:
    void DoOnEditEnded(const std::string& text);

    AUTHORED_REF(Input, m_input)
};

class CommandBarStringField : public AbstractElement {
    Q_OBJECT
    QML_ELEMENT

public:
    std::function<std::string()> GetValue;
    std::function<void(const std::string&)> OnValueChanged;

    void Initialize(std::string commandName, std::function<std::string()> valueGetter,
                    std::function<void(const std::string&)> callback);
    void UpdateView() override;

private:
    void DoOnEditEnded(const std::string& text);

    AUTHORED_REF(Input, m_input)
};

/// The panel of controls that tune the game by touch. `Show` and `Hide` switch its panel on and off.
class CommandBar : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(CommandBar)

    std::vector<Ref<AbstractElement>> Elements;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Hide();
    bool IsShown() const;

    /// Makes a control from `source` under the element parent and lists it; null if the template holds no control.
    AbstractElement* AddElement(const Ref<QQmlComponent>& source);

    AUTHORED_REF(SceneObject, CommandBarObject)
    AUTHORED_REF(QQuickItem, ElementParent)

private:
    void OnCreate() override { SetInstance(this); }
};

/// The templates of the four kinds of control, and the calls that add one to the bar. Each call does nothing while
/// there is no registry or no bar.
class Commands : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_INSTANCE(Commands)

    static void AddButton(std::string commandName, std::function<void()> callback,
                          ButtonSettings settings = ButtonSettings::Default());
    static void AddCheckbox(std::string commandName, std::function<bool()> valueGetter,
                            std::function<void(bool)> callback);
    static void AddFloatField(std::string commandName, std::function<float()> valueGetter,
                              std::function<void(float)> callback);
    static void AddStringField(std::string commandName, std::function<std::string()> valueGetter,
                               std::function<void(const std::string&)> callback);

private:
    void OnCreate() override { SetInstance(this); }

    template <class Element>
    static Element* Add(Template Commands::*source);

    AUTHORED_TEMPLATE(ButtonTemplate)
    AUTHORED_TEMPLATE(CheckboxTemplate)
    AUTHORED_TEMPLATE(FloatFieldTemplate)
    AUTHORED_TEMPLATE(StringFieldTemplate)
};

/// A decimal number as the device writes it, or with a point; null for anything else, white space included.
std::optional<float> ParseDecimal(std::string_view text);
/// The shortest text that reads back as the same number.
std::string DecimalText(float value);

} // namespace orbisk
