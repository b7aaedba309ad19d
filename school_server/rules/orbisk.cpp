/*
 * Keeps, per user, one JSON object that maps milestone keys to the time each was first reached.
 * The key is checked before the record is looked up, so an unknown one creates nothing.
 */
#include "school_server/rules/orbisk.h"

#include <array>
#include <fmt/format.h>

namespace orbisk::school {
namespace {

bool IsMilestone(const std::string& key)
{
    if (key == "0001_orbisk_first_login")
        return true;
    constexpr std::array modes = {"country", "capital", "flag"};
    constexpr std::array continents = {"africa", "asia", "australia", "europe", "north_america", "south_america"};
    int number = 3;
    // The number rises with each pair, so the order of both arrays is part of the keys: capitals
    // start at 0009 and flags at 0015.
    for (const char* mode : modes)
        for (const char* continent : continents)
            if (key == fmt::format("{:04}_orbisk_{}_{}", number++, mode, continent))
                return true;
    return false;
}

} // namespace

bool RecordOrbiskMilestone(School& school, const std::string& user, const std::string& key)
{
    if (!IsMilestone(key))
        return false;
    Container* record = school.Find(user, ORBISK_MILESTONES);
    if (!record) {
        school.Put({.name = ORBISK_MILESTONES,
                    .owner = user,
                    .perm = PRIVATE_SERVER_SIDE_ONLY,
                    .value = json::object{{key, school.Now()}}});
        return true;
    }
    // A repeat keeps the first time and does not mark the record as changed.
    if (!record->value.as_object().contains(key))
        school.Change(*record).as_object()[key] = school.Now();
    return true;
}

} // namespace orbisk::school
