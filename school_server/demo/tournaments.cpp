#include "school_server/demo/seed.h"

#include "school_server/rules/economy.h"

namespace orbisk::school {
namespace {

struct Tournament {
    const char* key;
    Text name;
    bool isMain;
    int fee;
    int startDay; ///< From today.
    int endDay;
};

constexpr Tournament TOURNAMENTS[] = {
    {"flags", {"Flag Cup", "Кубок прапорів", "Кубок флагов"}, true, 0, -5, 25},
    {"capitals", {"Capital Sprint", "Столичний спринт", "Столичный спринт"}, false, 20, -2, 12},
    {"rivers", {"River Race", "Річкові перегони", "Речные гонки"}, false, 0, -40, -10},
};

/// In the first tournament.
constexpr std::pair<const char*, int> SCORES[] = {{demo::OUTSIDER, 940}, {demo::PUPIL, 870}, {demo::CLASSMATE, 610}};

} // namespace

void SeedTournaments(const Seeding& seeding)
{
    School& school = seeding.school;
    for (const Tournament& row : TOURNAMENTS) {
        const JsonObject prize{{"name", "crown"}, {"prize_type", "hat"}};
        school.Put({.uuid = demo::TournamentUuid(row.key),
                    .name = row.key,
                    .owner = demo::APPLICATION,
                    .type = payload::TOURNAMENT,
                    .value = {{"sv", 0},
                              {"application", demo::APPLICATION},
                              {"is_main", row.isMain},
                              {"is_hidden", false},
                              {"name", Localized(row.name)},
                              {"description", Localized({"The best score wins.", "Перемагає найкращий результат.",
                                                         "Побеждает лучший результат."})},
                              {"url", Localized({"https://school.example/"})},
                              {"datetime_start", school.Now() + row.startDay * DAY},
                              {"datetime_end", school.Now() + row.endDay * DAY},
                              {"price", Amount(row.fee, "DMD")},
                              {"participants_count", 0},
                              {"prizes", JsonArray(1, prize)}}});
    }
    const std::string first = demo::TournamentUuid(TOURNAMENTS[0].key);
    for (const auto& [login, score] : SCORES) {
        JoinTournament(school, login, first, score);
    }
    school.Put({.name = "pvp_watcher",
                .owner = demo::APPLICATION,
                .value = {{"sv", 0}, {"tournaments", JsonObject{{first, demo::CLASSMATE}}}}});
}

} // namespace orbisk::school
