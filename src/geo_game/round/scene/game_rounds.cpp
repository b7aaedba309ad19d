#include "geo_game/round/scene/game_rounds.h"

#include "app_services/audio/audio_player.h"
#include "app_services/options/game_options.h"
#include "geo_game/panels/game_screens.h"
#include "geo_game/panels/in_game_panels.h"
#include "geo_game/panels/main_menu_panels.h"
#include "hub/shell/flows/game_hub.h"
#include "hub/shell/hub_events.h"
#include "platform/runtime/main_loop.h"
#include "scene/input/keyboard.h"
#include "scene/input/pointer.h"
#include "scene/tweens/sequence.h"
#include "ui/escape/escape_menu_button_panel.h"
#include "ui/escape/escape_menu_panel.h"

namespace orbisk {
namespace {

/// A sound of the audio player, held for as long as the game wants it.
class SceneSound final : public IGameSound {
public:
    explicit SceneSound(Ref<AudioSource> source) : m_source(std::move(source)) {}

    bool IsPlaying() const override { return m_source && m_source->IsPlaying(); }
    void SetVolume(float volume) override
    {
        if (m_source)
            m_source->SetVolume(volume);
    }
    void SetLoop(bool loop) override
    {
        if (m_source)
            m_source->SetLoop(loop);
    }

private:
    Ref<AudioSource> m_source;
};

std::shared_ptr<IGameSound> PlaySound(const std::string& key)
{
    Ref<AudioSource> source = AudioPlayer::Play(key);
    return source ? std::make_shared<SceneSound>(source) : nullptr;
}

/// The escape menu's panels, which the flow only shows and hides.
class EscapePanelFace final : public IGamePanel {
public:
    explicit EscapePanelFace(AbstractGenericPanelManager& panel) : m_panel(&panel) {}

    void ShowPanel() override
    {
        if (m_panel)
            m_panel->ShowPanel();
    }
    void HidePanel() override
    {
        if (m_panel)
            m_panel->HidePanel();
    }
    bool IsVisible() const override { return m_panel && m_panel->IsVisible(); }

private:
    Ref<AbstractGenericPanelManager> m_panel;
};

bool WasIntroSkipped()
{
    if (Keyboard::WentDown(Qt::Key_Escape) || Pointer::WentDown(Qt::LeftButton))
        return true;
    const auto& touches = Pointer::Touches();
    return std::ranges::any_of(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

} // namespace

// The data manager must stand before any screen's creation hook, for the screens subscribe to its loads.
GameRounds::GameRounds() : m_dataManager(std::make_unique<GameDataManager>())
{
    m_dataManager->WasIntroSkipped = &WasIntroSkipped;
    if (!Runtime::Find<IEscapeMenuHost>())
        Runtime::Provide<IEscapeMenuHost>(std::shared_ptr<IEscapeMenuHost>(m_escapeMenuHost));
}

GameRounds::~GameRounds() = default;

void GameRounds::OnCreate()
{
    m_flow->debugger.StartInRound = StartInRound;
    m_flow->debugger.SkipCountdown = SkipCountdown;
    m_flow->debugger.InfiniteRounds = InfiniteRounds;
    m_flow->debugger.DefaultGameMode = ParseEnum<GameMode>(DefaultGameMode);
    m_flow->debugger.DefaultContinentType = ParseEnum<ContinentType>(DefaultContinentType);
    GameSounds::Player() = &PlaySound;
    GameController::StopAllTweens() = [] { Sequence::KillAll(); };
    HubEvents& hub = HubEvents::Instance();
    hub.OnRestoreGameOptionsFromSession.Add(this, &GameRounds::OnRestoreGameOptionsFromSession);
    hub.OnAutoLoginBySessionSuccess.Add(this, [] { QELFirstLogin::SendFirstLoginToQEL(); });
    EnterGameScreens(GamePanels::Instance());
    // A screen of the game built late may hold one that the pause menu stays shut over.
    Deferred::OnBuilt().Add(this, [this](SceneObject& screen) {
        if (screen.parentItem() != &Object())
            return;
        EnterBlockingPanels(screen);
        EnterFace(GamePanels::Instance().EscapeMenuPanel, EscapeMenuPanel::Instance());
    });
}

void GameRounds::Start()
{
    EnterPanels();
    if (m_flow->debugger.DirectStart(m_dataManager))
        return;
    GameOptions::RestoreOptions(true);
    if (m_dataManager)
        m_dataManager->LoadGameHandler();
}

void GameRounds::EnterPanels()
{
    GamePanels& panels = GamePanels::Instance();
    EnterFace(panels.EscapeMenuPanel, EscapeMenuPanel::Instance());
    EnterFace(panels.EscapeMenuButtonPanel, EscapeMenuButtonPanel::Instance());

    EnterBlockingPanels(*FindAllInParents<SceneObject>().back());
}

void GameRounds::EnterFace(PanelSlot<IGamePanel>& slot, AbstractGenericPanelManager* panel)
{
    // The pause menu is entered as it is built, which can be before or after the start.
    if (!panel || slot.Built())
        return;
    auto face = std::make_unique<EscapePanelFace>(*panel);
    slot = face.get();
    m_faces.push_back(std::move(face));
}

void GameRounds::EnterBlockingPanels(SceneObject& within)
{
    // The pause menu stays shut over these, also when they are built after the start.
    std::vector<Ref<AbstractGenericPanelManager>>& blocking = m_escapeMenuHost->Blocking;
    const auto enter = [&](AbstractGenericPanelManager* panel) {
        if (panel && std::ranges::find(blocking, panel, &Ref<AbstractGenericPanelManager>::get) == blocking.end())
            blocking.emplace_back(panel);
    };
    for (AbstractGenericPanelManager* panel : std::initializer_list<AbstractGenericPanelManager*>{
             IntroPanel::Instance(), MainMenuPanel::Instance(), TutorialPanel::Instance(), EndGamePanel::Instance(),
             ResetGamePanel::Instance()})
        enter(panel);
    // The options are found by their kind, and the query, being the hub's kind, by its name.
    for (AbstractGenericPanelManager* panel : within.FindAllInChildren<AbstractGenericPanelManager>(Inactive::Include))
        if (dynamic_cast<OrbiskOptionsPanel*>(panel) || panel->Name() == "QueryPanel")
            enter(panel);
}

void GameRounds::OnDestroy()
{
    // The panels go with the scene, so nothing is shown or hidden: the controllers leave with this component, and
    // the game's time must not stay paused.
    MainLoop::Instance().SetTimeScale(1);
    GameSounds::Player() = nullptr;
    GameController::StopAllTweens() = nullptr;
    if (Runtime::Find<IEscapeMenuHost>().get() == m_escapeMenuHost.get())
        Runtime::Reset<IEscapeMenuHost>();
    m_dataManager.reset();
    m_flow.reset();
}

void GameRounds::OnApplicationFocus(bool hasFocus)
{
    if (m_flow)
        m_flow->quiz.OnApplicationFocus(hasFocus);
}

void GameRounds::OnApplicationPause(bool isPaused)
{
    if (m_flow)
        m_flow->quiz.OnApplicationPause(isPaused);
}

void GameRounds::OnRestoreGameOptionsFromSession()
{
    GameOptions::RestoreOptions(false);
    // The options of the session that the hub restored, which need not be the one this process was started with.
    if (const IGameHub* hub = IGameHub::Current())
        GameOptions::CurrentOptionsData().Deserialize(hub->GetSessionOptions(), true);
    GameOptions::SaveOptions();
}

} // namespace orbisk
