#pragma once

#include "platform/runtime/owner.h"

#include <functional>
#include <memory>
#include <string>

namespace orbisk {

/// A sound that plays, as the scene's audio gives it.
class IGameSound {
public:
    virtual ~IGameSound() = default;
    virtual bool IsPlaying() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void SetLoop(bool loop) = 0;
};

/// The sounds of the game. The scene sets `Player`; without it, or for an unknown key, nothing plays. Main thread only.
struct GameSounds {
    static constexpr char MainMusicKey[] = "music";
    static constexpr char CorrectAnswerKey[] = "correct";
    static constexpr char IncorrectAnswerKey[] = "incorrect";
    static constexpr char StarUnlockKey[] = "star";

    using PlayFunction = std::function<std::shared_ptr<IGameSound>(const std::string& key)>;
    static PlayFunction& Player();
    /// Null for an unknown key.
    static std::shared_ptr<IGameSound> Play(const std::string& key);

    /// The menu music, at half volume and looping; once only, while its sound is held.
    static void StartMainMusic();
    static bool IsMainMusicPlaying();
    static void PlayCorrectAnswerSound() { Play(CorrectAnswerKey); }
    static void PlayIncorrectAnswerSound() { Play(IncorrectAnswerKey); }
    static void PlayStarUnlockSound() { Play(StarUnlockKey); }
};

} // namespace orbisk
