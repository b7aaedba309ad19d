#pragma once

namespace orbisk {

/// What stands beside the report card. The numbers are the values of the content-type selector.
enum class ContentType : int { Games = 0, Tasks = 1, Lessons = 2, Templates = 3, Tickets = 4, Books = 5, Items = 6 };

/// The values of the period selector.
enum class PeriodType : int { CurrentLevel = 0, All = 1 };

} // namespace orbisk
