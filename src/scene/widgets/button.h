#pragma once

#include "scene/widgets/label.h"

namespace orbisk {

/// Something to press, with the pointer or with Space or Return. The kit's buttons, rows and chips are its looks.
///
/// A click first ends the editing of the focused input, so that handlers see what was typed. It then raises
/// `OnClicked` and emits `clicked`; components on the button get their `OnClick` after that.
///
/// `tint` is the colour of the current state, and is passed on to `target`, as is the state's sprite. Hover and
/// pressed colours that are not set are shades of the normal one.
class Button : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonBase)
    Q_PROPERTY(bool hovered MEMBER m_hovered NOTIFY buttonStateChanged)
    Q_PROPERTY(bool pressed MEMBER m_pressed NOTIFY buttonStateChanged)
    Q_PROPERTY(QColor normalColor MEMBER m_normalColor NOTIFY normalColorChanged)
    Q_PROPERTY(QColor hoverColor MEMBER m_hoverColor NOTIFY tintChanged)
    Q_PROPERTY(QColor pressedColor MEMBER m_pressedColor NOTIFY tintChanged)
    Q_PROPERTY(QColor disabledColor MEMBER m_disabledColor NOTIFY tintChanged)
    Q_PROPERTY(QColor tint READ Tint NOTIFY tintChanged)

public:
    enum class State { Normal, Hover, Pressed, Disabled };

    explicit Button(QQuickItem* parent = nullptr);
    ~Button() override;

    /// Before the handlers of whichever button was clicked. The click sound hangs on it.
    static Event<>& OnAnyClicked();

    Event<> OnClicked;

    /// The caption; null on a button that has none.
    WIDGET_PART(Label, label)
    AUTHORED_REF(Widget, target)
    /// By `State`, for a `target` that is a sprite. A state without one shows the first.
    AUTHORED_TEXTS(stateSprites)

    State GetState() const;

    /// False also while something around the button is disabled.
    bool IsInteractive() const { return isEnabled(); }
    void SetInteractive(bool interactive) { setEnabled(interactive); }

    void SetText(const std::string& text) { label->SetText(text); }
    void SetTextKey(const std::string& key) { label->SetTextKey(key); }

    QColor Tint() const { return StateColor(GetState()); }
    QColor StateColor(State state) const;
    void SetStateColor(State state, const QColor& color);

    /// Acts as if the button was clicked, its components included. Does nothing while it is disabled.
    Q_INVOKABLE void Click();

    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnClick() override;

Q_SIGNALS:
    void clicked();
    void buttonStateChanged();
    void normalColorChanged();
    void tintChanged();

protected:
    /// What a click does before anybody hears of it.
    virtual void Activate() {}

    void OnCreate() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ForgetPointer();
    void DressTarget();

    QColor m_normalColor = Qt::white;
    QColor m_hoverColor;
    QColor m_pressedColor;
    QColor m_disabledColor = Qt::gray;
    bool m_hovered = false;
    bool m_pressed = false;
};

} // namespace orbisk
