#pragma once

#include "scene/objects/scene_object.h"

#include <optional>

namespace orbisk {

/// Sends the calls of `InputReceiver`, and knows what is hovered and selected and what caused the current call.
class Notifications : public Owner {
public:
    /// Fingers have ids from 0 up.
    static constexpr int LEFT_BUTTON = -1;
    static constexpr int RIGHT_BUTTON = -2;
    static constexpr int MIDDLE_BUTTON = -3;

    static Notifications& Instance();
    Notifications();

    /// Calls the object and then its running components; logs what they throw. A null target is ignored.
    ///
    ///     Notifications::Send(&Object(), &InputReceiver::OnPress, true);
    template <class... Parameters>
    static void Send(SceneObject* target, void (InputReceiver::*notification)(Parameters...),
                     std::type_identity_t<Parameters>... arguments)
    {
        Deliver(target, [&](InputReceiver& receiver) { (receiver.*notification)(arguments...); });
    }
    static void Click(SceneObject& target) { Send(&target, &InputReceiver::OnClick); }

    static bool IsCancelKey(Qt::Key key) { return key == Qt::Key_Escape || key == Qt::Key_Cancel; }

    /// Setting either tells the old object and then the new one. An object that is deactivated drops out silently.
    SceneObject* Hovered() const { return m_hovered; }
    void SetHovered(SceneObject* object);
    SceneObject* Selected() const { return m_selected; }
    void SetSelected(SceneObject* object);

    /// Hides the tooltip, and starts the wait for it anew.
    void PostponeTooltip();

    Qt::Key CurrentKey = Qt::Key_unknown;
    /// The button or finger of the notification being sent; the left button at any other time.
    int CurrentTouchId = LEFT_BUTTON;
    /// Of the latest pointer event, in the world.
    QPointF LastPosition;
    /// When and where the latest click was, on the scene's clock and in the world, and whether it was in a dialog (a
    /// `Modal`).
    std::optional<Seconds> LastClickTime;
    QPointF LastClickPosition;
    bool LastClickWasInDialog = false;

private:
    static void Deliver(SceneObject* target, const std::function<void(InputReceiver&)>& notify);
    void BeginFrame();

    Ref<SceneObject> m_hovered;
    Ref<SceneObject> m_selected;
    Seconds m_restingSince{};
    bool m_showsTooltip = false;
};

} // namespace orbisk
