#pragma once

#include "app_services/options/custom_game_option.h"
#include "app_services/options/supported_languages.h"
#include "scene/stage/display_device.h"

namespace orbisk {

/// The numbers are stored, and a stored number is not checked.
enum class Difficulty { Easy, Normal, Hard };
ORBISK_ENUM_NAMES(Difficulty, Easy, Normal, Hard);

/// The application's options and their JSON document. `GameOptions` holds the ones in force. Main thread only.
///
/// A setter applies its option at once and raises its events, also when the value stays the same. The language, the
/// quality level and the display mode are taken from the device when they are first read, or written to a document.
class GameOptionsData final : public qel3::IJsonSerializable {
public:
    static constexpr int SerializatorVersion() { return 3; }
    /// Of the stored document.
    static constexpr std::string_view PREFERENCE_KEY = "GameOptions_AD8763807D624F89A0106DBCE25676A0";

    /// The device's language; Ukrainian for one that is not supported, and for English.
    static SupportedLanguages GetSystemLanguage();
    static ScreenResolution CurrentWindowResolution();

    Event<> OnAnyFieldChange;
    Event<> OnDifficultyChange;
    /// Before the language changes.
    Event<> OnPreparingForLanguageChange;
    Event<> OnLanguageChange;
    Event<> OnAnyVolumeChange;
    Event<> OnVideoQualityChange;
    Event<> OnScreenResolutionChange;
    Event<> OnSfxVolumeChange;
    Event<> OnMusicVolumeChange;
    Event<> OnVoiceVolumeChange;
    Event<> OnTouchStatusHasChanged;

    Difficulty GameDifficulty() const { return m_difficulty; }
    void SetGameDifficulty(Difficulty difficulty);

    /// The first read raises the language events.
    SupportedLanguages Language() const;
    void SetLanguage(SupportedLanguages language) { ChangeLanguage(language); }

    /// One that was read without applying may name no level.
    int GraphicsQualityLevel() const;
    /// Warns of a level that the device lacks, and changes nothing.
    void SetGraphicsQualityLevel(int level);

    ScreenResolution Resolution() const;
    /// Only warns on a mobile device.
    void SetResolution(ScreenResolution resolution);
    bool FullScreen() const;
    void SetFullScreen(bool fullScreen);
    /// Sets whichever of the two is given.
    void SetFullScreenAndResolution(std::optional<ScreenResolution> resolution, std::optional<bool> fullScreen);

    bool Touch() const { return m_touch; }
    void SetTouch(bool touch);

    // In decibels: 0 is full volume, -80 is silence.

    float MasterVolume() const { return m_masterVolume; }
    void SetMasterVolume(float decibels);
    float SfxVolume() const { return m_sfxVolume; }
    void SetSfxVolume(float decibels);
    float MusicVolume() const { return m_musicVolume; }
    void SetMusicVolume(float decibels);
    float VoiceVolume() const { return m_voiceVolume; }
    void SetVoiceVolume(float decibels);

    const std::vector<CustomGameOption>& CustomGameOptions() const { return m_customOptions; }
    std::optional<std::string> operator[](std::string_view name) const;
    /// Raises no event.
    void SetCustomOption(std::string_view name, std::optional<std::string> data);

    Json Serialize() const override;

    /// Reads a document of any version; a missing key leaves its option alone. With `applySettings` the options go
    /// through their setters. A value of the wrong kind is logged, ends the reading, and deletes the stored document.
    /// False, with nothing read, for what is no options document at all.
    bool Deserialize(const Json& json, bool applySettings);
    void Deserialize(const Json& json) override { Deserialize(json, true); }

    /// The same for text. An empty one stands for a first start, and is no fault.
    template <std::convertible_to<std::string_view> Text>
    bool Deserialize(const Text& text, bool applySettings = true)
    {
        return DeserializeText(text, applySettings);
    }

    static void CatchGameOptionsDatadeserializeError(const std::exception& error);

private:
    class Reader;

    bool DeserializeText(std::string_view text, bool applySettings);
    void ChangeLanguage(SupportedLanguages language) const;
    void ChangeDisplay(ScreenResolution resolution, bool fullScreen);
    void ChangeVolume(float& volume, std::string_view parameter, float decibels);
    void Announce(const Event<>& change) const;

    std::vector<CustomGameOption> m_customOptions;
    Difficulty m_difficulty = Difficulty::Normal;
    mutable std::optional<SupportedLanguages> m_language;
    mutable int m_qualityLevel = -1;
    mutable std::optional<ScreenResolution> m_resolution;
    mutable std::optional<bool> m_fullScreen;
    bool m_touch = false;
    float m_masterVolume = 0;
    float m_sfxVolume = 0;
    float m_musicVolume = 0;
    float m_voiceVolume = 0;
};

} // namespace orbisk
