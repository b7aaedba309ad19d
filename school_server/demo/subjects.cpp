/*
 * Holds the tables of subjects and skills, looks subjects up and writes both as records. Other
 * steps reach the subjects through Subjects and SubjectById, while SeedSubjects writes them with
 * the ids that SubjectCopy gives each copy. Roots and skills are written once, whatever the scale.
 */
#include "school_server/demo/subjects.h"

#include "school_server/demo/seed.h"

namespace orbisk::school {
namespace {

// Roots leave out the last three values, so their root is 0 and their range of periods, 0 to -1,
// is empty. The curriculum's nodes follow the order of this table. Positive ids must stay below
// SUBJECT_IDS_PER_COPY, or they would run into those of the next copy.
constexpr Subject SUBJECTS[] = {
    {ALL_SUBJECTS, "000_default", {"All subjects", "Усі предмети", "Все предметы"}},
    {LANGUAGES, "translate", {"Languages", "Мови", "Языки"}},
    {SOCIETY, "bank", {"Society", "Суспільство", "Общество"}},
    {ARTS, "palette", {"Arts", "Мистецтво", "Искусство"}},
    {NATURE, "leaf", {"Nature", "Природа", "Природа"}},
    {EARTH_AND_SPACE, "planet", {"Earth and space", "Земля і космос", "Земля и космос"}},
    {MATHEMATICS, "math-operations", {"Mathematics", "Математика", "Математика"}},
    {TECHNOLOGY, "cpu", {"Technology", "Технології", "Технологии"}},

    {UKRAINIAN, "pen-nib", {"Ukrainian", "Українська мова", "Украинский язык"}, LANGUAGES, 1, 11},
    {ENGLISH, "chats", {"English", "Англійська мова", "Английский язык"}, LANGUAGES, 1, 11},
    {READING, "book-open", {"Reading", "Читання", "Чтение"}, LANGUAGES, 1, 4},
    {LITERATURE, "books", {"Literature", "Література", "Литература"}, LANGUAGES, 5, 11},
    {HISTORY, "castle-turret", {"History", "Історія", "История"}, SOCIETY, 5, 11},
    {CIVICS, "scales", {"Civics", "Правознавство", "Правоведение"}, SOCIETY, 9, 11},
    {MUSIC, "music-notes", {"Music", "Музика", "Музыка"}, ARTS, 1, 7},
    {DRAWING, "paint-brush", {"Drawing", "Малювання", "Рисование"}, ARTS, 1, 7},
    {WORLD_AROUND_US, "tree", {"The world around us", "Я досліджую світ", "Окружающий мир"}, NATURE, 1, 4},
    {BIOLOGY, "plant", {"Biology", "Біологія", "Биология"}, NATURE, 6, 11},
    {CHEMISTRY, "flask", {"Chemistry", "Хімія", "Химия"}, NATURE, 7, 11},
    {GEOGRAPHY, "globe-hemisphere-east", {"Geography", "Географія", "География"}, EARTH_AND_SPACE, 1, 11},
    {ASTRONOMY, "moon-stars", {"Astronomy", "Астрономія", "Астрономия"}, EARTH_AND_SPACE, 5, 11},
    {ARITHMETIC, "calculator", {"Arithmetic", "Арифметика", "Арифметика"}, MATHEMATICS, 1, 6},
    {GEOMETRY, "shapes", {"Geometry", "Геометрія", "Геометрия"}, MATHEMATICS, 5, 11},
    {ALGEBRA, "function", {"Algebra", "Алгебра", "Алгебра"}, MATHEMATICS, 7, 11},
    {COMPUTING, "code", {"Computing", "Інформатика", "Информатика"}, TECHNOLOGY, 2, 11},
    {LOGIC, "puzzle-piece", {"Logic", "Логіка", "Логика"}, TECHNOLOGY, 1, 8},
};

// A skill's id is its position counted from 1, so a new row in the middle would renumber those
// after it.
constexpr Text SKILLS[] = {
    {"Memory", "Пам'ять", "Память"},
    {"Attention", "Уважність", "Внимательность"},
    {"Reasoning", "Мислення", "Мышление"},
};

} // namespace

std::span<const Subject> Subjects()
{
    return SUBJECTS;
}

const Subject& SubjectById(int id)
{
    // Id 204 is reduced to 4, Literature, while 0 and negative ids are sought as they are. The id
    // must belong to a row or its copy, because the result is dereferenced at once.
    return *std::ranges::find(SUBJECTS, id > 0 ? id % SUBJECT_IDS_PER_COPY : id, &Subject::id);
}

void SeedSubjects(const Seeding& seeding)
{
    for (int copy = 0; copy < seeding.scale; ++copy) {
        for (const Subject& subject : SUBJECTS) {
            // SubjectCopy leaves the ids of roots unchanged, so another pass would put
            // "subject_-10" and the like again.
            if (copy > 0 && subject.root == 0) {
                continue;
            }
            const int id = SubjectCopy(subject.id, copy);
            // The root's id is not shifted, so copies join the same root as their row: Music in
            // copy 1 is "Music 2" with id 107 and still belongs to -12.
            const JsonObject value{{"sv", 2},
                                   {"id", id},
                                   {"name", Localized(seeding.Numbered(subject.name, copy))},
                                   {"icon_name", subject.icon},
                                   {"associated_ids", subject.root ? JsonArray{Json(subject.root)} : JsonArray()},
                                   {"userdata", JsonObject()}};
            seeding.school.Put({.name = fmt::format("subject_{}", id), .type = payload::SUBJECT, .value = value});
        }
    }
    for (int id = 1; const Text& name : SKILLS) {
        const JsonObject value{{"sv", 0}, {"id", id}, {"name", Localized(name)}, {"icon_name", "000_default"}};
        // The id moves on only here, after `value` has taken it: "skill_1" holds id 1.
        seeding.school.Put({.name = fmt::format("skill_{}", id++), .type = payload::SKILL, .value = value});
    }
}

} // namespace orbisk::school
