#pragma once

#include "core/json/qel3_json_object.h"
#include "geo_game/round/game_settings.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orbisk {

/// The parameter of the game's achievement and first-login events. It is written as an array that holds the text
/// alone, and never read back: reading does nothing, and the validity checks are not implemented.
class OrbiskQEL3Data : public qel3::QEL3JsonObject {
public:
    explicit OrbiskQEL3Data(std::string parameter = {}) : Parameter(std::move(parameter)) {}

    std::string Parameter;

    int SerializatorVersion() const override { return 0; }
    Json Serialize() const override;
    void Deserialize(const Json& /*json*/) override {}
};

/// One achievement that the server records when the game reports it.
class OrbiskAchievement {
public:
    using AchievementUnlockedDelegate = std::function<bool()>;

    OrbiskAchievement(int eventId, std::string achievementName, AchievementUnlockedDelegate isUnlocked);

    int EventId;
    std::string AchievementName;
    AchievementUnlockedDelegate IsUnlocked;

    /// "0006_orbisk_country_europe".
    std::string FullEventKey() const;
};

/// The star of a quiz mode on a continent: unlocked while the stored progress is 80 or more.
class GameCompleteOrbiskAchievement : public OrbiskAchievement {
public:
    GameCompleteOrbiskAchievement(int eventId, GameMode gameMode, ContinentType continent);

    /// "country_north_america".
    static std::string GameCompleteKey(GameMode gameMode, ContinentType continent);
    static AchievementUnlockedDelegate IsAchievementUnlocked(GameMode gameMode, ContinentType continent);
};

/// The 18 achievements of the game. The client keeps no record of what it has sent: every save sends all that are
/// unlocked, and the server takes a repeated one as known. Main thread only.
struct OrbiskAchievementsManager {
    static constexpr int FirstAchievementEventId = 3;

    /// The number that the next achievement of the table gets; it has handed out 3 to 20 once the table is built.
    static int CurrentAchievementId();
    static int NextAchievementEventId();

    /// The parameter of the game's achievement and first-login events: one empty text.
    static std::shared_ptr<const OrbiskQEL3Data> EmptyParameter();

    /// In the order of their event numbers, 3 to 20.
    static const std::vector<GameCompleteOrbiskAchievement>& Achievements();

    /// Only while somebody is signed in.
    static void SendAchievementsToQel();
    static void SendQelAchievement(const std::string& key);
};

} // namespace orbisk
