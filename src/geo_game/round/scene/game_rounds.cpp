#include "geo_game/round/scene/game_rounds.h"

#include "app_services/audio/audio_player.h"
#include "app_services/options/game_options.h"
#include "connection/session/game_to_game_parameter.h"
#include "geo_game/globe/view/map_panel.h"
#include "geo_game/round/scene/panel_faces.h"
#include "geo_game/round/scene/panels_bridge.h"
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

bool WasIntroSkipped()
{
    if (Keyboard::WentDown(Qt::Key_Escape) || Pointer::WentDown(Qt::LeftButton))
        return true;
    const auto& touches = Pointer::Touches();
    return std::ranges::any_of(touches, [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

} // namespace

// The screens may ask for the flow while QML still sets their properties, ahead of every creation hook.
GameRounds::GameRounds() : m_dataManager(std::make_unique<GameDataManager>())
{
    m_dataManager->WasIntroSkipped = &WasIntroSkipped;
    if (!Runtime::Find<IEscapeMenuHost>())
        Runtime::Provide<IEscapeMenuHost>(std::shared_ptr<IEscapeMenuHost>(m_escapeMenuHost));
    m_panelsBridge = ProvideFlowToPanels(m_dataManager.get(), *m_escapeMenuHost);
}

GameRounds::~GameRounds() = default;

void GameRounds::OnCreate()
{
    GameSounds::Player() = &PlaySound;
    GameController::StopAllTweens() = [] { Sequence::KillAll(); };
    HubEvents& hub = HubEvents::Instance();
    hub.OnRestoreGameOptionsFromSession.Add(this, &GameRounds::OnRestoreGameOptionsFromSession);
    hub.OnAutoLoginBySessionSuccess.Add(this, [] { QELFirstLogin::SendFirstLoginToQEL(); });
}

void GameRounds::Start()
{
    EnterScreens(m_panelsBridge);
    EnterPanels();
    if (MapPanel* map = MapPanel::Instance()) {
        map->OnCountryClicked.Add(this, &GameRounds::OnCountryClicked);
        map->OnBackgroundClicked.Add(this, &GameRounds::OnBackgroundClicked);
    }
    if (m_debugger.DirectStart(m_dataManager))
        return;
    GameOptions::RestoreOptions(true);
    if (m_dataManager)
        m_dataManager->LoadGameHandler();
}

void GameRounds::EnterPanels()
{
    GamePanels& panels = GamePanels::Instance();
    if (MapPanel* map = MapPanel::Instance(); map && !panels.MapPanel) {
        auto face = std::make_unique<MapPanelFace>(*map);
        panels.MapPanel = face.get();
        m_faces.push_back(std::move(face));
    }

    // The panels are anywhere in the scene: search from its top.
    SceneObject* root = FindAllInParents<SceneObject>().back();
    const std::pair<const char*, PanelRef<IGamePanel> GamePanels::*> plain[] = {
        {"IntroPanel", &GamePanels::IntroPanel},
        {"MainMenuPanel", &GamePanels::MainMenuPanel},
        {"EscapeMenuPanel", &GamePanels::EscapeMenuPanel},
        {"EscapeMenuButtonPanel", &GamePanels::EscapeMenuButtonPanel},
        {"GameModeSelectPanel", &GamePanels::GameModeSelectPanel},
        {"ContinentSelectPanel", &GamePanels::ContinentSelectPanel},
        {"RandomButtonPanel", &GamePanels::RandomButtonPanel},
    };
    const auto all = root->FindAllInChildren<AbstractGenericPanelManager>(Inactive::Include);
    const auto enter = [&](PanelRef<IGamePanel>& slot, AbstractGenericPanelManager* panel) {
        if (slot || !panel)
            return;
        auto face = std::make_unique<GenericPanelFace>(*panel);
        slot = face.get();
        m_faces.push_back(std::move(face));
    };
    enter(panels.EscapeMenuPanel, EscapeMenuPanel::Instance());
    enter(panels.EscapeMenuButtonPanel, EscapeMenuButtonPanel::Instance());
    for (AbstractGenericPanelManager* panel : all)
        for (const char* name :
             {"EndGamePanel", "MainMenuPanel", "OrbiskOptionsPanel", "OrbiskOptionsPanelMobile", "QueryPanel"})
            if (panel->Name() == name)
                m_escapeMenuHost->Blocking.emplace_back(panel);
    for (const auto& [name, slot] : plain) {
        const auto found = std::ranges::find_if(
            all, [name](const AbstractGenericPanelManager* panel) { return panel->Name() == name; });
        enter(panels.*slot, found == all.end() ? nullptr : *found);
    }
}

void GameRounds::OnDestroy()
{
    // The panels go with the scene, so nothing is shown or hidden: the controllers leave with this component, and
    // the game's time must not stay paused.
    MainLoop::Instance().SetTimeScale(1);
    GameSounds::Player() = nullptr;
    GameController::StopAllTweens() = nullptr;
    WithdrawFlow(m_panelsBridge);
    if (Runtime::Find<IEscapeMenuHost>().get() == m_escapeMenuHost.get())
        Runtime::Reset<IEscapeMenuHost>();
}

void GameRounds::OnApplicationFocus(bool hasFocus)
{
    m_quiz.OnApplicationFocus(hasFocus);
}

void GameRounds::OnApplicationPause(bool isPaused)
{
    m_quiz.OnApplicationPause(isPaused);
}

void GameRounds::OnCountryClicked(CountryClickable& clickable)
{
    GameController::CountryClicked(clickable);
}

void GameRounds::OnBackgroundClicked()
{
    GameController::BackgroundClicked();
}

void GameRounds::OnRestoreGameOptionsFromSession()
{
    GameOptions::RestoreOptions(false);
    const std::string options = qel3::GameToGameParameter::ReadFromStartParameters().GameOptions();
    GameOptions::CurrentOptionsData().Deserialize(options, true);
    GameOptions::SaveOptions();
}

} // namespace orbisk
