#pragma once

#include "core/json/qel3_json_object.h"
#include "geo_game/round/game_settings.h"
#include "platform/errors.h"

#include <array>
#include <optional>

namespace orbisk {

/// A read that could use only part of a save: the fields it names kept their defaults, all the others were read.
class PartlyReadSaveError : public FormatError {
public:
    using FormatError::FormatError;
};

/// The best percentage of one quiz mode on each continent. Antarctica has none and always reads 0.
class GameModeProgress {
public:
    explicit GameModeProgress(std::string key) : m_key(std::move(key)) {}

    /// "CountryMode", "CapitalMode" or "FlagMode": the name of its object in the save.
    const std::string& Key() const { return m_key; }

    /// Throws OutOfRangeError for None and any value that is no continent.
    int GetProgress(ContinentType continent) const;
    /// Keeps the larger value unless `force`, and caps it at 100. None and Antarctica change nothing.
    void SetProgress(ContinentType continent, int percentDone, bool force = false);
    int GetTotalProgress() const;
    void Reset() { m_progress.fill(0); }

    Json Serialize() const;
    /// Only version 1 exists. A continent whose key is missing or holds another type reads 0; the others are read
    /// all the same, and then the read throws PartlyReadSaveError, naming what it could not read.
    void Deserialize(const Json& data, int serializeVersion);
    /// Each continent keeps the larger of the two values.
    void MergeBest(const GameModeProgress& other);

private:
    int* Field(ContinentType continent);

    std::string m_key;
    std::array<int, 7> m_progress{};
};

/// The progress of one player: the best result of each quiz mode on each continent, and the tutorial.
/// Plain data for the main thread; its JSON keeps the order of its fields.
class GameSave : public qel3::QEL3JsonObject {
public:
    static constexpr int SerializeVersion = 2;

    GameSave();

    /// The owner; none for a save of nobody.
    const std::optional<std::string>& ProfileName() const { return m_username; }
    void SetProfileName(std::optional<std::string> username) { m_username = std::move(username); }
    bool TutorialDone = false;

    /// Only the three quiz modes have progress; other modes read 0 and set nothing.
    int GetProgress(GameMode gameMode, ContinentType continent) const;
    void SetProgress(GameMode gameMode, ContinentType continent, int progress);
    const GameModeProgress* ProgressOf(GameMode gameMode) const;
    int GetTotalProgress() const;
    /// Each mode and continent keeps the better of the two values, and the tutorial is done if either did it. The owner
    /// stays.
    void MergeBest(const GameSave& other);
    /// The percentages become 0; the owner and the tutorial stay.
    void Reset();

    int SerializatorVersion() const override { return SerializeVersion; }
    Json Serialize() const override;
    std::string ToJson() const;
    /// A missing or unknown version resets the progress and logs an error. A missing key or a value of another type
    /// leaves its field at its default and throws PartlyReadSaveError, naming each such field, once every other field
    /// has been read. A `json` that is no object, or an unreadable version, throws before anything is read.
    void Deserialize(const Json& json) override;
    /// An empty text changes nothing.
    void Deserialize(std::string_view text);
    void Deserialize(const std::string& text) { Deserialize(std::string_view(text)); }
    void Deserialize(const char* text) { Deserialize(std::string_view(text)); }
    /// Whether `text` is a save of a version that this build can read; a save of any other version reads as zeros.
    static bool IsOfKnownVersion(std::string_view text);

private:
    GameModeProgress* ProgressOf(GameMode gameMode);

    std::optional<std::string> m_username;
    /// Country, Capital and Flag, in the order of the JSON.
    std::array<GameModeProgress, 3> m_modes{GameModeProgress("CountryMode"), GameModeProgress("CapitalMode"),
                                            GameModeProgress("FlagMode")};
};

} // namespace orbisk
