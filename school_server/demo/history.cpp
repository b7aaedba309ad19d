/*
 * Gives the demo's accounts a past, mostly by calling the same rules that serve live requests, so
 * that balances, rewards and progress come about in the ordinary way. SeedHistory goes from
 * experience through tasks, shopping and discussion to what is left waiting for an answer. Tasks
 * and purchases run under a DaysAgo, which sets the shared school's clock back for as long as it
 * lives. The accounts, tasks, goods, lessons and catalogue entries named here must be seeded
 * before.
 */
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

// One task given to one account, and how far it got. Play carries it out.
struct Assignment {
    const char* login;
    const char* task;
    // Counted from the time of seeding; Play adds DaysBack(copy) for the copies.
    int daysAgo;
    // Steps taken before the final status is set. Completed tasks need none here, because
    // CompleteTask finishes them.
    int steps;
    std::string_view status = "ACTIVE";
};

// The task names are keys of the task table. TaskUuid hashes whatever it is given, so a misspelt
// key yields the uuid of no task instead of an error at this point.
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
    // The technical name of a catalogue entry, which may be a schoolbook.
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

// The order is that of the conversation, since Discuss adds the comments one after the other.
constexpr Comment COMMENTS[] = {
    {demo::TEACHER, {"Ask your questions here.", "Ставте запитання тут.", "Задавайте вопросы здесь."}},
    {demo::PUPIL, {"How hot is lava?", "Наскільки гаряча лава?", "Насколько горяча лава?"}},
    {demo::TEACHER, {"About a thousand degrees!", "Близько тисячі градусів!", "Около тысячи градусов!"}},
    {demo::CLASSMATE, {"Wow!", "Оце так!", "Ничего себе!"}},
};

/// As if the pupil had reached the goals of all earlier periods.
void PassEarlierPeriods(const Seeding& seeding, const char* login)
{
    std::vector<Gain> gains;
    for (int copy = 0; copy < seeding.scale; ++copy) {
        for (const Subject& subject : Subjects()) {
            // The last period counts, hence the + 1, and the group's current period does not. With
            // the group in period 6, a subject from 3 to 9 gives min(10, 6) - 3 = 3 periods, and
            // one from 1 to 4 gives min(5, 6) - 1 = 4. A subject that starts in period 6 or later
            // gives zero or less and is skipped.
            const int periods = std::min(subject.lastPeriod + 1, demo::GROUP_PERIOD) - subject.firstPeriod;
            if (periods > 0) {
                // Credited to the tutor, whose catalogue entry is the one marked as having no
                // ceiling.
                gains.push_back({SubjectCopy(subject.id, copy), periods * PERIOD_GOAL, demo::TUTOR});
            }
        }
    }
    AddExperiences(seeding.school, login, gains);
}

void Play(const Seeding& seeding, const Assignment& assignment, int copy)
{
    School& school = seeding.school;
    // Needs its name: a temporary would put the clock forward again before the first rule runs. As
    // it is, the clock returns at the end of the function, also when a rule throws.
    const DaysAgo past(school, assignment.daysAgo + seeding.DaysBack(copy));
    const char* login = assignment.login;
    // The calls below work on the value that AssignTask returns, not on the uuid made from the
    // key.
    const std::string task = AssignTask(school, login, demo::TaskUuid(seeding.Numbered(assignment.task, copy)));
    for (int step = 0; step < assignment.steps; ++step) {
        AdvanceTask(school, login, task);
    }
    if (assignment.status == "SUCCESS") {
        CompleteTask(school, login, task);
        // The highest id is read after CompleteTask, so that it takes in the reward which the
        // completion added.
        TakeReward(school, login, Read<int>(school.Get(login, named::REWARDS).value, "max_id"));
    } else {
        // Also reached by "ACTIVE", which is set again after the steps.
        SetTaskStatus(school, login, task, std::string(assignment.status));
    }
}

/// Goods, and the currency paid.
constexpr std::pair<const char*, const char*> PURCHASES[] = {
    {"compass", "sch"}, {"hint", "sch"}, {"sun_hat", "dmd"}, {"headphones", "dmd"}};

