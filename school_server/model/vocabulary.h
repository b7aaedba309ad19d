/*
 * Gives the type codes, container names and other fixed values of the school one shared spelling.
 */
#pragma once

namespace orbisk::school {

/// The type codes of payloads.
namespace payload {
// A plain enum, so that a code compares directly with the int in Container::type; the namespace
// keeps names such as TEXT or INDEX out of the surrounding code.
enum Type {
    JSON = 1,
    TEXT = 2,
    ITEM = 3,
    SUBJECT = 4,
    SKILL = 5,
    REWARD = 6,
    TASK = 7,
    TASK_INSTANCE = 8,
    BASE64_FILE = 9,
    BASE64_PNG = 12,
    MESSAGE = 14,
    INTEGER = 15,
    COMMENT = 17,
    VOTE_LIST = 19,
    RECEIPT = 22,
    GOODS = 23,
    DUTY_REQUEST = 28,
    DUTY = 29,
    TICKET = 31,
    CONTENT_RELATION = 32,
    INDEX = 33,
    GROUP = 40,
    SCHOOL = 41,
    ASSET_BUNDLE = 50,
    CATALOGUE_ENTRY = 103,
    CHARACTER = 105,
    STARTUP_MESSAGE = 108,
    TOURNAMENT = 110,
    TOURNAMENT_SCORE = 111,
    TUTORING_TICKET = 1001,
    LESSON = 1020,
    LESSON_TEMPLATE = 1021,
    // A code of its own: a lookup for LESSON, 1020, does not find a container of type 1036. Code
    // that means both has to ask for both.
    LESSON_2 = 1036,
    LESSON_TEMPLATE_2 = 1040,
};
} // namespace payload

/// The containers that are found by owner and name.
namespace named {
// School::Find compares these names exactly, prefix and case included, and passes over containers
// whose permission is not a server-side one. A changed name no longer finds containers stored
// under the old one.
inline constexpr const char* AVATAR = "0002_avatar";
inline constexpr const char* LEVEL = "0003_level";
inline constexpr const char* EXPERIENCE = "0004_experience";
inline constexpr const char* CREDENTIALS = "0006_credentials";
inline constexpr const char* VOTES = "0027_votes";
inline constexpr const char* INDEX = "index_container";
inline constexpr const char* ITEMS = "8000_items";
inline constexpr const char* TASKS = "8001_tasks";
inline constexpr const char* REWARDS = "8002_rewards";
inline constexpr const char* DONE_TASKS = "8004_done_tasks";
inline constexpr const char* ACCOUNTS = "8013_money_accounts";
inline constexpr const char* PRIVATE_CREDENTIALS = "8014_credentials";
inline constexpr const char* LIBRARY = "8015_library";
inline constexpr const char* CATALOGUE_ENTRY = "gamedata";
inline constexpr const char* MAINTENANCE = "server_maintenence_schedule_{47103b5babcc4ed5b9c2b73bb704bd86}";
} // namespace named

inline constexpr const char* DEFAULT_SCHOOL = "c7fbc6450a3e463a8506b132edfffcbe";
inline constexpr const char* DEFAULT_AVATAR_FILE = "b7977c6032af454fb466b2955efd7fdf";
inline constexpr const char* PAY_SYSTEM = "Hollent";

inline constexpr int PUPIL_LEVEL = 203;
inline constexpr int TEACHER_LEVEL = 401;

// In seconds, like School::Now, so a day is 86400; stamps count microseconds and need a factor of
// 1'000'000 first.
inline constexpr int HOUR = 3600;
inline constexpr int DAY = 24 * HOUR;

} // namespace orbisk::school
