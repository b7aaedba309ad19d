/*
 * Writes the options as a JSON document and reads documents of versions 0 to 3 back. Text is
 * parsed first, then Deserialize checks that it has an options document and hands it to a Reader,
 * which takes the keys in the order its version calls for. When applying, a value goes through its
 * setter and so reaches devices and listeners; otherwise it only lands in the field. Full screen
 * and resolution are the exception: they are stored first and take effect together in
 * ApplyDisplay. Serialize writes the newest version only.
 */
#include "app_services/options/game_options_data.h"
#include "platform/errors.h"
#include "platform/log.h"
#include "platform/storage/preferences.h"
#include "platform/text/number_text.h"

namespace orbisk {
namespace {

// These keys stand in documents already stored. If one is renamed, the option under its old name
// counts as missing and is silently left alone.
constexpr char VERSION[] = "SerializatorVersion";
constexpr char DIFFICULTY[] = "GameDifficulty";
constexpr char LANGUAGE[] = "Language";
constexpr char QUALITY[] = "CurrentQualityLevel";
constexpr char FULL_SCREEN[] = "FullScreen";
constexpr char TOUCH[] = "Touch";
constexpr char WIDTH[] = "Resolution_width";
constexpr char HEIGHT[] = "Resolution_height";
constexpr char REFRESH_RATE[] = "Refresh_rate";
constexpr char MASTER_VOLUME[] = "MasterVolume";
constexpr char SFX_VOLUME[] = "SfxVolume";
constexpr char MUSIC_VOLUME[] = "MusicVolume";
constexpr char VOICE_VOLUME[] = "VoiceVolume";
constexpr char CUSTOM_OPTIONS[] = "CustomGameOptions";

/// No kind of value stands in for another. Volumes are strings.
template <class T>
T Strictly(const Json& value)
{
    // Chosen by the option's type: a bool must be a JSON bool, a float must be a string, and the
    // rest, enums included, an integer. So "-6" is read as a volume, while the number -6 throws,
    // as does 1 for a bool.
    if constexpr (std::is_same_v<T, bool>) {
        if (value.is_bool())
            return value.get_bool();
    } else if constexpr (std::is_same_v<T, float>) {
        if (value.is_string())
            return ParseNumber<float>(JsonToText(value));
    } else if (IsInt(value)) {
        // Enums are cast without a range check, so a number that names no enumerator gets through.
        return static_cast<T>(As<int>(value));
    }
    throw InvalidCastError(fmt::format("The option value {} is of the wrong kind", WriteJson(value)));
}

// Only logs and reports; deleting the stored text is left to RestoreOptions, which acts on the
// false.
bool RejectDocument()
{
    LogError("Error while trying to deserialize gameoptions. This is not an options document.");
    return false;
}

} // namespace

/// One reading of one document. The versions differ in their keys, and in the order in which options take effect.
class GameOptionsData::Reader {
public:
    // The former display values are copied before anything is read, since the reading overwrites
    // the fields that ApplyDisplay compares them with.
    Reader(GameOptionsData& options, const Json& document, bool applies)
        : m_options(options),
          m_document(document),
          m_applies(applies),
          m_formerResolution(options.m_resolution),
          m_formerFullScreen(options.m_fullScreen)
    {}

    // A number outside 0 to 3 is logged and no option is read, yet Deserialize still returns true,
    // because the document itself was well formed.
    void ReadVersion(int version)
    {
        if (version == 0 || version == 1)
            ReadV0();
        else if (version == 2)
            ReadV2();
        else if (version == 3)
            ReadV3();
        else
            LogError(fmt::format("Invalid SerializatorVersion, version '{}' is not supported!", version));
    }

private:
    void ReadV0()
    {
        ReadGeneral();
        ReadFullScreen();
        ReadOption(TOUCH, m_options.m_touch, &GameOptionsData::SetTouch);
        // Width and height count only as a pair. This version has no key for the refresh rate, so
        // the window's present one is used.
        if (HasKey(m_document, WIDTH) && HasKey(m_document, HEIGHT))
            m_options.m_resolution = {Integer(WIDTH), Integer(HEIGHT), CurrentWindowResolution().refreshRate};
        ApplyDisplay();
        ReadVolumes();
    }

    void ReadV2()
    {
        ReadGeneral();
        ReadOption(TOUCH, m_options.m_touch, &GameOptionsData::SetTouch);
        ReadFullScreen();
        // On a mobile device the stored size is ignored and the display is not applied; the full
        // screen flag has been stored all the same.
        if (!DisplayDevice::Instance().IsMobile()) {
            if (HasKey(m_document, WIDTH) && HasKey(m_document, HEIGHT) && HasKey(m_document, REFRESH_RATE))
                m_options.m_resolution = {Integer(WIDTH), Integer(HEIGHT), Integer(REFRESH_RATE)};
            ApplyDisplay();
        }
        ReadVolumes();
    }

    void ReadV3()
    {
        // Version 3 is version 2 with custom options added at the end.
        ReadV2();
        if (const Json* customOptions = FindMember(m_document, CUSTOM_OPTIONS)) {
            for (const Json& element : AsArray(*customOptions)) {
                const auto option = As<CustomGameOption>(element);
                // Merged by name: options missing from the document stay. No event is raised, so
                // this is done alike with and without applying.
                m_options.SetCustomOption(option.Name, option.Data);
            }
        }
    }