void GoShopping(const Seeding& seeding)
{
    School& school = seeding.school;
    const DaysAgo past(school, 7);
    const std::string gift = seeding.Say({"Welcome gift", "Вітальний подарунок", "Приветственный подарок"});
    // The gifts come before the purchases, which they pay for. They grow with the scale because
    // every copy's goods are bought; the outsider buys nothing here, so a fixed sum will do.
    Transfer(school, demo::PUPIL, 200 * seeding.scale, "SCH", SERVICE_USER, gift);
    Transfer(school, demo::PUPIL, 120 * seeding.scale, "DMD", SERVICE_USER, gift);
    Transfer(school, demo::OUTSIDER, 100, "DMD", SERVICE_USER, gift);
    for (int copy = 0; copy < seeding.scale; ++copy) {
        for (const auto& [goods, currency] : PURCHASES) {
            // The key of the goods ends in the currency, as in "compass_sch", so the key also
            // settles which price is paid.
            Buy(school, demo::PUPIL, demo::GoodsUuid(fmt::format("{}_{}", seeding.Numbered(goods, copy), currency)), 1);
        }
    }
    for (int copy = 0; copy < seeding.scale; ++copy) {
        const char* name = seeding.Numbered("book_atlas", copy);
        // The library refers to a book by the uuid of its catalogue entry, so the catalogue has to
        // be there first.
        const std::string book = school.Get(name, named::CATALOGUE_ENTRY).uuid;
        Entries(school.Change(demo::PUPIL, named::LIBRARY)).push_back({{"sv", 0}, {"book", name}, {"uuid", book}});
    }
}

/// A larger school's discussion of the first lesson is as many times longer; its copies get the votes.
void Discuss(const Seeding& seeding)
{
    const std::string first = demo::LessonUuid("volcanoes_intro");
    // All rounds go to the same lesson: with a scale of 3 it gets 3 * 4 = 12 comments.
    for (int copy = 0; copy < seeding.scale; ++copy) {
        for (const auto& [login, text] : COMMENTS) {
            AddComment(seeding.school, login, first, seeding.Say(text));
        }
    }
    for (int copy = 0; copy < seeding.scale; ++copy) {
        const std::string lesson = demo::LessonUuid(fmt::format("{}_intro", seeding.Numbered("volcanoes", copy)));
        // Two votes for and one against, so each lesson ends at a sum of 1.
        Vote(seeding.school, demo::PUPIL, lesson, 1);
        Vote(seeding.school, demo::CLASSMATE, lesson, 1);
        Vote(seeding.school, demo::OUTSIDER, lesson, -1);
    }
}

/// The pop-ups are the classmate's, so that the main account opens on an uncovered hub.
void LeaveSurprises(School& school)
{
    SendStartupMessage(
        school, demo::CLASSMATE, {"The Flag Cup is on!", "Кубок прапорів розпочато!", "Кубок флагов начался!"},
        {"Spin the globe, practise your flags and climb the table.",
         "Крути глобус, вивчай прапори й піднімайся в таблиці.", "Крути глобус, учи флаги и поднимайся в таблице."},
        true);
    // Offered but not taken, unlike the rewards in Play, so both still wait when the classmate
    // signs in.
    OfferReward(school, demo::CLASSMATE, demo::RewardUuid("first_spin_money"));
    OfferReward(school, demo::CLASSMATE, demo::RewardUuid("stars_exp"));
}

} // namespace

void SeedHistory(const Seeding& seeding)
{
    School& school = seeding.school;
    // Fills the earlier periods first; the gains below then count as progress in the current one.
    PassEarlierPeriods(seeding, demo::PUPIL);
    PassEarlierPeriods(seeding, demo::CLASSMATE);
    std::vector<Gain> gains;
    for (int copy = 0; copy < seeding.scale; ++copy) {
        for (const auto& [subject, game, experience] : PROGRESS) {
            gains.push_back({SubjectCopy(subject, copy), experience, seeding.Game(game, copy)});
        }
    }
    AddExperiences(school, demo::PUPIL, gains);
    // Written straight into the container. The assignment replaces the whole list instead of
    // adding to it.
    Entries(school.Change(demo::PUPIL, "0005_skill")) = {{{"skill_id", 1}, {"value", 40}},
                                                         {{"skill_id", 3}, {"value", 65}}};
    for (int copy = 0; copy < seeding.scale; ++copy) {
        for (const Assignment& assignment : ASSIGNMENTS) {
            Play(seeding, assignment, copy);
        }
    }
    GoShopping(seeding);
    Discuss(seeding);
    // Nothing here grants the request, so it stays open for the teacher, who has a duty at that
    // school.
    RequestDuty(
        school, demo::PUPIL, {.school = demo::LOCKED_SCHOOL},
        seeding.Say({"I would like to join the chess club.", "Хочу до шахового гуртка.", "Хочу в шахматный кружок."}));
    LeaveSurprises(school);
}

} // namespace orbisk::school
