/*
 * Runs the seeding steps in order and holds what they share: the names of copies and the
 * curriculum record. SeedMinimal writes the service's own records, then the schools, people and
 * own catalogue entry; SeedDemo starts with SeedMinimal and adds the rest. The curriculum is put
 * twice in a full run, first empty and then by SeedTasks with its nodes, under the same uuid.
 */
#include "school_server/demo/seed.h"

#include "school_server/demo/days_ago.h"
#include "school_server/demo/pictures.h"
#include "school_server/demo/subjects.h"
#include "school_server/rules/notices.h"

namespace orbisk::school {
namespace {

constexpr int DAYS_SINCE_OPENING = 60;

void SeedServiceData(School& school)
{
    school.accounts.Reserve("bundleman");
    SetMaintenance(school, -DAY, HOUR);
    // An empty curriculum, so that a minimal school has one too.
    PutCurriculum(school, {});

    // The picture is registered under the uuid that the avatar record below holds as its value.
    AddPicture(school, "badge/default.png", DEFAULT_AVATAR_FILE);
    school.Put({.uuid = "3431c3c57aa8457b89c29ea568a4a789",
                .name = named::AVATAR,
                .type = payload::TEXT,
                .value = DEFAULT_AVATAR_FILE});
    school.Put({.uuid = "d98e63813e0040a9bbe2aff7a2a8f749",
                .name = "identity_platform",
                .value = JsonObject{{"enabled", true}}});

    // Serves as both the title and the description of the pay system.
    const JsonObject description =
        Description({"School coins", "Шкільні монети", "Школьные монеты"},
                    {"Pay with what you have earned", "Плати заробленим", "Плати заработанным"});
    const JsonObject paySystem{{"sv", 0},
                               {"commission", 0},
                               {"tax", 0},
                               {"info_url", ""},
                               {"availability", {{"android", true}, {"standalonewindows", true}, {"linux", true}}},
                               {"description", description},
                               {"title", description}};
    school.Put({.name = "paysystems_commissions", .value = {{"sv", 0}, {PAY_SYSTEM, paySystem}}});
}

// The year starts one day before the school's current time, so it is already running when it is
// written.
JsonObject PeriodSettings(const School& school)
{
    return {{"sv", 0},
            {"min_value", 1},
            {"max_value", LAST_PERIOD},
            {"start_date", school.Now() - DAY},
            {"duration", 365 * DAY},
            {"general_name_format", "{general_name} {period}"},
            {"general_name", Localized({"Year", "Клас", "Класс"})},
            {"special_names", JsonArray()}};
}

} // namespace

const char* Seeding::Numbered(const char* key, int copy) const
{
    // The returned pointer leads into `kept`. A deque leaves its elements in place when it grows
    // at the end, so earlier pointers stay valid as long as this Seeding lives; a vector could
    // move the strings. Copies count from 0 but names from 1, so copy 1 of "maze" is "maze_0002".
    return copy == 0 ? key : kept.emplace_back(fmt::format("{}_{:04}", key, copy + 1)).c_str();
}

Text Seeding::Numbered(const Text& text, int copy) const
{
    if (copy == 0) {
        return text;
    }
    const auto number = [&](std::string_view part) -> std::string_view {
        // The view refers to the string in `kept`, not to a temporary.
        return kept.emplace_back(fmt::format("{} {}", part, copy + 1));
    };
    return {number(text.en), number(text.uk), number(text.ru)};
}

void PutCurriculum(School& school, JsonArray subjects, int lastUid)
{
    // Room for as many nodes again as there are.
    const int maxUid = std::max(10'000, 2 * lastUid);
    // With lastUid 300 the limits are 10000 and 5000; with 6000 they are 12000 and 6000. Half of
    // maxUid thus still covers the highest uid in use.
    school.Put({.uuid = demo::CURRICULUM,
                .name = "curriculum_default",
                .value = {{"sv", 1},
                          {"mt", {{"0", 0}, {"1", 3}}},
                          {"uid", 0},
                          {"subjects", std::move(subjects)},
                          {"tech_name", "default"},
                          {"tech_description", ""},
                          {"min_uid", 0},
                          {"max_uid", maxUid},
                          {"period_settings", PeriodSettings(school)},
                          {"max_current_uid", maxUid / 2}}});

    // The list holds this entry twice: under the curriculum's name and as the single element of
    // "content".
    const JsonObject entry{{"sv", 0}, {"tech_name", "default"}, {"uuid", demo::CURRICULUM}, {"active", true}};
    school.Put({.uuid = UuidOf("curriculums"),
                .name = "curriculums_{4043f950a773480aa95b052969106313}",
                .value = {{"sv", 0}, {"default", entry}, {"content", JsonArray(1, entry)}}});
}

void SeedMinimal(const Seeding& seeding)
{
    SeedServiceData(seeding.school);
    SeedSchools(seeding);
    SeedPeople(seeding);
    SeedOwnCatalogueEntry(seeding);
}

void SeedDemo(const Seeding& seeding)
{
    for (const auto step : {SeedMinimal, SeedCatalogue, SeedSubjects, SeedShop, SeedTasks}) {
        // Lives for one pass of the loop, so each step gets its own. It needs a name: an unnamed
        // temporary would be gone before the step runs.
        const DaysAgo past(seeding.school, DAYS_SINCE_OPENING);
        step(seeding);
    }
    for (const auto step : {SeedTutoring, SeedTournaments, SeedHistory, SeedBundles}) {
        step(seeding);
    }
}

} // namespace orbisk::school
