#pragma once

#include "school_server/model/records.h"

#include <string>
#include <string_view>

/// Names for what a freshly seeded server holds. The tables beside this file have the details.
namespace orbisk::school::demo {

// Accounts. Every seed has them; only the demo seed gives them a history.
inline constexpr const char* PASSWORD = "globe123";
inline constexpr const char* PUPIL = "olena";     ///< In the group; tasks in every status, money, items, tickets.
inline constexpr const char* NEW_PUPIL = "taras"; ///< Just registered: no group, no history.
inline constexpr const char* CLASSMATE = "sofia"; ///< In the group; a start-up message and two rewards wait for her.
inline constexpr const char* TEACHER = "iryna";
inline constexpr const char* OUTSIDER = "max"; ///< A pupil of OPEN_SCHOOL only.

// Schools. Every seed has them.
inline constexpr const char* SCHOOL = "c7fbc6450a3e463a8506b132edfffcbe";        ///< Joined by registering.
inline constexpr const char* OPEN_SCHOOL = "0be75c4001aa4c0e8d1f3b6a92e47d01";   ///< Approves pupils at once.
inline constexpr const char* LOCKED_SCHOOL = "10c4ed5c02bb4f7a9c2e5d8b13f6a902"; ///< Requests wait for TEACHER.
inline constexpr const char* GROUP = "6a0c1a5503cc4b19a7d4e2f80c5b3e03";
inline constexpr const char* CURRICULUM = "bff352266f0f493981f7e4203190aeaa";
inline constexpr int GROUP_PERIOD = 6;

// Catalogue entries, by technical name. Each is owned by the login of that name.
inline constexpr const char* APPLICATION = "orbisk";
inline constexpr const char* SIBLING = "star_counter"; ///< The one that is really installed.
inline constexpr const char* TUTOR = "zentor";
inline constexpr const char* ISLAND = "mg_hemlor";

inline std::string PackageId(std::string_view techName)
{
    return "org.orbisk." + std::string(techName);
}

// The client that "/oa2/token/" expects in its Basic credentials.
inline constexpr const char* MARKETPLACE_CLIENT_ID = "demo-client";
inline constexpr const char* MARKETPLACE_CLIENT_SECRET = "demo-secret";

/// The uuids of the demo's containers, by their key in the tables, which is also the container's name.
inline std::string TaskUuid(std::string_view key)
{
    return UuidOf("task/" + std::string(key));
}
inline std::string RewardUuid(std::string_view key)
{
    return UuidOf("reward/" + std::string(key));
}
inline std::string GoodsUuid(std::string_view key)
{
    return UuidOf("goods/" + std::string(key));
}
inline std::string ItemUuid(std::string_view key)
{
    return UuidOf("item/" + std::string(key));
}
inline std::string LessonUuid(std::string_view key)
{
    return UuidOf("lesson/" + std::string(key));
}

inline std::string TournamentUuid(std::string_view key)
{
    return UuidOf("tournament/" + std::string(key));
}

} // namespace orbisk::school::demo
