/*
 * Seeds the schools of the table, the list of their owners and one group without pupils.
 * SeedSchools walks the table, has SchoolValue turn each row into the school's JSON and gathers
 * the owners on the way, so the list is written after the loop. Texts pass through Seeding::Say,
 * so the records hold just the language of the seeding.
 */
#include "school_server/demo/seed.h"

#include "school_server/demo/pictures.h"

namespace orbisk::school {
namespace {

struct SchoolRow {
    const char* uuid;
    const char* owner;
    Text name;
    Text city;
    Text description;
    // Adds "SCH" to the "DMD" that each school has.
    bool hasOwnCurrency;
    // Puts PUPIL_LEVEL into auto_approve; when false, that list stays empty.
    bool approvesPupils;
};

// The order counts: a row's position becomes its house and phone number, and the first row's owner
// also owns the group.
constexpr SchoolRow SCHOOLS[] = {
    {demo::SCHOOL,
     "school_sunflower",
     {"Sunflower School", "Школа «Соняшник»", "Школа «Подсолнух»"},
     {"Kyiv", "Київ", "Киев"},
     {"Where every pupil starts.", "Тут починає кожен учень.", "Здесь начинает каждый ученик."},
     true,
     true},
    {demo::OPEN_SCHOOL,
     "school_harbour",
     {"Harbour Lyceum", "Ліцей «Гавань»", "Лицей «Гавань»"},
     {"Odesa", "Одеса", "Одесса"},
     {"Open to all: join at once.", "Відкритий для всіх: приєднуйся одразу.", "Открыт для всех: присоединяйся сразу."},
     false,
     true},
    {demo::LOCKED_SCHOOL,
     "school_lion",
     {"Lion Gymnasium", "Гімназія Лева", "Гимназия Льва"},
     {"Lviv", "Львів", "Львов"},
     {"A teacher reads every request.", "Кожну заявку розглядає вчитель.", "Каждую заявку рассматривает учитель."},
     false,
     false},
};

// `number` starts at 1. The third row, seeded in English, gets the address "School Street, 3", and
// {:02} pads the end of its phone number to "03".
JsonObject SchoolValue(const Seeding& seeding, const SchoolRow& row, int number)
{
    return {{"sv", 5},
            {"name", seeding.Say(row.name)},
            {"description", seeding.Say(row.description)},
            {"address", fmt::format("{}, {}", seeding.Say({"School Street", "вул. Шкільна", "ул. Школьная"}), number)},
            {"email", fmt::format("{}@school.example", row.owner)},
            {"site", "https://school.example/"},
            {"contact_info", seeding.Say({"Weekdays, 8:00-17:00", "У будні, 8:00-17:00", "По будням, 8:00-17:00"})},
            {"phone", fmt::format("+380 00 000 00 {:02}", number)},
            {"country", seeding.Say({"Ukraine", "Україна", "Украина"})},
            {"region", seeding.Say(row.city)},
            {"city", seeding.Say(row.city)},
            {"language", seeding.language},
            {"icon_name", "000_default"},
            {"is_active", true},
            {"texture", PngReference(AddPicture(seeding.school, "badge/school.png"))},
            {"primary_curriculum", demo::CURRICULUM},
            {"curriculums", JsonArray{Json(demo::CURRICULUM)}},
            {"currencies", row.hasOwnCurrency ? JsonArray{"DMD", "SCH"} : JsonArray{"DMD"}},
            {"guests_limit", -1},
            {"pupils_limit", -1},
            {"teachers_limit", -1},
            {"admins_limit", 2},
            {"groups_limit", 30},
            {"auto_approve", row.approvesPupils ? JsonArray{Json(PUPIL_LEVEL)} : JsonArray()}};
}

} // namespace

void SeedSchools(const Seeding& seeding)
{
    School& school = seeding.school;
    JsonArray owners;
    for (const SchoolRow& row : SCHOOLS) {
        // Comes before the school is put, because the size of the list is then the row's number: 1
        // for the first row, not 0.
        owners.emplace_back(row.owner);
        school.Put({.uuid = row.uuid,
                    .name = "0018_vellacad_data",
                    .owner = row.owner,
                    .type = payload::SCHOOL,
                    .value = SchoolValue(seeding, row, static_cast<int>(owners.size()))});
    }
    school.Put({.uuid = "f6f2cbd1944445b1be065a16315a715c", .name = "school_owners", .value = Table(owners)});

    // Picked once, so that the record's name and the name inside its value are the same text.
    const std::string name = seeding.Say({"6-A", "6-А", "6-А"});
    school.Put({.uuid = demo::GROUP,
                .name = name,
                .owner = SCHOOLS[0].owner,
                .type = payload::GROUP,
                .value = {{"sv", 0}, {"pupils", JsonArray()}, {"name", name}, {"period", demo::GROUP_PERIOD}}});
}

} // namespace orbisk::school
