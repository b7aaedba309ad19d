#pragma once

#include "core/values/qel_string_pair.h"

#include <optional>
#include <string>
#include <vector>

/// The searches of the tutoring pages, and the one address that they build from a ticket's text. Pure functions, so
/// that the order of the pairs, which the server reads as given, can be checked apart from the pages.
namespace orbisk::TutoringQueries {

using Pairs = std::vector<qel3::QELStringPair>;

enum class ContentKind { Lesson = 0, Template = 1 };

inline constexpr int TICKETS_PAGE_SIZE = 10;
inline constexpr int LESSONS_PAGE_SIZE = 20;
inline constexpr char TICKET_SUBJECT_KEY[] = "payload__value__experience_reward__study_subject_id";
inline constexpr char LESSON_SUBJECT_KEY[] = "payload__value__base_data__subject";

/// The tickets of one user for the server's target school. Status 0 means every status; `subjects` are the pairs
/// that the hub made for the selected subject, appended as they are.
Pairs Tickets(const std::string& targetSchool, const std::string& login, bool onlyToMe, int status,
              const Pairs& subjects);

/// The published lessons or templates with a reward, shared with one school. Throws OutOfRangeError for another kind.
Pairs Lessons(ContentKind kind, const std::string& schoolUuid, const Pairs& subjects);

/// The experience that the user has had from a lesson, asked without a token.
Pairs GainedExperience(const std::string& login, const std::string& lessonUuid);

/// The flag of a lesson's language: English and Russian have their own, everything else the Ukrainian one.
std::string LanguageFlag(const std::optional<std::string>& language);

/// "containers/<uuid>/" for a container named in another user's text, as one encoded path segment; nothing for an
/// empty uuid, "." or "..".
std::optional<std::string> ContainerPath(const std::string& uuid);

} // namespace orbisk::TutoringQueries
