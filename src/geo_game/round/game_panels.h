#pragma once

#include "geo_game/round/game_settings.h"
#include "platform/runtime/event.h"
#include "platform/runtime/owner.h"
#include "platform/runtime/runtime.h"

#include <functional>
#include <vector>

namespace orbisk {

class Country;
class CountryClickable;

// What the game flow needs of the screens. The panels of the scene implement these faces themselves and enter
// themselves in `GamePanels` when they are created, so that the flow calls them by their own names without knowing
// Qt. A screen that is hidden at start is built only when one of its panels is first asked for. A panel that is
// missing is skipped.

/// A panel that the flow shows and hides.
class IGamePanel : public virtual Owner {
public:
    virtual void ShowPanel() = 0;
    virtual void HidePanel() = 0;
    /// While appearing or shown.
    virtual bool IsVisible() const = 0;
};

class IMapPanel : public virtual IGamePanel {
public:
    virtual void SetCountriesClickEnabled(bool isActive) = 0;
};

/// The question, the answer, the counts and the timer bar of a quiz. When a question's time runs out while it counts,
/// it calls `GenericGameController::TimerStopped`.
class IGameScorePanel : public virtual IGamePanel {
public:
    virtual void StartTimer(float seconds) = 0;
    virtual void PauseTimer() = 0;
    virtual void ResumeTimer() = 0;
    virtual void StopTimer() = 0;
    virtual void UpdateCountry(const Country& country) = 0;
    virtual void UpdateScoreLabelText(int correct, int incorrect) = 0;
    virtual void ShowCorrectAnimation() = 0;
    /// Shows the asked country's name, capital and flag as the answer.
    virtual void ShowIncorrectAnimation() = 0;
    virtual void ClearAnimation() = 0;
    /// Hides the question and the answer, with the header they stand in, while the quiz is paused, so that they cannot
    /// be studied with the clock stopped, and shows them again.
    virtual void SetQuestionHidden(bool hidden) = 0;
};

/// The countdown before the first question.
class ICounterPanel : public virtual IGamePanel {
public:
    virtual void StartCountdown() = 0;
    virtual bool IsCounting() const = 0;
    virtual void StopCountdown() = 0;
    virtual void SetCyclesCount(int cycles) = 0;
};

/// The button that ends a game, perhaps after asking.
class IEndGameButtonPanel : public virtual IGamePanel {
public:
    virtual void SetShowExitConfirmationDialog(bool show) = 0;
};

/// The result of a quiz. Its button calls `GameController::EndGame`.
class IEndGamePanel : public virtual IGamePanel {
public:
    using IGamePanel::ShowPanel;
    /// The panel shows only with its values.
    virtual void ShowPanel(int questionCount, int correctCount, int progress) = 0;
};

class ITrainingContinentInfoPanel : public virtual IGamePanel {
public:
    virtual void UpdateContinentLabel(ContinentType continent, int exploredCount, int totalCount) = 0;
};

class ITrainingCountryInfoPanel : public virtual IGamePanel {
public:
    /// The country's two-letter code is the key of its name.
    virtual void UpdateCountryLabel(const Country& country) = 0;
};

/// The country card of training and exploration.
class ICountryInfoPanel : public virtual IGamePanel {
public:
    Event<> OnShow;
    Event<> OnHide;

    /// Shows the country that the current mode has selected.
    virtual void UpdateSelectedCountry() = 0;
};

class ISearchPanel : public virtual IGamePanel {
public:
    /// Empties the input and lights every country again.
    virtual void ClearSearch() = 0;
};

/// The quiz continents, whose buttons own their settings.
class IGameContinentSelectPanel : public virtual IGamePanel {
public:
    virtual std::vector<GameSettings*> ContinentSettings() = 0;
};

/// Refers to a panel without owning it; null once the panel is gone.
template <class T>
class PanelRef {
public:
    PanelRef() = default;
    PanelRef(T* panel) : m_panel(panel), m_lifetime(panel ? panel->GetLifetime() : Lifetime()) {}

    T* get() const { return m_panel && m_lifetime.IsAlive() ? m_panel : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* m_panel = nullptr;
    Lifetime m_lifetime;
};

/// A panel of `GamePanels`, which may stand in a screen that is built only when the panel is first asked for. Asking
/// (`get`, `->`, a test, `Show`) builds the screen first; `Built` and `Hide` never do, since a screen that was never
/// built shows nothing to hide.
template <class T>
class PanelSlot {
public:
    PanelSlot& operator=(T* panel)
    {
        m_panel = panel;
        return *this;
    }

    /// How the screen that holds the panel is built. Building it enters the panel here.
    void BuildWith(std::function<void()> build) { m_build = std::move(build); }

    T* get() const
    {
        if (!m_panel && m_build)
            m_build();
        return m_panel.get();
    }
    T* Built() const { return m_panel.get(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    PanelRef<T> m_panel;
    std::function<void()> m_build;
};

/// The panels of the running scene. A panel enters itself when it is created; a later one replaces an earlier one.
struct GamePanels {
    static GamePanels& Instance() { return Runtime::Get<GamePanels>(); }

    PanelSlot<IGamePanel> IntroPanel;
    PanelSlot<IGamePanel> MainMenuPanel;
    PanelSlot<IGamePanel> EscapeMenuPanel;
    PanelSlot<IGamePanel> EscapeMenuButtonPanel;
    PanelSlot<IGamePanel> GameModeSelectPanel;
    /// The continents of training.
    PanelSlot<IGamePanel> ContinentSelectPanel;
    PanelSlot<IGameContinentSelectPanel> GameContinentSelectPanel;
    PanelSlot<IMapPanel> MapPanel;
    PanelSlot<IGameScorePanel> GameScorePanel;
    PanelSlot<ICounterPanel> CounterPanel;
    PanelSlot<IEndGameButtonPanel> EndGameButtonPanel;
    PanelSlot<IEndGamePanel> EndGamePanel;
    PanelSlot<IGamePanel> RandomButtonPanel;
    PanelSlot<ITrainingContinentInfoPanel> TrainingSelectedContinentInfoPanel;
    PanelSlot<ITrainingCountryInfoPanel> TrainingSelectedCountryInfoPanel;
    PanelSlot<ICountryInfoPanel> CountryInfoPanel;
    PanelSlot<ISearchPanel> SearchPanel;
};

template <class T>
void Show(const PanelSlot<T>& panel)
{
    if (T* shown = panel.get())
        shown->ShowPanel();
}

template <class T>
void Hide(const PanelSlot<T>& panel)
{
    if (T* hidden = panel.Built())
        hidden->HidePanel();
}

} // namespace orbisk
