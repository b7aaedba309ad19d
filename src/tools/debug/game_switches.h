#pragma once

namespace orbisk {

/// The game's development switches, as the console and the command bar reach them. The game debugger of the running
/// scene provides them; each getter reads false outside a development build.
class IGameSwitches {
public:
    virtual ~IGameSwitches() = default;

    virtual bool SkipGameAnimations() const = 0;
    virtual void SetSkipGameAnimations(bool on) = 0;
    virtual bool AlwaysCorrect() const = 0;
    virtual void SetAlwaysCorrect(bool on) = 0;
    virtual bool ContinentsAlwaysUnlocked() const = 0;
    virtual void SetContinentsAlwaysUnlocked(bool on) = 0;
};

/// The switches of the scene's game debugger: a `Debugger` class with a static `Instance()`, which may be null.
/// Without a debugger every switch reads false and writes go nowhere.
template <class Debugger>
class PublishedGameSwitches final : public IGameSwitches {
public:
    bool SkipGameAnimations() const override { return Read(&Debugger::SkipGameAnimations); }
    void SetSkipGameAnimations(bool on) override { Write(&Debugger::SetSkipGameAnimations, on); }
    bool AlwaysCorrect() const override { return Read(&Debugger::AlwaysCorrect); }
    void SetAlwaysCorrect(bool on) override { Write(&Debugger::SetAlwaysCorrect, on); }
    bool ContinentsAlwaysUnlocked() const override { return Read(&Debugger::ContinentsAlwaysUnlocked); }
    void SetContinentsAlwaysUnlocked(bool on) override { Write(&Debugger::SetContinentsAlwaysUnlocked, on); }

private:
    static bool Read(bool (Debugger::*getter)() const)
    {
        const Debugger* debugger = Debugger::Instance();
        return debugger && (debugger->*getter)();
    }
    static void Write(void (Debugger::*setter)(bool), bool on)
    {
        if (Debugger* debugger = Debugger::Instance())
            (debugger->*setter)(on);
    }
};

/// The switches that a test provided, or else those of the scene's game debugger.
IGameSwitches* FindGameSwitches();

} // namespace orbisk