    void ReadGeneral()
    {
        ReadOption(DIFFICULTY, m_options.m_difficulty, &GameOptionsData::SetGameDifficulty);
        ReadOption(LANGUAGE, m_options.m_language, &GameOptionsData::SetLanguage);
        ReadOption(QUALITY, m_options.m_qualityLevel, &GameOptionsData::SetGraphicsQualityLevel);
    }

    void ReadFullScreen()
    {
        // Only stored here. Calling the setter would change the window once now and again when the
        // resolution arrives.
        if (const Json* value = FindMember(m_document, FULL_SCREEN))
            m_options.m_fullScreen = Strictly<bool>(*value);
    }

    void ReadVolumes()
    {
        ReadOption(MASTER_VOLUME, m_options.m_masterVolume, &GameOptionsData::SetMasterVolume);
        ReadOption(SFX_VOLUME, m_options.m_sfxVolume, &GameOptionsData::SetSfxVolume);
        ReadOption(MUSIC_VOLUME, m_options.m_musicVolume, &GameOptionsData::SetMusicVolume);
        ReadOption(VOICE_VOLUME, m_options.m_voiceVolume, &GameOptionsData::SetVoiceVolume);
    }

    // T comes from the setter's parameter, not from the field, because the two may differ: the
    // language field is an optional, while its setter takes the plain enum.
    template <class T, class Field>
    void ReadOption(std::string_view key, Field& field, void (GameOptionsData::*set)(T))
    {
        const Json* value = FindMember(m_document, key);
        // The value is converted before the setter is called, so one of the wrong kind throws with
        // this option untouched.
        if (value && m_applies)
            (m_options.*set)(Strictly<T>(*value));
        else if (value)
            field = Strictly<T>(*value);
    }

    void ApplyDisplay()
    {
        if (!m_applies)
            return;
        // Compared with what the options held before the reading, not with the real window. If
        // they held 1280x720 and the document says the same, in the same mode, a window dragged to
        // 1000x600 stays so and only the event is raised.
        const auto& resolution = m_options.m_resolution;
        const auto& fullScreen = m_options.m_fullScreen;
        // Cancelling an options screen must not snap back a window that the user has sized by hand.
        if (resolution && fullScreen && resolution == m_formerResolution && fullScreen == m_formerFullScreen)
            m_options.Announce(m_options.OnScreenResolutionChange);
        else
            m_options.SetFullScreenAndResolution(resolution, fullScreen);
    }

    // For keys already known to be present; the callers test with HasKey first.
    int Integer(std::string_view key) const { return Strictly<int>(Member(m_document, key)); }

    GameOptionsData& m_options;
    // A reference, so the document must outlive the reader. Deserialize uses the reader as a
    // temporary within one statement.
    const Json& m_document;
    const bool m_applies;
    const std::optional<ScreenResolution> m_formerResolution;
    const std::optional<bool> m_formerFullScreen;
};

Json GameOptionsData::Serialize() const
{
    JsonObject document;
    document[VERSION] = SerializatorVersion();
    document[DIFFICULTY] = static_cast<int>(m_difficulty);
    // Read through the getter, which settles a language not yet chosen. Serializing may therefore
    // raise the language events, and the next lines may likewise fill in values from the device.
    document[LANGUAGE] = static_cast<int>(Language());
    document[QUALITY] = GraphicsQualityLevel();
    document[FULL_SCREEN] = FullScreen();
    document[TOUCH] = m_touch;
    // Matches ReadV2, which does not look at these keys on a mobile device.
    if (!DisplayDevice::Instance().IsMobile()) {
        document[WIDTH] = Resolution().width;
        document[HEIGHT] = Resolution().height;
        document[REFRESH_RATE] = Resolution().refreshRate;
    }
    // Volumes are written as text because Strictly accepts a float in no other form.
    document[MASTER_VOLUME] = NumberText(m_masterVolume);
    document[SFX_VOLUME] = NumberText(m_sfxVolume);
    document[MUSIC_VOLUME] = NumberText(m_musicVolume);
    document[VOICE_VOLUME] = NumberText(m_voiceVolume);
    document[CUSTOM_OPTIONS] = ToJsonValue(m_customOptions);
    return document;
}

bool GameOptionsData::Deserialize(const Json& json, bool applySettings)
{
    const Json* version = FindMember(json, VERSION);
    if (!json.is_object() || (version && !IsInt(*version)))
        return RejectDocument();
    try {
        // A document without a version number is read as the current version, not as the oldest.
        Reader(*this, json, applySettings).ReadVersion(version ? As<int>(*version) : SerializatorVersion());
    } catch (const std::exception& error) {
        // Nothing is rolled back: options read before the faulty value keep their new values,
        // those after it their old ones, and the result is still true.
        CatchGameOptionsDatadeserializeError(error);
    }
    return true;
}

bool GameOptionsData::DeserializeText(std::string_view text, bool applySettings)
{
    if (text.empty()) {
        LogInfo("No GameOption data has been found. Setting back default values. Probably first start.");
        // The options stay as they are. Returning true keeps RestoreOptions from treating a first
        // start as a broken document.
        return true;
    }
    const std::optional<Json> json = TryParseJson(text);
    return json ? Deserialize(*json, applySettings) : RejectDocument();
}

void GameOptionsData::CatchGameOptionsDatadeserializeError(const std::exception& error)
{
    LogError(fmt::format("Error while trying to deserialize gameoptions. {}", error.what()));
    Preferences::Instance().DeleteKey(PREFERENCE_KEY);
}

} // namespace orbisk
