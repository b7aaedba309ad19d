#pragma once

#include "school_server/model/payloads.h"

#include <span>

namespace orbisk::school {

/// Roots have negative ids, by which clients pick their colour themes.
enum SubjectId {
    ALL_SUBJECTS = 0,
    LANGUAGES = -10,
    SOCIETY = -11,
    ARTS = -12,
    NATURE = -13,
    EARTH_AND_SPACE = -14,
    MATHEMATICS = -15,
    TECHNOLOGY = -17,

    UKRAINIAN = 1,
    ENGLISH,
    READING,
    LITERATURE,
    HISTORY,
    CIVICS,
    MUSIC,
    DRAWING,
    WORLD_AROUND_US,
    BIOLOGY,
    CHEMISTRY,
    GEOGRAPHY,
    ASTRONOMY,
    ARITHMETIC,
    GEOMETRY,
    ALGEBRA,
    COMPUTING,
    LOGIC,
};

struct Subject {
    int id;
    const char* icon;
    Text name;
    int root = 0; ///< 0 for a root, which has no periods either.
    int firstPeriod = 0;
    int lastPeriod = -1;
};

inline constexpr int LAST_PERIOD = 11;
/// The experience to gain in each subject in each period.
inline constexpr int PERIOD_GOAL = 100;

std::span<const Subject> Subjects();
/// Also finds the subject of which `id` is a copy.
const Subject& SubjectById(int id);

/// The ids of one copy of the subjects in a larger school. Roots, and "no subject", have no copies.
inline constexpr int SUBJECT_IDS_PER_COPY = 100;

inline constexpr int SubjectCopy(int id, int copy)
{
    return id > 0 ? id + copy * SUBJECT_IDS_PER_COPY : id;
}

} // namespace orbisk::school
