/*
 * Seeds tasks with their rewards and sub-tasks, then the curriculum that leads to them. SeedTasks
 * goes through the table for each copy; AddTask writes the task record, fills in its rewards and
 * adds a record for each sub-task. CurriculumBuilder then goes through the subjects and finds the
 * tasks of each period in the same table. The two halves share no list of tasks: they meet because
 * both make a task's uuid from the same numbered key.
 */
#include "school_server/demo/seed.h"

#include "school_server/demo/subjects.h"

namespace orbisk::school {
namespace {

/// Each has the rewards "<key>_exp" (paid at once) and "<key>_money" (waits to be taken), and its sub-tasks are
/// "<key>_1" and so on.
struct TaskRow {
    const char* key;
    const char* game;
    // Together with the period, decides where the curriculum shows the task. A pair outside the
    // subject's range of periods would still be seeded but would land in no unit.
    int subject;
    int period;
    int experience;
    int money;
    Text name;
    Text description;
    // Refers to an array elsewhere, which must live as long as the row does.
    std::span<const Text> subtasks = {};
    // In the rows with sub-tasks this equals their number.
    int capacity = 1;
    const char* item = nullptr; ///< Adds the reward "<key>_item".
};

// The steps are arrays of their own at namespace scope, since the rows keep only spans of them.
constexpr Text EUROPE_STEPS[] = {
    {"Find the countries", "Знайди країни", "Найди страны"},
    {"Name the capitals", "Назви столиці", "Назови столицы"},
    {"Match the flags", "Упізнай прапори", "Узнай флаги"},
};
constexpr Text GARDEN_STEPS[] = {
    {"Plant the seed", "Посади насінину", "Посади семечко"},
    {"Water it for a week", "Поливай тиждень", "Поливай неделю"},
    {"Count the leaves", "Полічи листочки", "Сосчитай листья"},
};
constexpr Text ROBOT_STEPS[] = {
    {"Use a loop", "Використай цикл", "Используй цикл"},
    {"Use a condition", "Використай умову", "Используй условие"},
};

// A row's `game` becomes the owner of the task and of its rewards. An `item` must be a key of the
// shop, such as "sailboat", since the reward finds the item by the uuid made from that key.
constexpr TaskRow TASKS[] = {
    {"europe",
     "orbisk",
     GEOGRAPHY,
     6,
     30,
     25,
     {"Tour of Europe", "Подорож Європою", "Путешествие по Европе"},
     {"Finish all three quizzes on Europe.", "Пройди всі три вікторини про Європу.",
      "Пройди все три викторины о Европе."},
     EUROPE_STEPS,
     3},
    {"africa",
     "orbisk",
     GEOGRAPHY,
     6,
     20,
     15,
     {"Flags of Africa", "Прапори Африки", "Флаги Африки"},
     {"Recognise ten African flags in a row.", "Упізнай десять африканських прапорів поспіль.",
      "Узнай десять африканских флагов подряд."},
     {},
     10},
    {"asia",
     "orbisk",
     GEOGRAPHY,
     6,
     25,
     20,
     {"Capitals of Asia", "Столиці Азії", "Столицы Азии"},
     {"From Ankara to Tokyo without a mistake.", "Від Анкари до Токіо без помилок.", "От Анкары до Токио без ошибок."}},
    {"oceania",
     "orbisk",
     GEOGRAPHY,
     6,
     25,
     30,
     {"Island hopping", "З острова на острів", "С острова на остров"},
     {"Find every country of Oceania.", "Знайди всі країни Океанії.", "Найди все страны Океании."},
     {},
     1,
     "sailboat"},
    {"first_spin",
     "orbisk",
     GEOGRAPHY,
     1,
     20,
     10,
     {"First spin", "Перший оберт", "Первый оборот"},
     {"Find your own country on the globe.", "Знайди на глобусі свою країну.", "Найди на глобусе свою страну."}},
    {"stars",
     "star_counter",
     ASTRONOMY,
     6,
     40,
     20,
     {"The Great Bear", "Велика Ведмедиця", "Большая Медведица"},
     {"Find its seven brightest stars.", "Знайди сім її найяскравіших зір.", "Найди семь её самых ярких звёзд."},
     {},
     7},
    {"fractions",
     "fraction_pizza",
     ARITHMETIC,
     6,
     40,
     20,
     {"Rush hour", "Година пік", "Час пик"},
     {"Serve five orders with unlike denominators.", "Виконай п'ять замовлень із різними знаменниками.",
      "Выполни пять заказов с разными знаменателями."},
     {},
     5},
    {"halves",
     "fraction_pizza",
     ARITHMETIC,
     1,
     20,
     10,
     {"Fair shares", "Порівну", "Поровну"},
     {"Share a pizza between two friends.", "Поділи піцу між двома друзями.", "Раздели пиццу между двумя друзьями."}},
    {"spelling",
     "word_bee",
     UKRAINIAN,
     6,
     35,
     15,
     {"Tricky apostrophe", "Хитрий апостроф", "Хитрый апостроф"},
     {"Spell twenty words correctly.", "Напиши правильно двадцять слів.", "Напиши правильно двадцать слов."}},
    {"alphabet",
     "word_bee",
     READING,
     1,
     20,
     10,
     {"The alphabet", "Абетка", "Азбука"},
     {"Collect all the letters in order.", "Збери всі літери по порядку.", "Собери все буквы по порядку."}},
    {"egypt",
     "time_castle",
     HISTORY,
     6,
     45,
     25,
     {"Ancient Egypt", "Давній Єгипет", "Древний Египет"},
     {"Help to build a pyramid.", "Допоможи збудувати піраміду.", "Помоги построить пирамиду."}},
    {"sunflower",
     "tiny_garden",
     BIOLOGY,
     6,
     50,
     20,
     {"Grow a sunflower", "Вирости соняшник", "Вырасти подсолнух"},
     {"Follow a plant from seed to flower.", "Простеж шлях рослини від насінини до квітки.",
      "Проследи путь растения от семени до цветка."},
     GARDEN_STEPS,
     3},
    {"maze",
     "robot_route",
     COMPUTING,
     6,
     40,
     20,
     {"Out of the maze", "Вихід із лабіринту", "Выход из лабиринта"},
     {"Get out with ten commands or fewer.", "Вийди щонайбільше за десять команд.",
      "Выйди не более чем за десять команд."},
     ROBOT_STEPS,
     2},
    {"greetings",
     "parrot_talk",
     ENGLISH,
     6,
     30,
     15,
     {"Small talk", "Світська бесіда", "Светская беседа"},
     {"Keep a chat going for two minutes.", "Підтримуй розмову дві хвилини.", "Поддерживай разговор две минуты."}},
    {"bridge",
     "shape_builder",
     GEOMETRY,
     6,
     35,
     20,
     {"A bridge of triangles", "Міст із трикутників", "Мост из треугольников"},
     {"Build a bridge that carries a lorry.", "Збудуй міст, що витримає вантажівку.",
      "Построй мост, который выдержит грузовик."}},
    {"waltz",
     "rhythm_drum",
     MUSIC,
     6,
     30,
     10,
     {"One, two, three", "Раз, два, три", "Раз, два, три"},
     {"Play a waltz without missing a beat.", "Зіграй вальс, не збившись із ритму.",
      "Сыграй вальс, не сбившись с ритма."}},
    {"water",
     "bubble_lab",
     CHEMISTRY,
     7,
     40,
     20,
     {"What is water made of?", "З чого складається вода?", "Из чего состоит вода?"},
     {"Split water into two gases.", "Розклади воду на два гази.", "Разложи воду на два газа."}},
};

// Moves all that names another row to the same copy; amounts, period, description and sub-tasks
// stay. For copy 1 the maze becomes "maze_0002" of game "robot_route_0002" in subject 117.
TaskRow Copy(const Seeding& seeding, const TaskRow& task, int copy)
{
    TaskRow result = task;
    result.key = seeding.Numbered(task.key, copy);
    result.game = seeding.Game(task.game, copy);
    result.subject = SubjectCopy(task.subject, copy);
    result.name = seeding.Numbered(task.name, copy);
    // Stays null where there is no item, since Numbered would format a later copy's key as text.
    // In copy 1 "sailboat" becomes "sailboat_0002", the key that the shop gives its own copy 1.
    result.item = task.item ? seeding.Numbered(task.item, copy) : nullptr;
    return result;
}

using Gives = std::initializer_list<std::pair<const char*, std::string>>;

// Writes one reward record and returns its uuid as JSON, ready for the task's list. The values in
// `gives` are texts, numbers included. Only the kind "exp" is paid without being taken, so a new
// kind would wait to be taken.
Json AddReward(School& school, const TaskRow& task, std::string_view kind, const char* icon, Gives gives)
{
    JsonArray userdata;
    for (const auto& [key, value] : gives) {
        userdata.push_back({{"key", key}, {"value", value}});
    }
    // `task` is already the copy, so this gives "europe_exp" for the first and "europe_0002_exp"
    // for the second.
    const std::string name = fmt::format("{}_{}", task.key, kind);
    school.Put({.uuid = demo::RewardUuid(name),
                .name = name,
                .owner = task.game,
                .type = payload::REWARD,
                .value = {{"sv", 2},
                          {"action", ""},
                          {"icon_name", icon},
                          {"name", Localized(task.name)},
                          {"local", false},
                          {"take_manually", kind != "exp"},
                          {"userdata", userdata}}});
    return TextValue(demo::RewardUuid(name));
}

JsonArray AddRewards(School& school, const TaskRow& task)
{
    JsonArray rewards;
    // The experience goes to the copy's own subject, while the icon comes from the row behind it:
    // for subject 117 SubjectById finds 17, whose icon is "code".
    rewards.push_back(AddReward(school, task, "exp", SubjectById(task.subject).icon,
                                {{"exp_id", std::to_string(task.subject)}, {"exp", std::to_string(task.experience)}}));
    rewards.push_back(AddReward(school, task, "money", "coins", {{"money", std::to_string(task.money)}}));
    if (task.item) {
        rewards.push_back(AddReward(school, task, "item", "gift", {{"item", demo::ItemUuid(task.item)}}));
    }
    return rewards;
}

// Writes a task that has no rewards or sub-tasks yet and returns the stored record for the caller
// to complete. Key and texts are separate parameters so that a sub-task can bring its own while it
// takes owner and icon from its parent.
Container& AddTemplate(School& school, const TaskRow& task, const std::string& key, const Text& name,
                       const Text& description)
{
    return school.Put({.uuid = demo::TaskUuid(key),
                       .name = key,
                       .owner = task.game,
                       .type = payload::TASK,
                       .value = {{"sv", 0},
                                 {"rewards", JsonArray()},
                                 {"subtasks", JsonArray()},
                                 {"name", Localized(name)},
                                 {"description", Localized(description)},
                                 {"icon_name", SubjectById(task.subject).icon},
                                 {"hidden", false},
                                 {"check", ""},
                                 {"constructor", ""},
                                 {"capacity", 1},
                                 {"constraints", JsonArray{"ONCE_PER_USER"}}}});
}

void AddTask(School& school, const TaskRow& task)
{
    // The reference is used again after rewards and sub-tasks have been put, so this relies on the
    // school keeping a record in place while others are added.
    Json& value = AddTemplate(school, task, task.key, task.name, task.description).value;
    // These members were set by AddTemplate and are replaced here; at() would throw for a name
    // that is missing there.
    value.at("capacity") = task.capacity;
    value.at("rewards") = AddRewards(school, task);
    // Sub-tasks count from 1: "europe_1" to "europe_3", or "europe_0002_1" and so on in copy 1.
    // The step's text serves as both name and description.
    for (int number = 1; const Text& step : task.subtasks) {
        Container& subtask = AddTemplate(school, task, fmt::format("{}_{}", task.key, number++), step, step);
        // The constraints are now "ONCE_PER_USER" and "SUBTASK". Rewards stay empty and the
        // capacity stays 1, so only the parent pays.
        subtask.value.at("constraints").as_array().emplace_back("SUBTASK");
        // The parent lists its sub-tasks by uuid, in the order of the steps.
        value.at("subtasks").as_array().emplace_back(subtask.uuid);
    }
}

/// Builds the curriculum's subject nodes, numbering all nodes as it goes.
class CurriculumBuilder {
public:
    // Keeps a reference, so the seeding must outlive the builder.
    explicit CurriculumBuilder(const Seeding& seeding) : m_seeding(seeding) {}

