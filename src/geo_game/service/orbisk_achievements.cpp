/*
 * Builds the fixed table of quiz achievements and reports the unlocked ones as events. The first
 * use of the table draws its event numbers from a counter that outlives the call, and the table
 * then stays as built. An entry holds a number, a name and a check that asks for the star when it
 * is called, not when the table is made. Sending walks the table and turns the number and name of
 * an unlocked entry into the event key.
 */
#include "geo_game/service/orbisk_achievements.h"

#include "connection/events/events_sender.h"
#include "core/service/auth.h"
#include "geo_game/round/game_data_manager.h"
#include "platform/errors.h"
#include "platform/log.h"

#include <fmt/format.h>

namespace orbisk {
namespace {

// The text becomes part of the event key, so changing a word here changes which event is sent. A
// mode with no progress of its own throws.
std::string ModeKey(GameMode gameMode)
{
    switch (gameMode) {
    case GameMode::Country:
        return "country";
    case GameMode::Capital:
        return "capital";
    case GameMode::Flag:
        return "flag";
    default:
        throw OutOfRangeError("gameMode");
    }
}

std::string ContinentKey(ContinentType continent)
{
    switch (continent) {
    case ContinentType::Africa:
        return "africa";
    case ContinentType::Asia:
        return "asia";
    case ContinentType::Australia:
        return "australia";
    case ContinentType::Europe:
        return "europe";
    case ContinentType::NorthAmerica:
        return "north_america";
    case ContinentType::SouthAmerica:
        return "south_america";
    default:
        throw OutOfRangeError("continent");
    }
}

// Returned by reference, so that callers advance the one shared counter.
int& NextId()
{
    static int next = OrbiskAchievementsManager::FirstAchievementEventId;
    return next;
}

// The order of the two loops fixes the numbers: Country gets 3 to 8, Capital 9 to 14 and Flag 15
// to 20. A mode or continent added anywhere but at the very end shifts the number, and so the
// event key, of those after it.
std::vector<GameCompleteOrbiskAchievement> BuildTable()
{
    std::vector<GameCompleteOrbiskAchievement> table;
    for (GameMode mode : {GameMode::Country, GameMode::Capital, GameMode::Flag})
        for (ContinentType continent :
             {ContinentType::Africa, ContinentType::Asia, ContinentType::Australia, ContinentType::Europe,
              ContinentType::NorthAmerica, ContinentType::SouthAmerica})
            table.emplace_back(NextId()++, mode, continent);
    return table;
}

} // namespace

Json OrbiskQEL3Data::Serialize() const
{
    CheckDisposed();
    // An empty text is still one element: the result is [""], not [].
    return JsonArray{Json(Parameter)};
}

OrbiskAchievement::OrbiskAchievement(int eventId, std::string achievementName, AchievementUnlockedDelegate isUnlocked)
    : EventId(eventId), AchievementName(std::move(achievementName)), IsUnlocked(std::move(isUnlocked))
{}

std::string OrbiskAchievement::FullEventKey() const
{
    // Pads the number to four digits: Capital in Europe has number 12 and gives
    // "0012_orbisk_capital_europe".
    return fmt::format("{:04}_orbisk_{}", EventId, AchievementName);
}

GameCompleteOrbiskAchievement::GameCompleteOrbiskAchievement(int eventId, GameMode gameMode, ContinentType continent)
    : OrbiskAchievement(eventId, GameCompleteKey(gameMode, continent), IsAchievementUnlocked(gameMode, continent))
{}

std::string GameCompleteOrbiskAchievement::GameCompleteKey(GameMode gameMode, ContinentType continent)
{
    return ModeKey(gameMode) + "_" + ContinentKey(continent);
}

OrbiskAchievement::AchievementUnlockedDelegate
GameCompleteOrbiskAchievement::IsAchievementUnlocked(GameMode gameMode, ContinentType continent)
{
    // Captured by value, since the check is called long after these parameters are gone.
    return [gameMode, continent] { return GameDataManager::IsStarUnlocked(gameMode, continent); };
}

// Both build the table first, as every use of the manager does, so that its numbers stay 3 to 20.
int OrbiskAchievementsManager::CurrentAchievementId()
{
    Achievements();
    return NextId();
}

int OrbiskAchievementsManager::NextAchievementEventId()
{
    // The first call returns 21 and the next 22. Without this line a call made before the table
    // exists would take 3 and shift the whole table by one.
    Achievements();
    return NextId()++;
}

std::shared_ptr<const OrbiskQEL3Data> OrbiskAchievementsManager::EmptyParameter()
{
    return std::make_shared<const OrbiskQEL3Data>();
}

const std::vector<GameCompleteOrbiskAchievement>& OrbiskAchievementsManager::Achievements()
{
    static const std::vector<GameCompleteOrbiskAchievement> table = BuildTable();
    return table;
}

void OrbiskAchievementsManager::SendAchievementsToQel()
{
    if (!qel3::Auth::Instance().IsLoggedIn())
        return;
    for (const GameCompleteOrbiskAchievement& achievement : Achievements())
        if (achievement.IsUnlocked())
            SendQelAchievement(achievement.FullEventKey());
}

void OrbiskAchievementsManager::SendQelAchievement(const std::string& key)
{
    LogInfo("Achievement was sent with event: " + key);
    qel3::EventsSender::Instance().Send(qel3::EventData(key, EmptyParameter()));
}

} // namespace orbisk
