/*
 * Connects the game's switches and globe settings to two front ends, the command bar and the
 * console. `Start` registers everything in a development build and sets the unlocked flag, without
 * which `Update` ignores the keys. Both front ends go through the same helpers, which look up the
 * globe's controller or the switches on each use instead of holding on to them. A setting whose
 * target is absent therefore reads as a default, and writes to it are dropped.
 */
#include "tools/debug/debug_console.h"

#include "geo_game/globe/motion/globe_controller.h"
#include "geo_game/globe/view/map_panel.h"
#include "scene/input/keyboard.h"
#include "scene/stage/display_device.h"
#include "tools/debug/build_kind.h"
#include "tools/debug/command_bar.h"
#include "tools/debug/console_window.h"
#include "tools/debug/game_switches.h"

#include <fmt/format.h>

namespace orbisk {
namespace {

using Argument = std::optional<std::string>;
using Reply = std::optional<std::string>;

GlobeInputController* InputController()
{
    GlobeController* globe = GlobeController::Instance();
    return globe ? globe->CurrentInputController.get() : nullptr;
}

// Null both when there is no controller and when the current one is not a touch controller.
TouchGlobeInputController* TouchController()
{
    return dynamic_cast<TouchGlobeInputController*>(InputController());
}

bool IsBlank(const Argument& argument)
{
    return !argument || argument->find_first_not_of(" \t") == std::string::npos;
}

std::string SwitchText(bool on)
{
    return on ? "True" : "False";
}

/// A getter and a setter of one number of the globe, which may be absent.
struct Tunable {
    // Called for each read and write, because the globe or its controller can change between uses;
    // the pointer is not kept.
    std::function<float*()> find;

