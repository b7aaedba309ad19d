#pragma once

#include "school_server/demo/demo.h"
#include "school_server/model/school.h"

namespace orbisk::school {

/// What the seeding steps share.
struct Seeding {
    School& school;
    std::string language;

    /// A text that the service keeps in one language only.
    std::string Say(const Text& text) const { return std::string(text.In(language)); }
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

/// Writes the default curriculum and the list that names it.
void PutCurriculum(School& school, JsonArray subjects);

} // namespace orbisk::school
