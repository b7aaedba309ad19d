#include "school_server/demo/seed.h"

#include "school_server/demo/days_ago.h"
#include "school_server/demo/pictures.h"
#include "school_server/demo/subjects.h"

namespace orbisk::school {
namespace {

struct Topic {
    const char* key;
    int subject;
    Text title;
    Text description;
};

constexpr Topic TOPICS[] = {
    {"volcanoes",
     GEOGRAPHY,
     {"Volcanoes", "Вулкани", "Вулканы"},
     {"Why mountains breathe fire.", "Чому гори дихають вогнем.", "Почему горы дышат огнём."}},
    {"fractions",
     ARITHMETIC,
     {"Fractions", "Дроби", "Дроби"},
     {"Parts of a whole, and how to add them.", "Частини цілого та як їх додавати.",
      "Части целого и как их складывать."}},
    {"planets",
     ASTRONOMY,
     {"The planets", "Планети", "Планеты"},
     {"Eight neighbours of one star.", "Вісім сусідок однієї зорі.", "Восемь соседок одной звезды."}},
    {"pyramids",
     HISTORY,
     {"The pyramids", "Піраміди", "Пирамиды"},
     {"Life on the banks of the Nile.", "Життя на берегах Нілу.", "Жизнь на берегах Нила."}},
    {"cells",
     BIOLOGY,
     {"The cell", "Клітина", "Клетка"},
     {"What a microscope shows.", "Що видно в мікроскоп.", "Что видно в микроскоп."}},
    {"verbs",
     ENGLISH,
     {"Irregular verbs", "Неправильні дієслова", "Неправильные глаголы"},
     {"Run, ran, run, and its friends.", "Run, ran, run та їхні друзі.", "Run, ran, run и их друзья."}},
    {"oceans",
     GEOGRAPHY,
     {"The oceans", "Океани", "Океаны"},
     {"Currents, tides and the deep.", "Течії, припливи й глибини.", "Течения, приливы и глубины."}},
    {"angles",
     GEOMETRY,
     {"Angles", "Кути", "Углы"},
     {"Acute, right and obtuse.", "Гострі, прямі й тупі.", "Острые, прямые и тупые."}},
    {"proverbs",
     UKRAINIAN,
     {"Proverbs", "Прислів'я", "Пословицы"},
     {"Much wisdom in few words.", "Багато мудрості в кількох словах.", "Много мудрости в нескольких словах."}},
    {"myths",
     LITERATURE,
     {"Myths", "Міфи", "Мифы"},
     {"Heroes, gods and dragons.", "Герої, боги й дракони.", "Герои, боги и драконы."}},
    {"loops",
     COMPUTING,
     {"Loops", "Цикли", "Циклы"},
     {"Let the computer do it again.", "Хай повторює комп'ютер.", "Пусть повторяет компьютер."}},
    {"orchestra",
     MUSIC,
     {"The orchestra", "Оркестр", "Оркестр"},
     {"Who sits where, and how they sound.", "Хто де сидить і як звучить.", "Кто где сидит и как звучит."}},
};

/// Every topic comes in each of these forms, as "<topic>_<form>".
struct Form {
    const char* key;
    payload::Type type;
    Text label;
    int reward;
    int price;
};

constexpr Form FORMS[] = {
    {"intro", payload::LESSON, {"first steps", "перші кроки", "первые шаги"}, 10, 0},
    {"deeper", payload::LESSON, {"a closer look", "докладніше", "подробнее"}, 20, 5},
    {"review", payload::LESSON_2, {"review", "повторення", "повторение"}, 15, 0},
    {"expert", payload::LESSON_2, {"for experts", "для знавців", "для знатоков"}, 30, 10},
    {"quiz", payload::LESSON_TEMPLATE, {"quiz", "вікторина", "викторина"}, 10, 0},
    {"cards", payload::LESSON_TEMPLATE_2, {"cards", "картки", "карточки"}, 5, 0},
};

constexpr int TICKETS_TO_PUPIL = 24;
constexpr int TICKET_STATUSES[] = {200, 200, 300, 200, 300, 500, 100, 400, 600};
constexpr Text TICKET_NOTES[] = {
    {"Please work through this by Friday.", "Опрацюй це до п'ятниці, будь ласка.",
     "Проработай это до пятницы, пожалуйста."},
    {"A little practice before the test.", "Трохи практики перед контрольною.", "Немного практики перед контрольной."},
    {"I think you will like this one!", "Гадаю, тобі сподобається!", "Думаю, тебе понравится!"},
    {"Tell the class what you found out.", "Розкажи класові, що дізнаєшся.", "Расскажи классу, что узнаешь."},
    {"Let's go over this once more.", "Повторімо це ще раз.", "Давай повторим это ещё раз."},
};

Topic Copy(const Seeding& seeding, const Topic& topic, int copy)
{
    return {seeding.Numbered(topic.key, copy), SubjectCopy(topic.subject, copy), seeding.Numbered(topic.title, copy),
            topic.description};
}

JsonArray RelatedSchools()
{
    return {demo::SCHOOL, demo::OPEN_SCHOOL};
}

/// `picture` is the key of the topic whose preview a copy shows.
void AddLesson(const Seeding& seeding, const Topic& topic, const Form& form, const char* picture)
{
    const std::string name = fmt::format("{}_{}", topic.key, form.key);
    const int subject = SubjectById(topic.subject).id;
    const std::string language = subject == ENGLISH ? "en" : subject == UKRAINIAN ? "uk" : seeding.language;
    const JsonObject base{{"lang", language},
                          {"title", fmt::format("{}: {}", topic.title.In(language), form.label.In(language))},
                          {"author", demo::TEACHER},
                          {"subject", topic.subject},
                          {"description", topic.description.In(language)},
                          {"preview", fmt::format("{}.webp", picture)}};
    const JsonObject publishing{{"privacy", 1},
                                {"reward", form.reward},
                                {"related_schools", RelatedSchools()},
                                {"price_table", JsonObject{{demo::SCHOOL, form.price}}}};
    seeding.school.Put({.uuid = demo::LessonUuid(name),
                        .name = name,
                        .owner = demo::TEACHER,
                        .perm = PUBLIC,
                        .type = form.type,
                        .value = {{"sv", 4}, {"base_data", base}, {"publishing_data", publishing}}});
}

std::string FirstLessonOf(const Topic& topic)
{
    return demo::LessonUuid(fmt::format("{}_{}", topic.key, FORMS[0].key));
}

/// Every fourth ticket is about a game, not a lesson.
void AddTicket(const Seeding& seeding, const char* author, const char* target, int number, int copy)
{
    const DaysAgo past(seeding.school, number + seeding.DaysBack(copy));
    const Topic topic = Copy(seeding, TOPICS[number % std::ssize(TOPICS)], copy);
    const bool isLesson = number % 4 != 3;
    const JsonObject condition{{"sv", 0}, {"field", "progress"}, {"type", 1}, {"value", 79}, {"comparison_type", 1}};
    const JsonObject value{
        {"sv", 0},
        {"event_key", isLesson ? "0032_general_lesson_quiz_passed" : "0002_orbisk_saveData_sent"},
        {"conditions", JsonArray(isLesson ? 1 : 0, condition)},
        {"type", isLesson ? +payload::LESSON : +payload::CATALOGUE_ENTRY},
        {"target_user", target},
        {"status", TICKET_STATUSES[(number + copy) % std::ssize(TICKET_STATUSES)]},
        {"experience_reward",
         {{"sv", 0}, {"study_subject_id", isLesson ? topic.subject : +GEOGRAPHY}, {"value", 10 + number % 3 * 5}}},
        {"note", seeding.Say(TICKET_NOTES[number % std::ssize(TICKET_NOTES)])},
        {"application", isLesson ? demo::TUTOR : demo::APPLICATION},
        {"uuid", isLesson ? FirstLessonOf(topic) : seeding.school.Get(demo::APPLICATION, named::CATALOGUE_ENTRY).uuid},
        {"publishing_data", JsonObject{{"related_schools", RelatedSchools()}}}};
    seeding.school.Put({.name = "ticket", .owner = author, .type = payload::TICKET, .value = value});
}

void AddRelation(School& school, const Topic& topic, int gained)
{
    const JsonObject reward{
        {"sv", 0}, {"uuid", FirstLessonOf(topic)}, {"subject_id", topic.subject}, {"value", gained}};
    school.Put({.name = "relation",
                .owner = demo::PUPIL,
                .type = payload::CONTENT_RELATION,
                .value = {{"sv", 0},
                          {"unlocked", true},
                          {"type", +payload::LESSON},
                          {"uuid", FirstLessonOf(topic)},
                          {"view_status", gained > 0 ? 100 : 0},
                          {"experience_rewards", JsonArray(gained > 0 ? 1 : 0, reward)}}});
}

} // namespace

void SeedTutoring(const Seeding& seeding)
{
    for (const Topic& topic : TOPICS) {
        AddPicture(seeding.school, fmt::format("preview/{}.webp", topic.key));
    }
    for (int days = 55; const Form& form : FORMS) {
        const DaysAgo past(seeding.school, days--);
        for (int copy = 0; copy < seeding.scale; ++copy) {
            const DaysAgo earlier(seeding.school, seeding.DaysBack(copy));
            for (const Topic& topic : TOPICS) {
                AddLesson(seeding, Copy(seeding, topic, copy), form, topic.key);
            }
        }
    }
    for (int copy = 0; copy < seeding.scale; ++copy) {
        for (int number = 0; number < TICKETS_TO_PUPIL; ++number) {
            AddTicket(seeding, demo::TEACHER, demo::PUPIL, number, copy);
        }
        for (int number = 0; number < 3; ++number) {
            AddTicket(seeding, demo::PUPIL, demo::CLASSMATE, number, copy);
        }
    }
    for (int copy = 0; copy < seeding.scale; ++copy) {
        for (int index = 0; const int gained : {10, 6, 0, 10}) {
            AddRelation(seeding.school, Copy(seeding, TOPICS[index++], copy), gained);
        }
    }
}

} // namespace orbisk::school
