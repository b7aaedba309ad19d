#include "school_server/demo/seed.h"

#include "school_server/demo/days_ago.h"
#include "school_server/demo/subjects.h"
#include "school_server/rules/duties.h"
#include "school_server/rules/economy.h"
#include "school_server/rules/feedback.h"
#include "school_server/rules/notices.h"
#include "school_server/rules/rewards.h"
#include "school_server/rules/tasks.h"

namespace orbisk::school {
namespace {

struct Assignment {
    const char* login;
    const char* task;
    int daysAgo;
    int steps;
    std::string_view status = "ACTIVE";
};

constexpr Assignment ASSIGNMENTS[] = {
    {demo::PUPIL, "first_spin", 40, 0, "SUCCESS"},
    {demo::PUPIL, "asia", 21, 0, "SUCCESS"},
    {demo::PUPIL, "spelling", 17, 0, "SUCCESS"},
    {demo::PUPIL, "maze", 12, 0, "SUCCESS"},
    {demo::PUPIL, "egypt", 9, 0, "SUCCESS"},
    {demo::PUPIL, "waltz", 8, 0, "FAILED"},
    {demo::PUPIL, "bridge", 6, 0, "INACTIVE"},
    {demo::PUPIL, "europe", 4, 1},
    {demo::PUPIL, "fractions", 3, 3},
    {demo::PUPIL, "sunflower", 2, 2},
    {demo::PUPIL, "africa", 1, 4},
    {demo::PUPIL, "stars", 0, 0},
    {demo::CLASSMATE, "asia", 10, 0, "SUCCESS"},
    {demo::CLASSMATE, "europe", 4, 0},
};

/// The pupil's experience in the current period apart from her tasks, and where she gained it.
struct Progress {
    int subject;
    const char* game;
    int experience;
};

constexpr Progress PROGRESS[] = {
    {UKRAINIAN, "word_bee", 45},        {ENGLISH, "parrot_talk", 55},       {LITERATURE, "book_tales", 30},
    {HISTORY, "time_castle", 55},       {MUSIC, "rhythm_drum", 15},         {DRAWING, "colour_splash", 60},
    {BIOLOGY, "tiny_garden", 35},       {GEOGRAPHY, demo::APPLICATION, 20}, {ASTRONOMY, demo::SIBLING, 10},
    {ARITHMETIC, "fraction_pizza", 70}, {GEOMETRY, "shape_builder", 40},    {COMPUTING, "robot_route", 50},
    {LOGIC, "puzzle_path", 85},
};

struct Comment {
    const char* login;
    Text text;
};

constexpr Comment COMMENTS[] = {
    {demo::TEACHER, {"Ask your questions here.", "Ставте запитання тут.", "Задавайте вопросы здесь."}},
    {demo::PUPIL, {"How hot is lava?", "Наскільки гаряча лава?", "Насколько горяча лава?"}},
    {demo::TEACHER, {"About a thousand degrees!", "Близько тисячі градусів!", "Около тысячи градусов!"}},
    {demo::CLASSMATE, {"Wow!", "Оце так!", "Ничего себе!"}},
};

/// As if the pupil had reached the goals of all earlier periods.
void PassEarlierPeriods(School& school, const char* login)
{
    for (const Subject& subject : Subjects()) {
        const int periods = std::min(subject.lastPeriod + 1, demo::GROUP_PERIOD) - subject.firstPeriod;
        if (periods > 0) {
            AddExperience(school, login, subject.id, periods * PERIOD_GOAL, demo::TUTOR);
        }
    }
}

void Play(School& school, const Assignment& assignment)
{
    const DaysAgo past(school, assignment.daysAgo);
    const char* login = assignment.login;
    const std::string task = AssignTask(school, login, demo::TaskUuid(assignment.task));
    for (int step = 0; step < assignment.steps; ++step) {
        AdvanceTask(school, login, task);
    }
    if (assignment.status == "SUCCESS") {
        CompleteTask(school, login, task);
        TakeReward(school, login, Read<int>(school.Get(login, named::REWARDS).value, "max_id"));
    } else {
        SetTaskStatus(school, login, task, std::string(assignment.status));
    }
}

void GoShopping(const Seeding& seeding)
{
    School& school = seeding.school;
    const DaysAgo past(school, 7);
    const std::string gift = seeding.Say({"Welcome gift", "Вітальний подарунок", "Приветственный подарок"});
    Transfer(school, demo::PUPIL, 200, "SCH", SERVICE_USER, gift);
    Transfer(school, demo::PUPIL, 120, "DMD", SERVICE_USER, gift);
    Transfer(school, demo::OUTSIDER, 100, "DMD", SERVICE_USER, gift);
    for (const char* goods : {"compass_sch", "hint_sch", "sun_hat_dmd", "headphones_dmd"}) {
        Buy(school, demo::PUPIL, demo::GoodsUuid(goods), 1);
    }
    const std::string book = school.Get("book_atlas", named::CATALOGUE_ENTRY).uuid;
    Entries(school.Change(demo::PUPIL, named::LIBRARY)).push_back({{"sv", 0}, {"book", "book_atlas"}, {"uuid", book}});
}

void Discuss(const Seeding& seeding)
{
    const std::string lesson = demo::LessonUuid("volcanoes_intro");
    for (const auto& [login, text] : COMMENTS) {
        AddComment(seeding.school, login, lesson, seeding.Say(text));
    }
    Vote(seeding.school, demo::PUPIL, lesson, 1);
    Vote(seeding.school, demo::CLASSMATE, lesson, 1);
    Vote(seeding.school, demo::OUTSIDER, lesson, -1);
}

/// The pop-ups are the classmate's, so that the main account opens on an uncovered hub.
void LeaveSurprises(School& school)
{
    SendStartupMessage(
        school, demo::CLASSMATE, {"The Flag Cup is on!", "Кубок прапорів розпочато!", "Кубок флагов начался!"},
        {"Spin the globe, practise your flags and climb the table.",
         "Крути глобус, вивчай прапори й піднімайся в таблиці.", "Крути глобус, учи флаги и поднимайся в таблице."},
        true);
    OfferReward(school, demo::CLASSMATE, demo::RewardUuid("first_spin_money"));
    OfferReward(school, demo::CLASSMATE, demo::RewardUuid("stars_exp"));
}

} // namespace

void SeedHistory(const Seeding& seeding)
{
    School& school = seeding.school;
    PassEarlierPeriods(school, demo::PUPIL);
    PassEarlierPeriods(school, demo::CLASSMATE);
    for (const auto& [subject, game, experience] : PROGRESS) {
        AddExperience(school, demo::PUPIL, subject, experience, game);
    }
    Entries(school.Change(demo::PUPIL, "0005_skill")) = {{{"skill_id", 1}, {"value", 40}},
                                                         {{"skill_id", 3}, {"value", 65}}};
    for (const Assignment& assignment : ASSIGNMENTS) {
        Play(school, assignment);
    }
    GoShopping(seeding);
    Discuss(seeding);
    RequestDuty(
        school, demo::PUPIL, {.school = demo::LOCKED_SCHOOL},
        seeding.Say({"I would like to join the chess club.", "Хочу до шахового гуртка.", "Хочу в шахматный кружок."}));
    LeaveSurprises(school);
}

} // namespace orbisk::school
