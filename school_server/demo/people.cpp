/*
 * Registers the demo's accounts, the same few at any scale and all with one password. SeedPeople
 * turns each row into a Person in the seeding's language and registers it, then completes what
 * registration leaves open: the e-mail address and the teacher's second school.
 */
#include "school_server/demo/seed.h"

#include "school_server/demo/pictures.h"
#include "school_server/rules/duties.h"
#include "school_server/rules/profiles.h"

namespace orbisk::school {
namespace {

struct PersonRow {
    const char* login;
    Text firstName;
    Text secondName;
    bool isMale;
    const char* school;
    // Empty for someone without a group.
    const char* group = "";
    int dutyLevel = PUPIL_LEVEL;
};

constexpr PersonRow PEOPLE[] = {
    {demo::PUPIL, {"Olena", "Олена", "Елена"}, {"Koval", "Коваль", "Коваль"}, false, demo::SCHOOL, demo::GROUP},
    {demo::CLASSMATE, {"Sofia", "Софія", "София"}, {"Melnyk", "Мельник", "Мельник"}, false, demo::SCHOOL, demo::GROUP},
    {demo::NEW_PUPIL, {"Taras", "Тарас", "Тарас"}, {"Bondar", "Бондар", "Бондарь"}, true, demo::SCHOOL},
    {demo::TEACHER,
     {"Iryna", "Ірина", "Ирина"},
     {"Savchuk", "Савчук", "Савчук"},
     false,
     demo::SCHOOL,
     demo::GROUP,
     TEACHER_LEVEL},
    {demo::OUTSIDER, {"Max", "Максим", "Максим"}, {"Moroz", "Мороз", "Мороз"}, true, demo::OPEN_SCHOOL},
};

} // namespace

void SeedPeople(const Seeding& seeding)
{
    School& school = seeding.school;
    for (const PersonRow& row : PEOPLE) {
        Person person{.login = row.login,
                      .firstName = seeding.Say(row.firstName),
                      .secondName = seeding.Say(row.secondName),
                      .isMale = row.isMale,
                      .language = seeding.language,
                      .school = row.school,
                      .group = row.group,
                      .dutyLevel = row.dutyLevel};
        // The new pupil is the one account without a picture. For the others it is stored first,
        // because the Person given to Register already refers to the file.
        if (person.login != demo::NEW_PUPIL) {
            person.avatarFile = AddPicture(school, "badge/" + person.login + ".png");
        }
        Register(school, person, demo::PASSWORD);
        // Has to follow Register, as it changes credentials that must exist by then.
        school.Change(person.login, named::PRIVATE_CREDENTIALS).at("email") = person.login + "@school.example";
    }
    // A row holds one school, so the teacher's second duty is granted separately, once her account
    // exists.
    GrantDuty(school, demo::TEACHER, {.school = demo::LOCKED_SCHOOL, .level = TEACHER_LEVEL});
}

} // namespace orbisk::school
