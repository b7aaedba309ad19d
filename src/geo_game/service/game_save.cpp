/*
 * Holds the player's best results per game mode and continent and turns them into JSON and back.
 * `GameSave` keeps a `GameModeProgress` per quiz mode, and each of these has a percentage for each
 * entry of `CONTINENTS`. Calls for other modes read as 0 and write nothing. In a save of a known
 * version, reading goes on past a bad value and reports the failures together at the end with
 * `PartlyReadSaveError`, when the good values are already in place.
 */
#include "geo_game/service/game_save.h"

#include "platform/errors.h"
#include "platform/log.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace orbisk {
namespace {

// The position here is the index into `m_progress`. Saves name the continents instead, so a new
// order would not change what a stored value means.
constexpr std::array<ContinentType, 7> CONTINENTS = {
    ContinentType::Africa,       ContinentType::Europe,    ContinentType::Asia,     ContinentType::NorthAmerica,
    ContinentType::SouthAmerica, ContinentType::Australia, ContinentType::AllWorld,
};

// Integers outside the range of `int` are clamped: 5000000000 becomes 2147483647. Parsing gives
// the unsigned kind only for numbers too large for a signed 64-bit one, hence the fixed maximum.
// Text and fractions such as 80.5 throw.
int ReadInt(const JsonObject& object, std::string_view key)
{
    const Json& value = Member(object, key);
    if (value.is_int64())
        return static_cast<int>(std::clamp<std::int64_t>(value.get_int64(), INT32_MIN, INT32_MAX));
    if (value.is_uint64())
        return INT32_MAX;
    throw FormatError(fmt::format("\"{}\" is no integer", key));
}

/// -1 when the save has none.
int VersionOf(const JsonObject& object)
{
    return FindMember(object, "sv") ? ReadInt(object, "sv") : -1;
}

bool IsKnownVersion(int version)
{
    return version == 1 || version == 2;
}

// Valid only for modes that `IsQuiz` accepts; a value below `Country` would wrap round to a huge
// index.
std::size_t IndexOf(GameMode gameMode)
{
    return static_cast<std::size_t>(gameMode) - static_cast<std::size_t>(GameMode::Country);
}

/// Runs each read to its end, so that one value that does not read costs only itself, then names all that did not.
class ReadEach {
public:
    template <class Read>
    void operator()(Read&& read)
    {
        try {
            read();
        } catch (const Error& error) {
            m_unread.emplace_back(error.what());
        }
    }

    void ThrowIfAnyFailed() const
    {
        if (!m_unread.empty())
            throw PartlyReadSaveError(fmt::format("{}", fmt::join(m_unread, "; ")));
    }

private:
    std::vector<std::string> m_unread;
};

bool IsQuiz(GameMode gameMode)
{
    return gameMode == GameMode::Country || gameMode == GameMode::Capital || gameMode == GameMode::Flag;
}

} // namespace

int* GameModeProgress::Field(ContinentType continent)
{
    const auto found = std::ranges::find(CONTINENTS, continent);
    if (found == CONTINENTS.end())
        return nullptr;
    return &m_progress[static_cast<std::size_t>(found - CONTINENTS.begin())];
}

int GameModeProgress::GetProgress(ContinentType continent) const
{
    if (continent == ContinentType::Antarctica)
        return 0;
    if (const int* field = const_cast<GameModeProgress*>(this)->Field(continent))
        return *field;
    throw OutOfRangeError("continent");
}

// Progress only rises unless `force` is set. With 60 stored, 40 leaves 60, or gives 40 if forced;
// 120 is cut to 100 either way.
void GameModeProgress::SetProgress(ContinentType continent, int percentDone, bool force)
{
    if (continent == ContinentType::None || continent == ContinentType::Antarctica)
        return;
    int* field = Field(continent);
    if (!field)
        throw OutOfRangeError("continent");
    *field = std::min(force ? percentDone : std::max(*field, percentDone), 100);
}

// A sum and not an average, with `AllWorld` as one more entry: 50 for Africa and 30 for the world
// give 80.
int GameModeProgress::GetTotalProgress() const
{
    return std::accumulate(m_progress.begin(), m_progress.end(), 0);
}

Json GameModeProgress::Serialize() const
{
    JsonObject object;
    for (std::size_t i = 0; i < CONTINENTS.size(); ++i)
        object[EnumName(CONTINENTS[i])] = m_progress[i];
    return object;
}

