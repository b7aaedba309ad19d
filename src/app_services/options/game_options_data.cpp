/*
 * Holds the options and carries their changes to the display device, the audio mixer and the
 * listeners. Apart from custom options, which are only stored, a change is stored, passed to the
 * device it concerns, and then announced. Language, quality level, resolution and full screen
 * start out unset, and their const getters fill them from the device, which is why those fields
 * are mutable. Display changes meet in ChangeDisplay and volume changes in ChangeVolume.
 */
#include "app_services/options/game_options_data.h"

#include "app_services/audio/aldb.h"
#include "platform/log.h"
#include "scene/audio/audio_mixer.h"

namespace orbisk {
namespace {

bool IsShowing(const DisplayDevice& display, ScreenResolution resolution, bool fullScreen)
{
    const ScreenResolution current = display.Resolution();
    // The refresh rate is left out of the comparison, so a change of that alone does not touch the
    // window.
    return display.IsFullScreen() == fullScreen && current.width == resolution.width &&
           current.height == resolution.height;
}

} // namespace

SupportedLanguages GameOptionsData::GetSystemLanguage()
{
    const std::string code = DisplayDevice::Instance().SystemLanguage();
    // Belarusian is given Russian before the general lookup can send it to the Ukrainian fallback.
    if (code == "be")
        return SupportedLanguages::ru;
    return code == "en" ? SupportedLanguages::uk : FindLanguage(code).value_or(SupportedLanguages::uk);
}

ScreenResolution GameOptionsData::CurrentWindowResolution()
{
    return DisplayDevice::Instance().Resolution();
}

void GameOptionsData::Announce(const Event<>& change) const
{
    // The general event comes first, so its listeners run before those of the particular option.
    OnAnyFieldChange.Raise();
    change.Raise();
}

void GameOptionsData::SetGameDifficulty(Difficulty difficulty)
{
    m_difficulty = difficulty;
    Announce(OnDifficultyChange);
}

SupportedLanguages GameOptionsData::Language() const
{
    if (!m_language) {
        // Stored ahead of the events, whose handlers may ask again.
        m_language = GetSystemLanguage();
        // Goes through the full change, so listeners hear of the device's language as they would
        // of a chosen one. A const read can therefore run handlers.
        ChangeLanguage(*m_language);
    }
    return *m_language;
}

void GameOptionsData::ChangeLanguage(SupportedLanguages language) const
{
    // When one language replaces another, handlers of this event still read the old one, and those
    // of OnLanguageChange the new one.
    OnPreparingForLanguageChange.Raise();
    m_language = language;
    Announce(OnLanguageChange);
}

int GameOptionsData::GraphicsQualityLevel() const
{
    // -1 marks a level not yet read from the device; once filled in, the device is not asked
    // again.
    if (m_qualityLevel == -1)
        m_qualityLevel = DisplayDevice::Instance().QualityLevel();
    return m_qualityLevel;
}

void GameOptionsData::SetGraphicsQualityLevel(int level)
{
    DisplayDevice& display = DisplayDevice::Instance();
    // Levels are indices into the device's names: with three names, 0 to 2 are accepted and 3 is
    // refused.
    if (level < 0 || level >= std::ssize(display.QualityNames()))
        return LogWarning(fmt::format("There is no quality level ({})!", level));
    m_qualityLevel = level;
    display.SetQualityLevel(level);
    Announce(OnVideoQualityChange);
}

ScreenResolution GameOptionsData::Resolution() const
{
    // In full screen the window is the whole display.
    if (!m_resolution)
        m_resolution = CurrentWindowResolution();
    return *m_resolution;
}

void GameOptionsData::SetResolution(ScreenResolution resolution)
{
    if (DisplayDevice::Instance().IsMobile())
        return LogWarning("Resolution cannot be set on mobile platform!");
    ChangeDisplay(resolution, FullScreen());
    Announce(OnScreenResolutionChange);
}

bool GameOptionsData::FullScreen() const
{
    if (!m_fullScreen)
        m_fullScreen = DisplayDevice::Instance().IsFullScreen();
    return *m_fullScreen;
}

void GameOptionsData::SetFullScreen(bool fullScreen)
{
    m_fullScreen = fullScreen;
    // Resolution() may be reading the device for the first time here, so a resolution is always at
    // hand to pass along with the mode.
    ChangeDisplay(Resolution(), fullScreen);
}

void GameOptionsData::SetFullScreenAndResolution(std::optional<ScreenResolution> resolution,
                                                 std::optional<bool> fullScreen)
{
    // With both given, the window changes in one step, and listeners never see the new size paired
    // with the old mode.
    if (resolution && fullScreen)
        ChangeDisplay(*resolution, *fullScreen);
    else if (resolution)
        SetResolution(*resolution);
    else if (fullScreen)
        SetFullScreen(*fullScreen);
}

void GameOptionsData::ChangeDisplay(ScreenResolution resolution, bool fullScreen)
{
    // Both values are stored before the device is touched and the event raised, so whoever reacts
    // to either reads the new pair.
    m_resolution = resolution;
    m_fullScreen = fullScreen;
    // The root of the scene rescales itself as the window changes.
    if (DisplayDevice& display = DisplayDevice::Instance(); !IsShowing(display, resolution, fullScreen)) {
        display.SetResolution(resolution.width, resolution.height);
        display.SetFullScreen(fullScreen);
    }
    // Raised even when the window already matched and nothing was sent to the device.
    Announce(OnScreenResolutionChange);
}

void GameOptionsData::SetTouch(bool touch)
{
    m_touch = touch;
    Announce(OnTouchStatusHasChanged);
}

void GameOptionsData::ChangeVolume(float& volume, std::string_view parameter, float decibels)
{
    // The reference is to one of the volume members, so this line stores the option itself; the
    // mixer then gets the same decibels.
    volume = decibels;
    ALDB::GetAudioMixer().SetFloat(parameter, decibels);
    Announce(OnAnyVolumeChange);
}

void GameOptionsData::SetMasterVolume(float decibels)
{
    ChangeVolume(m_masterVolume, "Master", decibels);
    // The master level affects how every channel is heard, so listeners of a single channel are
    // told too, although the channels' own values stay the same.
    OnSfxVolumeChange.Raise();
    OnMusicVolumeChange.Raise();
    OnVoiceVolumeChange.Raise();
}

void GameOptionsData::SetSfxVolume(float decibels)
{
    ChangeVolume(m_sfxVolume, "SFX", decibels);
    OnSfxVolumeChange.Raise();
}

void GameOptionsData::SetMusicVolume(float decibels)
{
    ChangeVolume(m_musicVolume, "Music", decibels);
    OnMusicVolumeChange.Raise();
}

void GameOptionsData::SetVoiceVolume(float decibels)
{
    ChangeVolume(m_voiceVolume, "Voice", decibels);
    OnVoiceVolumeChange.Raise();
}

std::optional<std::string> GameOptionsData::operator[](std::string_view name) const
{
    const auto found = std::ranges::find(m_customOptions, name, &CustomGameOption::Name);
    // An option that does not exist and one stored without data look the same to the caller.
    return found != m_customOptions.end() ? found->Data : std::nullopt;
}

void GameOptionsData::SetCustomOption(std::string_view name, std::optional<std::string> data)
{
    const auto found = std::ranges::find(m_customOptions, name, &CustomGameOption::Name);
    // An existing option is overwritten in place, so a name set through here appears once and
    // keeps its position in the list.
    if (found != m_customOptions.end())
        found->Data = std::move(data);
    else
        m_customOptions.emplace_back(std::string(name), std::move(data));
}

} // namespace orbisk