    // Meant to be called once for each builder, as a second call would go on counting from the
    // last uid.
    JsonArray SubjectNodes()
    {
        JsonArray nodes;
        for (int copy = 0; copy < m_seeding.scale; ++copy) {
            for (const Subject& subject : Subjects()) {
                // Roots get no node; they only group subjects.
                if (subject.root != 0) {
                    // The members are built before Node runs, so inner nodes get lower uids than
                    // the node that holds them. Ukrainian comes first: its periods 1 to 5 get 1 to
                    // 5, the unit of period 6 gets 6, period 6 itself 7, periods 7 to 11 get 8 to
                    // 12, and the subject 13.
                    nodes.push_back(Node({{"subject_id", SubjectCopy(subject.id, copy)},
                                          {"periods", Periods(subject, copy)},
                                          {"tech_description", ""}}));
                }
            }
        }
        return nodes;
    }

    // Zero until SubjectNodes has run, and then the highest uid given.
    int LastUid() const { return m_lastUid; }

private:
    JsonArray Periods(const Subject& subject, int copy)
    {
        JsonArray periods;
        // Both ends belong to the range: Reading, from 1 to 4, gets four nodes.
        for (int period = subject.firstPeriod; period <= subject.lastPeriod; ++period) {
            periods.push_back(Node({{"period", period},
                                    {"units", Units(subject, period, copy)},
                                    {"goal_experience", PERIOD_GOAL},
                                    {"tech_description", ""}}));
        }
        return periods;
    }