void GameModeProgress::Deserialize(const Json& data, int serializeVersion)
{
    if (serializeVersion != 1) {
        Reset();
        LogError(fmt::format("Unknown serialization version {}", serializeVersion));
        return;
    }
    // Resetting first means that a value that cannot be read, or data that is no object, does not
    // leave an old result behind.
    Reset();
    const JsonObject& object = AsObject(data);
    ReadEach readEach;
    for (std::size_t i = 0; i < CONTINENTS.size(); ++i)
        readEach([&] { m_progress[i] = std::min(ReadInt(object, EnumName(CONTINENTS[i])), 100); });
    readEach.ThrowIfAnyFailed();
}

// Compares continent by continent: 40 and 70 merged with 60 and 50 give 60 and 70.
void GameModeProgress::MergeBest(const GameModeProgress& other)
{
    for (std::size_t i = 0; i < m_progress.size(); ++i)
        m_progress[i] = std::max(m_progress[i], other.m_progress[i]);
}

GameSave::GameSave() = default;

const GameModeProgress* GameSave::ProgressOf(GameMode gameMode) const
{
    return IsQuiz(gameMode) ? &m_modes[IndexOf(gameMode)] : nullptr;
}

GameModeProgress* GameSave::ProgressOf(GameMode gameMode)
{
    return IsQuiz(gameMode) ? &m_modes[IndexOf(gameMode)] : nullptr;
}

int GameSave::GetProgress(GameMode gameMode, ContinentType continent) const
{
    const GameModeProgress* mode = ProgressOf(gameMode);
    return mode ? mode->GetProgress(continent) : 0;
}

void GameSave::SetProgress(GameMode gameMode, ContinentType continent, int progress)
{
    if (GameModeProgress* mode = ProgressOf(gameMode))
        mode->SetProgress(continent, progress);
}

int GameSave::GetTotalProgress() const
{
    int total = 0;
    for (const GameModeProgress& mode : m_modes)
        total += mode.GetTotalProgress();
    return total;
}

void GameSave::MergeBest(const GameSave& other)
{
    TutorialDone = TutorialDone || other.TutorialDone;
    for (std::size_t i = 0; i < m_modes.size(); ++i)
        m_modes[i].MergeBest(other.m_modes[i]);
}

// Clears the results only; the user's name and `TutorialDone` stay.
void GameSave::Reset()
{
    for (GameModeProgress& mode : m_modes)
        mode.Reset();
}

Json GameSave::Serialize() const
{
    JsonObject object;
    object["sv"] = SerializeVersion;
    object["User"] = m_username ? Json(*m_username) : Json(nullptr);
    object["TutorialDone"] = TutorialDone;
    for (const GameModeProgress& mode : m_modes)
        object[mode.Key()] = mode.Serialize();
    return object;
}

std::string GameSave::ToJson() const
{
    return WriteJson(Serialize());
}

void GameSave::Deserialize(const Json& json)
{
    const JsonObject& object = AsObject(json);
    const int serializeVersion = VersionOf(object);
    if (!IsKnownVersion(serializeVersion)) {
        Reset();
        LogError(fmt::format("Unknown serialization version {}", serializeVersion));
        return;
    }
    // If the name or the tutorial flag does not read, its old value stays.
    ReadEach readEach;
    readEach([&] {
        const Json& user = Member(object, "User");
        if (user.is_null())
            m_username.reset();
        else if (user.is_string())
            m_username = std::string(user.get_string());
        else
            throw FormatError("\"User\" is no text");
    });
    readEach([&] {
        const Json& tutorial = Member(object, "TutorialDone");
        if (!tutorial.is_bool())
            throw FormatError("\"TutorialDone\" is no truth value");
        TutorialDone = tutorial.get_bool();
    });
    for (GameModeProgress& mode : m_modes) {
        // Done outside the guarded read, so a mode missing from the save ends up reset and not
        // with old results. The 1 passed below is the version of a mode's own format, which is the
        // same for both known save versions.
        mode.Reset();
        readEach([&] { mode.Deserialize(Member(object, mode.Key()), 1); });
    }
    readEach.ThrowIfAnyFailed();
}

// Looks at the version alone, so true does not promise that `Deserialize` can read every value.
bool GameSave::IsOfKnownVersion(std::string_view text)
{
    try {
        const Json json = ParseJson(text);
        const JsonObject* object = json.if_object();
        return object && IsKnownVersion(VersionOf(*object));
    } catch (const Error&) {
        return false;
    }
}

// Empty text is no error and leaves the save as it is.
void GameSave::Deserialize(std::string_view text)
{
    if (!text.empty())
        Deserialize(ParseJson(text));
}

} // namespace orbisk
