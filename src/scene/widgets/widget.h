#pragma once

#include "platform/log.h"
#include "scene/objects/scene_object.h"

#include <QColor>

/// Like `AUTHORED_REF`, for a part of a widget that screens may bind to: `m_caption: okButton.label`.
#define WIDGET_PART(Type, name)                                                                                        \
    Q_PROPERTY(Type* name MEMBER name NOTIFY partsChanged)                                                             \
    ::orbisk::Ref<Type> name;

namespace orbisk {

/// A scene object with a size and a colour: the base of the whole kit. It draws nothing itself; `Box` in QML does.
///
/// Its pivot is `transformOrigin`, its depth among siblings `z`, and `WorldCorners` and `WorldBounds` take it as it is.
/// `dark` chooses the game's look over the hub's, for this widget and all within it.
class Widget : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
    Q_PROPERTY(bool dark READ IsDark WRITE SetDark NOTIFY darkChanged)

public:
    explicit Widget(QQuickItem* parent = nullptr);

    QColor Color() const { return m_color; }
    void SetColor(const QColor& color);

    /// Fades the widget together with its children.
    float Alpha() const { return static_cast<float>(opacity()); }
    void SetAlpha(float alpha) { setOpacity(alpha); }

    /// These settle the layouts around the widget first, so they hold straight after a change of text or content.
    float Width();
    float Height();
    /// Also the size that a surrounding layout is asked for.
    void SetWidth(float width);

    bool IsDark() const { return m_dark; }
    void SetDark(bool dark);

    /// Gives the keyboard to the next or the previous control, without leaving a `Modal`.
    Q_INVOKABLE void MoveFocus(bool forward = true);

Q_SIGNALS:
    void colorChanged();
    void darkChanged();
    void partsChanged();

protected:
    /// Stores a value and emits `changed`, if the value is new.
    template <class Value, class Class>
    bool Assign(Value& member, const std::type_identity_t<Value>& value, void (Class::*changed)())
    {
        if (member == value)
            return false;
        member = value;
        Q_EMIT(static_cast<Class*>(this)->*changed)();
        return true;
    }

    /// Raises an event on Qt's behalf: what a handler throws is logged, and does not cross Qt.
    template <class... Args, class... Values>
    static void Notify(const Event<Args...>& event, const Values&... values)
    {
        Guarded("Widget handler", [&] { event.Raise(values...); });
    }

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RefreshLook();
    static void RefreshLooksWithin(const QQuickItem& item);

    QColor m_color = Qt::white;
    std::optional<bool> m_ownDark;
    bool m_dark = false;
};

} // namespace orbisk
