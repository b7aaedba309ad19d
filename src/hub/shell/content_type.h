#pragma once

namespace orbisk {

/// What stands beside the report card. The numbers are the values of the content-type selector.
enum class ContentType : int { Games = 0, Tasks = 1, Lessons = 2, Templates = 3, Tickets = 4, Books = 5, Items = 6 };
inline constexpr int CONTENT_TYPES_COUNT = 7;

/// The text key that names a kind of content, in the selector and as a page's title.
constexpr const char* ContentTypeKey(ContentType type)
{
    constexpr const char* KEYS[CONTENT_TYPES_COUNT]{"profile_games",     "profile_tasks",   "profile_lessons",
                                                    "profile_templates", "profile_tickets", "profile_books",
                                                    "profile_items"};
    const int index = static_cast<int>(type);
    return index >= 0 && index < CONTENT_TYPES_COUNT ? KEYS[index] : KEYS[0];
}

/// The values of the period selector.
enum class PeriodType : int { CurrentLevel = 0, All = 1 };

} // namespace orbisk