    // Zero stands for an absent target, so a reading of 0 does not prove that the setting is 0.
    float Get() const
    {
        const float* value = find();
        return value ? *value : 0;
    }
    void Set(float value) const
    {
        if (float* target = find())
            *target = value;
    }
};

// Captures only which member is meant. The controller is looked up when the setting is used, so
// this can run before a globe exists.
Tunable OfController(float GlobeInputController::*member)
{
    return {[member]() -> float* {
        GlobeInputController* controller = InputController();
        return controller ? &(controller->*member) : nullptr;
    }};
}

/// Reads the value when the argument is blank, and otherwise writes the number first.
ConsoleWindow::Handler NumberCommand(std::function<float()> get, std::function<void(float)> set, std::string shown,
                                     std::string failure)
{
    return [get = std::move(get), set = std::move(set), shown = std::move(shown),
            failure = std::move(failure)](const Argument& argument) -> Reply {
        if (!IsBlank(argument)) {
            // Text that is no number returns the failure message before `set` runs, so the old
            // value stays.
            const auto value = ParseDecimal(*argument);
            if (!value)
                return failure;
            set(*value);
        }
        // Reads the value back instead of repeating the input. "zoomSpeed 2.5" answers "Mobile
        // zoom speed is 2.5" with a globe controller present, but shows zero without one, as the
        // write was dropped.
        return shown + DecimalText(get());
    };
}

/// Inverts a switch through its getter, and answers with what it reads afterwards.
ConsoleWindow::Handler SwitchCommand(bool (IGameSwitches::*getter)() const, void (IGameSwitches::*setter)(bool),
                                     std::string reply)
{
    // The argument is ignored: "alwaysCorrect false" still inverts the switch, and turns it on if
    // it was off.
    return [getter, setter, reply = std::move(reply)](const Argument&) -> Reply {
        IGameSwitches* switches = FindGameSwitches();
        if (!switches)
            return "No game debugger in this build";
        (switches->*setter)(!(switches->*getter)());
        // `fmt::runtime` is needed because the pattern is not a compile-time constant. The pattern
        // may hold only one placeholder, as one value is passed.
        return fmt::format(fmt::runtime(reply), SwitchText((switches->*getter)()));
    };
}

// Looks the switches up on each call and reads false if there are none.
std::function<bool()> SwitchGetter(bool (IGameSwitches::*getter)() const)
{
    return [getter] {
        const IGameSwitches* switches = FindGameSwitches();
        return switches && (switches->*getter)();
    };
}

std::function<void(bool)> SwitchSetter(void (IGameSwitches::*setter)(bool))
{
    return [setter](bool on) {
        if (IGameSwitches* switches = FindGameSwitches())
            (switches->*setter)(on);
    };
}

void Quit()
{
    DisplayDevice::Instance().Quit();
}

// These live at namespace scope because `Getter` and `Setter` keep references to them inside
// callbacks that outlast the registering call.
const Tunable ROTATION_SPEED = OfController(&GlobeInputController::RotationSpeed);
const Tunable ZOOM_SPEED = OfController(&GlobeInputController::ZoomSpeed);
const Tunable ZOOM_MOVE_FACTOR = OfController(&GlobeInputController::ZoomMoveFactor);
const Tunable INERTIA_FACTOR = OfController(&GlobeInputController::RotationInertiaFactor);

// Captures the tunable by reference, so it must be given an object that outlives the callback; a
// temporary would leave it dangling.
std::function<float()> Getter(const Tunable& tunable)
{
    return [&tunable] { return tunable.Get(); };
}

std::function<void(float)> Setter(const Tunable& tunable)
{
    return [&tunable](float value) { tunable.Set(value); };
}

} // namespace

float DebugConsole::GetZoomDeadZone()
{
    const TouchGlobeInputController* touch = TouchController();
    return touch ? touch->ZoomDeadZone : -1;
}

void DebugConsole::SetZoomDeadZone(float value)
{
    if (TouchGlobeInputController* touch = TouchController())
        touch->ZoomDeadZone = value;
}

// `Commands` and `CommandBar` publish their instances in `OnCreate`. Controls added before both
// have done so are silently dropped.
void DebugConsole::Start()
{
    if (!BuildKind::IsDevelopmentBuild())
        return;
    AddCommands();
    if (ConsoleButton)
        ConsoleButton->SetActive(true);
    m_isUnlocked = true;
}

void DebugConsole::Update()
{
    if (!m_isUnlocked || !Console)
        return;
    // The back quote is a character one may want to type, so it counts only outside text fields.
    // F12 works everywhere, also while the console's command line has the focus.
    if (Keyboard::WentDown(Qt::Key_F12) || (Keyboard::WentDown(Qt::Key_QuoteLeft) && !Keyboard::IsTextInputFocused()))
        Console->Toggle();
}

// Meant to run once: a second call would replace the console commands but add every bar control
// again.
void DebugConsole::AddCommands()
{
    AddBarControls();
    AddConsoleCommands();
}

void DebugConsole::AddBarControls()
{
    Commands::AddButton("Quit", &Quit, {QColor::fromRgbF(1, 0, 0, 1)});
    Commands::AddCheckbox("Skip animations", SwitchGetter(&IGameSwitches::SkipGameAnimations),
                          SwitchSetter(&IGameSwitches::SetSkipGameAnimations));
    Commands::AddCheckbox("Always correct", SwitchGetter(&IGameSwitches::AlwaysCorrect),
                          SwitchSetter(&IGameSwitches::SetAlwaysCorrect));
    Commands::AddCheckbox("Continents unlocked", SwitchGetter(&IGameSwitches::ContinentsAlwaysUnlocked),
                          SwitchSetter(&IGameSwitches::SetContinentsAlwaysUnlocked));
    // Each field reads its value while it is being added. If the globe has no controller at that
    // moment it shows zero, yet later edits still reach a controller that has appeared since.
    Commands::AddFloatField("Rotation speed", Getter(ROTATION_SPEED), Setter(ROTATION_SPEED));
    Commands::AddFloatField("Zoom speed", Getter(ZOOM_SPEED), Setter(ZOOM_SPEED));
    Commands::AddFloatField("Zoom move factor", Getter(ZOOM_MOVE_FACTOR), Setter(ZOOM_MOVE_FACTOR));
    Commands::AddFloatField("Inertia factor", Getter(INERTIA_FACTOR), Setter(INERTIA_FACTOR));
    Commands::AddFloatField("Click tolerance", &MapPanel::ClickTolerance, &MapPanel::SetClickTolerance);
    // Shows -1 when the globe is not driven by touch, and edits are then ignored.
    Commands::AddFloatField("Zoom dead zone", &DebugConsole::GetZoomDeadZone, &DebugConsole::SetZoomDeadZone);
}

void DebugConsole::AddConsoleCommands()
{
    if (!Console)
        return;
    ConsoleWindow& console = *Console;
    // The close handler outlives this function, so it captures this `Ref` and tests it before use
    // instead of capturing the local reference.
    const Ref<ConsoleWindow> window = Console;
    console.RegisterCommand("close", "Close console", [window](const Argument&) -> Reply {
        if (window)
            window->Close();
        // Returning nothing leaves only the echoed command in the log.
        return std::nullopt;
    });
    console.RegisterCommand("quit", "Quit game", [](const Argument&) -> Reply {
        Quit();
        return std::nullopt;
    });
    console.RegisterCommand("skipAnimations", "Skip game animations",
                            SwitchCommand(&IGameSwitches::SkipGameAnimations, &IGameSwitches::SetSkipGameAnimations,
                                          "Skip game animations set to {}"));
    console.RegisterCommand("alwaysCorrect", "Always correct answers",
                            SwitchCommand(&IGameSwitches::AlwaysCorrect, &IGameSwitches::SetAlwaysCorrect,
                                          "Always correct answers set to {}"));
    console.RegisterCommand("rotationSpeed", "Set globe rotation speed",
                            NumberCommand(Getter(ROTATION_SPEED), Setter(ROTATION_SPEED), "Mobile rotation speed is ",
                                          "Failed to parse rotation speed"));
    console.RegisterCommand(
        "zoomSpeed", "Set globe zoom factor",
        NumberCommand(Getter(ZOOM_SPEED), Setter(ZOOM_SPEED), "Mobile zoom speed is ", "Failed to parse zoom speed"));
    console.RegisterCommand("zoomMoveFactor", "Set globe move factor",
                            NumberCommand(Getter(ZOOM_MOVE_FACTOR), Setter(ZOOM_MOVE_FACTOR), "Zoom move factor is ",
                                          "Failed to parse zoom move factor"));
    console.RegisterCommand("inertiaFactor", "Change globe inertia factor",
                            NumberCommand(Getter(INERTIA_FACTOR), Setter(INERTIA_FACTOR), "Mobile inertia factor is ",
                                          "Failed to parse inertia factor"));
    console.RegisterCommand("clickTolerance", "Change country click tolerance",
                            NumberCommand(&MapPanel::ClickTolerance, &MapPanel::SetClickTolerance,
                                          "Click tolerance is ", "Failed to parse click tolerance"));
    console.RegisterCommand("continentsUnlocked", "Unlock all continents",
                            SwitchCommand(&IGameSwitches::ContinentsAlwaysUnlocked,
                                          &IGameSwitches::SetContinentsAlwaysUnlocked,
                                          "Continents always unlocked is {}"));
    // Not built with `NumberCommand`, because it must refuse when there is no touch controller.
    // That test comes first, so the -1 placeholder is never printed as a value. A blank argument
    // answers with the bare number, a write with the full sentence.
    console.RegisterCommand("zoomDeadZone", "Set zoom dead zone", [](const Argument& argument) -> Reply {
        if (!TouchController())
            return "Works only on touch";
        if (IsBlank(argument))
            return DecimalText(GetZoomDeadZone());
        const auto value = ParseDecimal(*argument);
        if (!value)
            return "Failed to parse zoom dead zone";
        SetZoomDeadZone(*value);
        return "Zoom dead zone is " + DecimalText(GetZoomDeadZone());
    });
}

} // namespace orbisk
