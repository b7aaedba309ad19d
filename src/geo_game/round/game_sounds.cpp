/*
 * Plays sounds by key through a function that the scene supplies, and holds on to the menu music
 * so that it is not started twice.
 */
#include "geo_game/round/game_sounds.h"

#include "platform/runtime/runtime.h"

namespace orbisk {
namespace {

struct SoundState {
    GameSounds::PlayFunction player;
    std::shared_ptr<IGameSound> mainMusic;
};

SoundState& State()
{
    return Runtime::Get<SoundState>();
}

} // namespace

GameSounds::PlayFunction& GameSounds::Player()
{
    return State().player;
}

std::shared_ptr<IGameSound> GameSounds::Play(const std::string& key)
{
    const PlayFunction player = State().player;
    return player ? player(key) : nullptr;
}

bool GameSounds::IsMainMusicPlaying()
{
    const auto& music = State().mainMusic;
    return music && music->IsPlaying();
}

void GameSounds::StartMainMusic()
{
    SoundState& state = State();
    // Tests whether music is held, not whether it plays. A failed start holds nothing, so a later
    // call tries again.
    if (state.mainMusic)
        return;
    if (auto music = Play(MainMusicKey)) {
        music->SetVolume(0.5f);
        music->SetLoop(true);
        state.mainMusic = std::move(music);
    }
}

} // namespace orbisk
