#pragma once

#include "platform/runtime/owner.h"
#include "scene/input/keyboard.h"
#include "scene/input/pointer.h"

namespace orbisk {

/// Collects input between frames, and shows each frame one steady picture of it. `Keyboard` and `Pointer` read it.
class InputState : public Owner {
public:
    /// A key, or a mouse button.
    struct Switch {
        int code = 0;
        Keyboard::Side side = Keyboard::Side::Left;
        /// Identifies the physical key, whose code may change with Shift between press and release; 0 if unknown.
        std::uint32_t scanCode = 0;
    };

    struct Switches {
        std::vector<Switch> held;
        std::vector<Switch> wentDown;
        std::vector<Switch> wentUp;

        void Press(const Switch& pressed);
        void Release(const Switch& released);
        void ReleaseAll();
    };

    struct Picture {
        Switches keys;
        Switches buttons;
        QPointF position;
        float wheelSteps = 0;
        std::vector<Touch> touches;
    };

    static InputState& Instance();
    InputState();

    const Picture& ThisFrame() const { return m_thisFrame; }
    Picture& NextFrame() { return m_nextFrame; }
    void NoteTouch(const Touch& touch);

private:
    void BeginFrame();

    Picture m_thisFrame;
    Picture m_nextFrame;
    /// Fingers that lifted before any frame saw them come down.
    std::vector<int> m_briefTouches;
};

} // namespace orbisk
