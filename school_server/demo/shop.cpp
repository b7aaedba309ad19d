/*
 * Fills the shop with goods for money and with avatar clothes earned by experience. For each copy
 * of the school, SeedShop takes the rows of both tables, has Copy give them the copy's key, name
 * and price, and passes them to Offer, which writes one item and two goods, one for each currency.
 * Avatar rows are first turned into Goods with price 0, and their demands travel in the userdata.
 */
#include "school_server/demo/seed.h"

#include "platform/text/unicode.h"
#include "school_server/demo/pictures.h"
#include "school_server/demo/subjects.h"

namespace orbisk::school {
namespace {

// The strings are borrowed: from the table for the first copy, from Seeding::kept for later ones.
// A Goods must therefore not outlive the Seeding that numbered it.
struct Goods {
    const char* key;
    // Fills both the category and the type of the item, and the type in the userdata of its goods.
    const char* type;
    int price; ///< The same in both currencies.
    Text name;
    Text description;
    // Handed on to the goods as it is; rows that leave it out are not countable.
    bool countable = false;
};

// Each key also names a picture, "badge/<key>.png", and gives the item its uuid. A key must be
// unique among both tables, or two rows would share one uuid.
constexpr Goods GOODS[] = {
    {"compass",
     "gear",
     40,
     {"Compass", "Компас", "Компас"},
     {"Always knows where north is.", "Завжди знає, де північ.", "Всегда знает, где север."}},
    {"balloon",
     "transport",
     60,
     {"Balloon", "Повітряна кулька", "Воздушный шарик"},
     {"Drift over the continents.", "Лети над материками.", "Лети над материками."}},
    {"sailboat",
     "transport",
     120,
     {"Sailboat", "Вітрильник", "Парусник"},
     {"Cross every ocean.", "Перетни всі океани.", "Пересеки все океаны."}},
    {"rocket",
     "transport",
     900,
     {"Rocket", "Ракета", "Ракета"},
     {"See the whole globe at once.", "Побач усю планету одразу.", "Увидь всю планету сразу."}},
    {"rainbow",
     "decoration",
     80,
     {"Rainbow", "Веселка", "Радуга"},
     {"Good weather everywhere.", "Гарна погода всюди.", "Хорошая погода повсюду."}},
    {"trophy",
     "decoration",
     200,
     {"Trophy", "Кубок", "Кубок"},
     {"For a true explorer.", "Для справжнього мандрівника.", "Для настоящего путешественника."}},
    {"hint",
     "help",
     10,
     {"Hint", "Підказка", "Подсказка"},
     {"Buy as many as you like.", "Купуй скільки завгодно.", "Покупай сколько угодно."},
     true},
    {"crystals",
     "DMD_pack",
     50,
     {"Crystals", "Кристали", "Кристаллы"},
     {"A handful of crystals.", "Жменя кристалів.", "Горсть кристаллов."},
     true},
};

/// Earned with experience instead of money.
struct AvatarGoods {
    // SeedShop unpacks these members by position, so a change of their order must be made there
    // too.
    const char* key;
    int subject;
    // The amount for the first copy; later copies pass it through Spread, as prices do.
    int experience;
    Text name;
};

constexpr AvatarGoods AVATAR_GOODS[] = {
    {"sun_hat", GEOGRAPHY, 50, {"Sun hat", "Капелюшок", "Шляпка"}},
    {"backpack", GEOGRAPHY, 300, {"Backpack", "Наплічник", "Рюкзак"}},
    {"boots", GEOGRAPHY, 800, {"Hiking boots", "Похідні черевики", "Походные ботинки"}},
    {"top_hat", ENGLISH, 400, {"Top hat", "Циліндр", "Цилиндр"}},
    {"scarf", LITERATURE, 100, {"Poet's scarf", "Шарф поета", "Шарф поэта"}},
    {"crown", HISTORY, 500, {"Crown", "Корона", "Корона"}},
    {"headphones", MUSIC, 200, {"Headphones", "Навушники", "Наушники"}},
    {"lab_coat", BIOLOGY, 150, {"Lab coat", "Халат науковця", "Халат учёного"}},
    {"goggles", CHEMISTRY, 100, {"Goggles", "Захисні окуляри", "Защитные очки"}},
    {"skates", ARITHMETIC, 450, {"Roller skates", "Ролики", "Ролики"}},
};

constexpr Text AVATAR_DESCRIPTION = {"For your hero on My Island.", "Для твого героя у грі «Мій острів».",
                                     "Для твоего героя в игре «Мой остров»."};

/// Copies cost up to twice as much as the row.
int Spread(int amount, int copy)
{
    constexpr int STEPS = 5;
    // Multiplies before it divides, since copy % STEPS / (STEPS - 1) alone would be 0 for four
    // copies of five. A price of 40 becomes 40, 50, 60, 70 and 80 for copies 0 to 4, and 40 again
    // for copy 5. Fractions are dropped: 10 becomes 12 for copy 1.
    return amount + amount * (copy % STEPS) / (STEPS - 1);
}

Goods Copy(const Seeding& seeding, const Goods& goods, int copy)
{
    // Type, description and countable stay those of the row.
    Goods result = goods;
    result.key = seeding.Numbered(goods.key, copy);
    result.name = seeding.Numbered(goods.name, copy);
    result.price = Spread(goods.price, copy);
    return result;
}

void AddItem(School& school, const Goods& goods)
{
    school.Put({.uuid = demo::ItemUuid(goods.key),
                .name = goods.key,
                .type = payload::ITEM,
                .value = {{"sv", 1},
                          {"name", Localized(goods.name)},
                          {"description", Localized(goods.description)},
                          {"object_name", goods.key},
                          {"price", goods.price},
                          {"unlock_level", 0},
                          {"category", goods.type},
                          {"set", "default"},
                          {"type", goods.type},
                          {"visible", true},
                          {"conditions", JsonArray()}}});
}

/// Adds the item, and the goods "<key>_dmd" and "<key>_sch" that grant it, with the picture of `pictureKey`.
void Offer(School& school, const char* owner, const Goods& goods, const char* pictureKey, JsonObject userdata = {})
{
    AddItem(school, goods);
    // Set after the caller's members are in, so these two win if the caller passed the same keys.
    // `userdata` is a parameter by value, which leaves the caller's object as it was.
    userdata["type"] = goods.type;
    userdata["item_uuid"] = demo::ItemUuid(goods.key);
    // Copies share the drawn picture but not the file's uuid. For "compass_0002" the path is still
    // "badge/compass.png", while the uuid is made from "badge/compass_0002.png". For the first
    // copy both strings are equal.
    const std::string picture =
        AddPicture(school, fmt::format("badge/{}.png", pictureKey), UuidOf(fmt::format("badge/{}.png", goods.key)));
    // Gives "compass_dmd" and "compass_sch", both with the same number as price and the same item
    // to grant.
    for (const char* currency : {"DMD", "SCH"}) {
        const std::string name = fmt::format("{}_{}", goods.key, ToLower(currency));
        school.Put({.uuid = demo::GoodsUuid(name),
                    .name = name,
                    .owner = owner,
                    .perm = PUBLIC,
                    .type = payload::GOODS,
                    .value = {{"sv", 0},
                              {"price", Amount(goods.price, currency)},
                              {"descr", Description(goods.name, goods.description, picture)},
                              {"is_discount", false},
                              {"userdata", userdata},
                              {"countable", goods.countable}}});
    }
}

} // namespace

void SeedShop(const Seeding& seeding)
{
    for (int copy = 0; copy < seeding.scale; ++copy) {
        for (const Goods& goods : GOODS) {
            // The last argument is the row's own key, not the numbered one, because pictures are
            // drawn for rows only.
            Offer(seeding.school, demo::APPLICATION, Copy(seeding, goods, copy), goods.key);
        }
        // The demand is stored as a text of JSON, in which doubled braces stand for single ones.
        // The scarf in copy 1 asks for subject 104 and 125 experience:
        // [{"content":[{"subject":104,"xp":125,"sv":0}]}].
        for (const auto& [key, subject, experience, name] : AVATAR_GOODS) {
            // Clients search this text for `subject":<id>,`.
            const auto conditions = fmt::format(R"([{{"content":[{{"subject":{},"xp":{},"sv":0}}]}}])",
                                                SubjectCopy(subject, copy), Spread(experience, copy));
            // The price 0 stays 0 in each copy, as Spread adds a share of the amount.
            Offer(seeding.school, demo::ISLAND, Copy(seeding, {key, "clothes", 0, name, AVATAR_DESCRIPTION}, copy), key,
                  {{"item_exp_conditions_data", conditions}});
        }
    }
}

} // namespace orbisk::school
