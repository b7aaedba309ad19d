#pragma once

#include "scene/objects/component.h"

namespace orbisk {
class Panel;
}

namespace orbisk::test {

/// What the probes of a test have been through, as "name.event".
struct Trace {
    static std::vector<std::string> Take();

    std::vector<std::string> lines;
    /// Called with each line, from inside the hook.
    Event<const std::string&> OnLine;
};

struct IMarked {
    virtual ~IMarked() = default;
};

/// Traces its hooks, but for the updates, and the messages that it gets.
class HookProbe : public Component, public IMarked {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Mood { Calm, Cross };
    Q_ENUM(Mood)

    SCENE_INSTANCE(HookProbe)

    Q_INVOKABLE void Greet(const QString& word);
    Q_INVOKABLE void Meet(orbisk::test::HookProbe* other);
    Q_INVOKABLE void Fail();

    AUTHORED(bool, m_tracesFrames)
    AUTHORED(Mood, CurrentMood, Mood::Calm)
    AUTHORED_TEXT(m_word, "default")
    AUTHORED_TEXTS(Words)
    AUTHORED_REF(Panel, MainPanel)
    AUTHORED_REFS(Panel, m_panels)
    AUTHORED_TEMPLATE(m_row)

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
};

/// Traces its input notifications.
class InputProbe : public Component {
    Q_OBJECT
    QML_ELEMENT

    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnClick() override;
    void OnDoubleClick() override;
    void OnSelect(bool isSelected) override;
    void OnScroll(float steps) override;
    void OnTooltip(bool isShown) override;
    void OnDragStart() override;
    void OnDragEnd() override;
    void OnDragOver(SceneObject* object) override;
    void OnDrop(SceneObject* object) override;
    void OnKey(Qt::Key key) override;
    void OnNavigate(Qt::Key key) override;
    void OnDrag(QPointF delta) override { dragged += delta; }

public:
    QPointF dragged;
};

} // namespace orbisk::test
