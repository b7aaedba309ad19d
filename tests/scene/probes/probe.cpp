/*
 * Turns the calls that a probe component receives into text lines that a test can compare in
 * order. Hooks hand a short event name to Note, which puts the component's name in front and adds
 * the line to the one Trace held by Runtime. A test then collects the lines with Take, or listens
 * to OnLine to act while the hook is still running.
 */
#include "scene/probes/probe.h"

#include "scene/input/notifications.h"

namespace orbisk::test {
namespace {

void Note(const Component& probe, const std::string& event)
{
    auto& trace = Runtime::Get<Trace>();
    const std::string line = probe.Name() + "." + event;
    // Stored before it is raised, so a handler that calls Take gets this line too; the local
    // string stays valid when that empties the list.
    trace.lines.push_back(line);
    trace.OnLine.Raise(line);
}

} // namespace

std::vector<std::string> Trace::Take()
{
    // Leaves the list empty, so the next call returns just what was noted in between.
    return std::exchange(Runtime::Get<Trace>().lines, {});
}

void HookProbe::Greet(const QString& word)
{
    Note(*this, word.toStdString());
}

void HookProbe::Meet(HookProbe* other)
{
    Note(*this, "meets " + other->Name());
}

void HookProbe::Fail()
{
    // Throws without a Note, so the trace shows no line for this call.
    throw std::runtime_error("failed on request");
}

void HookProbe::OnCreate()
{
    Note(*this, "create");
}

void HookProbe::OnEnable()
{
    Note(*this, "enable");
}

void HookProbe::Start()
{
    Note(*this, "start");
}

void HookProbe::FixedUpdate()
{
    if (m_tracesFrames)
        Note(*this, "fixed");
}

void HookProbe::Update()
{
    if (m_tracesFrames)
        Note(*this, "update");
}

void HookProbe::LateUpdate()
{
    if (m_tracesFrames)
        Note(*this, "late");
}

void HookProbe::OnDisable()
{
    Note(*this, "disable");
}

void HookProbe::OnDestroy()
{
    Note(*this, "destroy");
}

void InputProbe::OnHover(bool isOver)
{
    Note(*this, isOver ? "hover" : "leave");
}

void InputProbe::OnPress(bool isPressed)
{
    Note(*this, isPressed ? "press" : "release");
}

void InputProbe::OnClick()
{
    Note(*this, Notifications::Instance().CurrentTouchId == Notifications::RIGHT_BUTTON ? "right click" : "click");
}

void InputProbe::OnDoubleClick()
{
    Note(*this, "double click");
}

void InputProbe::OnSelect(bool isSelected)
{
    Note(*this, isSelected ? "select" : "deselect");
}

void InputProbe::OnScroll(float steps)
{
    Note(*this, fmt::format("scroll {}", steps));
}

void InputProbe::OnTooltip(bool isShown)
{
    Note(*this, isShown ? "tooltip" : "no tooltip");
}

void InputProbe::OnDragStart()
{
    Note(*this, "drag start");
}

void InputProbe::OnDragEnd()
{
    Note(*this, "drag end");
}

void InputProbe::OnDragOver(SceneObject* object)
{
    // This probe comes first and the dragged object second, as in "slot.under item"; object must
    // not be null.
    Note(*this, "under " + object->Name());
}

void InputProbe::OnDrop(SceneObject* object)
{
    Note(*this, "gets " + object->Name());
}

void InputProbe::OnKey(Qt::Key key)
{
    Note(*this, Notifications::IsCancelKey(key) ? "cancel" : "key");
}

void InputProbe::OnNavigate(Qt::Key)
{
    Note(*this, "navigate");
}

} // namespace orbisk::test
