/*
 * Fills the school's catalogue from fixed tables of games and schoolbooks. Add turns one row and a
 * copy number into icons, subject targets, platform data and a container that belongs to the
 * entry's technical name. SeedOwnCatalogueEntry writes the application's own entry alone, with
 * order 0; SeedCatalogue writes the other rows once for each unit of the seeding's scale, with
 * orders from 1 up. Everything goes into the School that the Seeding refers to.
 */
#include "school_server/demo/seed.h"

#include "platform/device/application_identity.h"
#include "school_server/demo/pictures.h"
#include "school_server/demo/subjects.h"

namespace orbisk::school {
namespace {

// One row of the catalogue as it is before copying. Add derives a copy's technical name, title,
// subjects and icon uuids from it, while the type, description and pictures stay the same in all
// copies.
struct Entry {
    // More than a label: the owner of the container, the package id, the address and the icons'
    // uuids all derive from it. Other tables refer to entries by this name too, such as the games
    // in the pupil's progress.
    const char* techName;
    const char* type;
    // There is room for two. A shorter list is filled up with zeros, so {HISTORY} is stored as
    // {HISTORY, 0} and {} as {0, 0}.
    std::array<int, 2> subjects; ///< 0 for none.
    Text name;
    Text description;
    /// Experience without a ceiling: the entry earns it for every subject and names no target of its own.
    bool unlimited = false;
};

// Stands apart from ENTRIES because it is seeded by a function of its own. It gets one copy
// whatever the scale.
constexpr Entry OWN_ENTRY = {demo::APPLICATION,
                             "game",
                             {GEOGRAPHY},
                             {"Orbisk", "Орбіск", "Орбиск"},
                             {"Spin the globe and learn the countries, capitals and flags of the world.",
                              "Крути глобус і вивчай країни, столиці та прапори світу.",
                              "Крути глобус и изучай страны, столицы и флаги мира."}};

// The position of a row decides its place in the catalogue: the first gets order 1, the second
// order 2. A row put in the middle moves all later ones, in each copy.
constexpr Entry ENTRIES[] = {
    {demo::SIBLING,
     "game",
     {ASTRONOMY, ARITHMETIC},
     {"Star Counter", "Зорелік", "Звездочёт"},
     {"Point your telescope at the night sky and count the stars.", "Наведи телескоп на нічне небо й полічи зорі.",
      "Наведи телескоп на ночное небо и сосчитай звёзды."}},
    {"fraction_pizza",
     "game",
     {ARITHMETIC},
     {"Fraction Pizza", "Піца з дробами", "Пицца с дробями"},
     {"Hungry guests order halves, thirds and eighths. Slice it right!",
      "Голодні гості замовляють половини, третини й восьмі. Ріж точно!",
      "Голодные гости заказывают половины, трети и восьмые. Режь точно!"}},
    {"word_bee",
     "game",
     {UKRAINIAN, READING},
     {"Word Bee", "Бджілка-словарка", "Пчёлка-словарик"},
     {"Fly from letter to letter and fill the hive with words.", "Літай від літери до літери й наповнюй вулик словами.",
      "Летай от буквы к букве и наполняй улей словами."}},
    {"time_castle",
     "game",
     {HISTORY},
     {"Time Castle", "Замок часу", "Замок времени"},
     {"Every door opens on another century. Find your way home.",
      "За кожними дверима інше століття. Знайди дорогу додому.", "За каждой дверью другой век. Найди дорогу домой."}},
    {"tiny_garden",
     "game",
     {BIOLOGY, WORLD_AROUND_US},
     {"Tiny Garden", "Маленький сад", "Маленький сад"},
     {"Plant a seed and find out what it needs to bloom.",
      "Посади насінину й дізнайся, що їй потрібно, щоб розквітнути.",
      "Посади семечко и узнай, что ему нужно, чтобы расцвести."}},
    {"robot_route",
     "game",
     {COMPUTING, LOGIC},
     {"Robot Route", "Маршрут робота", "Маршрут робота"},
     {"Write your first programs and steer a robot through the maze.",
      "Пиши свої перші програми й веди робота лабіринтом.", "Пиши свои первые программы и веди робота по лабиринту."}},
    {"parrot_talk",
     "game",
     {ENGLISH},
     {"Parrot Talk", "Балакучий папуга", "Болтливый попугай"},
     {"Teach a chatty parrot everyday English.", "Навчи балакучого папугу розмовної англійської.",
      "Научи болтливого попугая разговорному английскому."}},
    {"shape_builder",
     "game",
     {GEOMETRY},
     {"Shape Builder", "Будівничий фігур", "Строитель фигур"},
     {"Build bridges and towers out of angles and triangles.", "Будуй мости й вежі з кутів і трикутників.",
      "Строй мосты и башни из углов и треугольников."}},
    {"rhythm_drum",
     "game",
     {MUSIC},
     {"Rhythm Drum", "Ритм-барабан", "Ритм-барабан"},
     {"Read the notes, keep the beat and lead the band.", "Читай ноти, тримай ритм і керуй гуртом.",
      "Читай ноты, держи ритм и веди за собой группу."}},
    {"colour_splash",
     "game",
     {DRAWING},
     {"Colour Splash", "Барвисті бризки", "Цветные брызги"},
     {"Mix three paints into every colour of the rainbow.", "Змішай три фарби й отримай усі кольори веселки.",
      "Смешай три краски и получи все цвета радуги."}},
    {"bubble_lab",
     "game",
     {CHEMISTRY},
     {"Bubble Lab", "Лабораторія бульбашок", "Лаборатория пузырьков"},
     {"Experiments that fizz, glow and never burn the table.", "Досліди, що шиплять, світяться й не пропалюють стіл.",
      "Опыты, которые шипят, светятся и не прожигают стол."}},
    {"puzzle_path",
     "game",
     {LOGIC},
     {"Puzzle Path", "Стежка загадок", "Тропа загадок"},
     {"A hundred riddles, each a little trickier than the last.", "Сто загадок, і кожна трохи хитріша за попередню.",
      "Сто загадок, и каждая чуть хитрее предыдущей."}},
    {demo::ISLAND,
     "game",
     {},
     {"My Island", "Мій острів", "Мой остров"},
     {"Dress your hero and build an island with what you have earned.",
      "Вдягай героя й розбудовуй острів за зароблене.", "Одевай героя и обустраивай остров на заработанное."}},
    {demo::TUTOR,
     "game",
     {},
     {"Zentor", "Зентор", "Зентор"},
     {"Lessons and exercises from your teachers.", "Уроки та вправи від твоїх учителів.",
      "Уроки и упражнения от твоих учителей."},
     true},
    {"book_atlas",
     "schoolbook",
     {GEOGRAPHY},
     {"My First Atlas", "Мій перший атлас", "Мой первый атлас"},
     {"Continents and oceans, with a quiz after every chapter.",
      "Материки й океани, з вікториною після кожного розділу.", "Материки и океаны, с викториной после каждой главы."}},
    {"book_numbers",
     "schoolbook",
     {ARITHMETIC, ALGEBRA},
     {"The Book of Numbers", "Книга чисел", "Книга чисел"},
     {"From counting sheep to solving equations.", "Від лічби овечок до розв'язування рівнянь.",
      "От счёта овечек до решения уравнений."}},
    {"book_tales",
     "schoolbook",
     {LITERATURE, READING},
     {"Forest Tales", "Лісові казки", "Лесные сказки"},
     {"Folk tales to read, hear and retell.", "Народні казки: читай, слухай і переказуй.",
      "Народные сказки: читай, слушай и пересказывай."}},
    {"book_nature",
     "schoolbook",
     {BIOLOGY},
     {"Living Nature", "Жива природа", "Живая природа"},
     {"Meet the plants and animals next door.", "Познайомся з рослинами й тваринами, що живуть поруч.",
      "Познакомься с растениями и животными, которые живут рядом."}},
};

// Expects the technical name with its copy number already applied, so that each copy gets a
// package id and an address of its own. For "word_bee" the package id is "org.orbisk.word_bee".
JsonObject Platforms(const std::string& techName)
{
    // The three platforms share one description, and all entries start with the same version, that
    // of OwnVersion().
    const JsonObject platform{{"show_in_banner_network", true},
                              {"bundle_id", demo::PackageId(techName)},
                              {"version", OwnVersion()},
                              {"url", "https://school.example/apps/" + techName},
                              {"screenshots", JsonArray()}};
    return {{"android", platform}, {"windows", platform}, {"linux", platform}};
}

// Writes one entry. The order is its place in the whole catalogue, and the copy says which
// repetition of the table it belongs to.
void Add(const Seeding& seeding, const Entry& entry, int order, int copy = 0)
{
    // From here on techName is the copy's identity and entry.techName the row's. Mixing them up
    // would give copies the same owner, or ask for pictures under names that the table does not
    // have.
    const std::string techName = seeding.Numbered(entry.techName, copy);
    JsonObject icons;
    // The container refers to each icon by size, under the keys "xhd", "hd" and "sd". The path
    // names the picture to use and the uuid the file to store it as, so the "hd" icon of a copy of
    // "word_bee" still shows "icon/word_bee_hd.png".
    for (const char* size : {"xhd", "hd", "sd"}) {
        // A copy has files of its own, with the entry's picture.
        icons[size] = AddPicture(seeding.school, fmt::format("icon/{}_{}.png", entry.techName, size),
                                 UuidOf(fmt::format("icon/{}_{}.png", techName, size)));
    }
    // Stays empty for an entry without subjects, such as the island, but is written all the same.
    JsonArray experience;
    for (const int subject : entry.subjects) {
        // Leaves out the zeros that fill up a short list, or they would become targets for a
        // subject that does not exist.
        if (subject != 0) {
            // A copied entry points to the copied subject, so the targets of one copy stay within
            // that copy. Each target is the goal of a full period.
            experience.push_back({{"subject_id", SubjectCopy(subject, copy)}, {"experience", PERIOD_GOAL}});
        }
    }
    // Owner and name together find the entry again: the seeding of the pupil's library looks a
    // book up by its technical name and CATALOGUE_ENTRY. The title carries the copy's number, the
    // description does not.
    seeding.school.Put({.name = named::CATALOGUE_ENTRY,
                        .owner = techName,
                        .type = payload::CATALOGUE_ENTRY,
                        .value = {{"sv", 8},
                                  {"order", order},
                                  {"tech_name", techName},
                                  {"type", entry.type},
                                  {"name", Localized(seeding.Numbered(entry.name, copy))},
                                  {"description", Localized(entry.description)},
                                  {"icons", icons},
                                  {"subjects_experience", experience},
                                  {"platforms", Platforms(techName)},
                                  {"tags", JsonArray()},
                                  {"infinity_experience", entry.unlimited}}});
}

} // namespace

// Order 0 puts the application before all of ENTRIES, whose orders begin at 1.
void SeedOwnCatalogueEntry(const Seeding& seeding)
{
    Add(seeding, OWN_ENTRY, 0);
}

// Writes the table as often as the scale says; a scale of 1 gives each row once.
void SeedCatalogue(const Seeding& seeding)
{
    // Backwards, so that a client that forgets to ask for the order does not get it by luck.
    const int count = std::ssize(ENTRIES);
    // Orders run on through the copies without a gap. With 18 rows and a scale of 2 they go from
    // 36 down to 1.
    for (int order = count * seeding.scale; order > 0; --order) {
        // Orders start at 1 but rows and copies at 0, hence the subtraction. With 18 rows, order
        // 18 is the last row of copy 0 (17 % 18 = 17, 17 / 18 = 0) and order 19 the first row of
        // copy 1 (18 % 18 = 0, 18 / 18 = 1).
        Add(seeding, ENTRIES[(order - 1) % count], order, (order - 1) / count);
    }
}

} // namespace orbisk::school
