#pragma once

#include "school_server/demo/demo.h"
#include "school_server/model/school.h"

#include <deque>

namespace orbisk::school {

/// What the seeding steps share.
///
/// A school of `scale` times the demo's size holds that many copies of each row of the tables: the catalogue,
/// subjects, goods, tasks, lessons, tickets, and the pupil's history of them. The first copy is the row itself, so a
/// school of scale 1 is the demo. Each later copy has keys and names of its own, refers to the same copy of the rows
/// it names, and lies further back in time.
struct Seeding {
    School& school;
    std::string language;
    int scale = 1;
    /// Where the copies' keys and names live while the seeding runs.
    mutable std::deque<std::string> kept = {};

    /// A text that the service keeps in one language only.
    std::string Say(const Text& text) const { return std::string(text.In(language)); }

    /// The key of the copy: "maze" itself, then "maze_0002" and so on, which no key of the tables can be.
    const char* Numbered(const char* key, int copy) const;
    /// The name of the copy, in every language: "Out of the maze", then "Out of the maze 2" and so on.
    Text Numbered(const Text& text, int copy) const;
    /// The copy of a catalogue entry, by its technical name. This application's own entry has none.
    const char* Game(const char* techName, int copy) const
    {
        return std::string_view(techName) == demo::APPLICATION ? techName : Numbered(techName, copy);
    }
    /// How many days further back the copy's dates lie: the copies spread over two years.
    int DaysBack(int copy) const { return copy * DAYS_OF_HISTORY / scale; }

    static constexpr int DAYS_OF_HISTORY = 730;
};

/// What no client starts without, and the accounts.
void SeedMinimal(const Seeding& seeding);
/// That, and all the rest.
void SeedDemo(const Seeding& seeding);

// The steps, in the order in which they depend on each other. Each has its tables in the file of its name.
void SeedSchools(const Seeding& seeding);
void SeedPeople(const Seeding& seeding);
void SeedOwnCatalogueEntry(const Seeding& seeding);
void SeedCatalogue(const Seeding& seeding);
void SeedSubjects(const Seeding& seeding);
void SeedShop(const Seeding& seeding);
void SeedTasks(const Seeding& seeding);
void SeedTutoring(const Seeding& seeding);
void SeedTournaments(const Seeding& seeding);
void SeedHistory(const Seeding& seeding);
/// The newer builds of the client's bundles.
void SeedBundles(const Seeding& seeding);

/// Writes the default curriculum and the list that names it. `lastUid` is the highest uid of its nodes.
void PutCurriculum(School& school, JsonArray subjects, int lastUid = 0);

} // namespace orbisk::school