    /// One unit with all the period's tasks, if it has any.
    JsonArray Units(const Subject& subject, int period, int copy)
    {
        JsonArray uuids;
        for (const TaskRow& task : TASKS) {
            // Compares with the row's own id, not the copy's, because TASKS holds the uncopied
            // rows. For Geography in period 6 this finds four tasks, in period 1 just
            // "first_spin".
            if (task.subject == subject.id && task.period == period) {
                // Must number the key just as Copy does, or the unit would point to a task that
                // was not written.
                uuids.emplace_back(demo::TaskUuid(m_seeding.Numbered(task.key, copy)));
            }
        }
        // Leaves before Node is called, so an empty period uses up no uid for a unit.
        if (uuids.empty()) {
            return {};
        }
        const JsonObject description = Localized({"Practice", "Практика", "Практика"});
        return JsonArray(1, Node({{"task_uids", uuids},
                                  {"name", Localized(m_seeding.Numbered(subject.name, copy))},
                                  {"description", description}}));
    }

    JsonObject Node(JsonObject members)
    {
        members["sv"] = 0;
        members["mt"] = JsonObject{{"0", 0}};
        // Counts up before use, so the first node gets 1; 0 is the uid of the curriculum itself.
        members["uid"] = ++m_lastUid;
        return members;
    }

    const Seeding& m_seeding;
    int m_lastUid = 0;
};

} // namespace

void SeedTasks(const Seeding& seeding)
{
    for (int copy = 0; copy < seeding.scale; ++copy) {
        for (const TaskRow& task : TASKS) {
            AddTask(seeding.school, Copy(seeding, task, copy));
        }
    }
    CurriculumBuilder builder(seeding);
    // Stands in a statement of its own because the order in which a call's arguments are evaluated
    // is not fixed: inside the call below, LastUid could be read while it is still 0.
    JsonArray nodes = builder.SubjectNodes();
    PutCurriculum(seeding.school, std::move(nodes), builder.LastUid());
}

} // namespace orbisk::school
