/*
 * Keeps users' money, experience and items, and sells goods and tournament entries for them. Each
 * of these lives as a list of entries in a container of the user. A purchase runs through its
 * checks first, then takes the money and only then hands over what was bought, so a refusal leaves
 * the user's belongings as they were. Refusals are exceptions that carry an HTTP-like status.
 */
#include "school_server/rules/economy.h"

namespace orbisk::school {
namespace {

Json ExperienceEntry(int subject, int amount, const std::string& game)
{
    return {{"sv", 0}, {"study_subject_id", subject}, {"value", amount}, {"game", game}};
}

// Returns a reference into the stored accounts without reporting a change. Whoever writes through
// it must call Change() as well, as Transfer() does.
Json& AccountIn(School& school, const std::string& login, const std::string& currency)
{
    for (Json& account : Entries(school.Get(login, named::ACCOUNTS).value)) {
        if (Read<std::string>(Member(account, "amount"), "currency") == currency) {
            return account;
        }
    }
    throw Refusal(404, "No account in " + currency);
}

/// None for a root, and for a subject that the school does not know.
std::optional<int> RootOf(const School& school, int subject)
{
    for (const Container& each : school.Containers()) {
        if (each.type == payload::SUBJECT && each.owner == SERVICE_USER && Read<int>(each.value, "id") == subject) {
            // Only the first associated subject counts as the root: [2, 9] gives 2.
            const auto parents = ReadOr(each.value, "associated_ids", std::vector<int>());
            return parents.empty() ? std::nullopt : std::optional(parents.front());
        }
    }
    return std::nullopt;
}

/// RootOf for every subject at once.
std::unordered_map<int, std::optional<int>> Roots(const School& school)
{
    // If an id occurs twice, the first container wins, just as in RootOf().
    std::unordered_map<int, std::optional<int>> roots;
    for (const Container& each : school.Containers()) {
        if (each.type == payload::SUBJECT && each.owner == SERVICE_USER) {
            const auto parents = ReadOr(each.value, "associated_ids", std::vector<int>());
            roots.try_emplace(Read<int>(each.value, "id"),
                              parents.empty() ? std::nullopt : std::optional(parents.front()));
        }
    }
    return roots;
}

// Entries are told apart by subject and game together, so the same subject has separate entries
// for separate games.
void RaiseExperience(JsonArray& entries, int subject, int amount, const std::string& game)
{
    for (Json& entry : entries) {
        if (Read<int>(entry, "study_subject_id") == subject && Read<std::string>(entry, "game") == game) {
            Increase(entry, "value", amount);
            return;
        }
    }
    entries.push_back(ExperienceEntry(subject, amount, game));
}

bool HasItem(School& school, const std::string& login, const std::string& item)
{
    return FindEntry(Entries(school.Get(login, named::ITEMS).value), "uuid", TextValue(item)) != nullptr;
}

void CheckExperience(School& school, const std::string& login, const Json& userdata)
{
    // The conditions are stored as JSON text inside the JSON value, hence the second parse.
    // Without them the list is empty and the check passes.
    const Json groups = ParseJson(ReadOr<std::string>(userdata, "item_exp_conditions_data", "[]"));
    for (const Json& group : AsArray(groups)) {
        for (const Json& condition : AsArray(Member(group, "content"))) {
            // Every condition in every group must hold. Experience from all games counts: 30 in
            // one and 25 in another satisfy an "xp" of 50.
            if (Experience(school, login, Read<int>(condition, "subject")) < Read<int>(condition, "xp")) {
                throw Refusal(403, "Not enough experience.");
            }
        }
    }
}

// Must run before anything is handed over, since it may refuse. Something free leaves no receipt,
// but the user still needs an account in its currency, because the balance is looked up anyway.
void Charge(School& school, const std::string& login, const Container& offer, int count)
{
    const Json& price = Member(offer.value, "price");
    const auto currency = Read<std::string>(price, "currency");
    // Computed in 64 bits: a price of 2,000,000 times 2,000 is 4,000,000,000, too much for an int.
    // Once the total is known not to exceed the balance, the cast to int below is exact.
    const std::int64_t total = std::int64_t{Read<int>(price, "value")} * count;
    if (total < 0 || total > Balance(school, login, currency)) {
        throw Refusal(402, "Not enough money.");
    }
    if (total > 0) {
        Transfer(school, login, -static_cast<int>(total), currency, offer.owner, offer.name);
    }
}

} // namespace

int Balance(School& school, const std::string& login, const std::string& currency)
{
    return Read<int>(Member(AccountIn(school, login, currency), "amount"), "value");
}

// Changes only the user's side; the counterpart just appears in the receipt. The balance is not
// checked here, so a caller that takes money must do that first, as Charge() does.
void Transfer(School& school, const std::string& login, int amount, const std::string& currency,
              const std::string& counterpart, const std::string& note)
{
    Json& account = AccountIn(school, login, currency);
    const int balance = Increase(account.at("amount"), "value", amount);
    school.Change(login, named::ACCOUNTS);

    const bool isOut = amount < 0;
    JsonObject receipt{{"sv", 0},      {"transaction_uuid", NewUuid()}, {"date", Timestamp(school.Stamp())},
                       {"note", note}, {"ballance", balance},           {"is_out", isOut}};
    for (const std::string side : {"sender", "receiver"}) {
        // The user is the sender when money goes out and the receiver otherwise. For an amount of
        // -30, "sender" gets the user's login and "receiver" the counterpart's, both with an
        // amount of 30.
        const bool isUser = (side == "sender") == isOut;
        receipt[side + "_login"] = isUser ? login : counterpart;
        receipt[side + "_account"] = isUser ? Read<std::string>(account, "uuid") : UuidOf("account/" + counterpart);
        receipt[side + "_amount"] = Amount(std::abs(amount), currency);
    }
    school.Put({.name = "receipt",
                .owner = login,
                .perm = PRIVATE_SERVER_SIDE_ONLY,
                .type = payload::RECEIPT,
                .value = receipt});
}

// Adds up the entries of all games. For a root this includes what its subjects have passed on to
// it.
int Experience(School& school, const std::string& login, int subject)
{
    int sum = 0;
    for (const Json& entry : Entries(school.Get(login, named::EXPERIENCE).value)) {
        sum += Read<int>(entry, "study_subject_id") == subject ? Read<int>(entry, "value") : 0;
    }
    return sum;
}

void AddExperience(School& school, const std::string& login, int subject, int amount, const std::string& game)
{
    JsonArray& entries = Entries(school.Change(login, named::EXPERIENCE));
    RaiseExperience(entries, subject, amount, game);
    // Goes up one step only. If subject 7 has root 2, a gain of 10 adds 10 to both, but nothing to
    // a root of 2.
    if (const auto root = RootOf(school, subject)) {
        RaiseExperience(entries, *root, amount, game);
    }
}

void AddExperiences(School& school, const std::string& login, std::span<const Gain> gains)
{
    JsonArray& entries = Entries(school.Change(login, named::EXPERIENCE));
    // Each subject has one entry per game.
    std::map<std::pair<int, std::string>, std::size_t> entryOf;
    // On duplicates the first entry is kept, the same one that RaiseExperience() would find.
    for (std::size_t index = 0; index < entries.size(); ++index) {
        entryOf.try_emplace({Read<int>(entries[index], "study_subject_id"), Read<std::string>(entries[index], "game")},
                            index);
    }
    // The map holds positions, not pointers, because adding to the array may move its entries. The
    // size is taken before the new entry is added, so it is that entry's position, and later gains
    // in the same call find it.
    const auto raise = [&](int subject, int amount, const std::string& game) {
        const auto [place, isNew] = entryOf.try_emplace({subject, game}, entries.size());
        if (isNew) {
            entries.push_back(ExperienceEntry(subject, amount, game));
        } else {
            Increase(entries[place->second], "value", amount);
        }
    };
    const auto roots = Roots(school);
    for (const auto& [subject, amount, game] : gains) {
        raise(subject, amount, game);
        // Nothing is passed on for an unknown subject, which is not in the map, or for a root,
        // which is there with no value.
        if (const auto root = roots.find(subject); root != roots.end() && root->second) {
            raise(*root->second, amount, game);
        }
    }
}

void AddItem(School& school, const std::string& login, const std::string& item)
{
    if (!HasItem(school, login, item)) {
        Entries(school.Change(login, named::ITEMS)).push_back({{"sv", 0}, {"uuid", item}, {"viewed", false}});
    }
}

void Buy(School& school, const std::string& login, const std::string& goodsUuid, int count)
{
    const Container& goods = school.Get(goodsUuid, payload::GOODS);
    const Json& userdata = Member(goods.value, "userdata");
    const auto item = ReadOptional<std::string>(userdata, "item_uuid");
    const bool countable = Read<bool>(goods.value, "countable");
    // Covers three cases: buying from oneself, a count below 1, and several pieces of something
    // that is sold singly.
    if (goods.owner == login || count < 1 || (count > 1 && !countable)) {
        throw Refusal(403, "These goods cannot be bought in that way.");
    }
    // Comes before the charge, so nobody pays again for a single item they own. Countable goods
    // may be bought repeatedly.
    if (item && !countable && HasItem(school, login, *item)) {
        throw Refusal(409, "Already owned.");
    }
    CheckExperience(school, login, userdata);
    Charge(school, login, goods, count);
    if (item) {
        AddItem(school, login, *item);
    }
}

void JoinTournament(School& school, const std::string& login, const std::string& tournamentUuid, int score)
{
    Container& tournament = school.Get(tournamentUuid, payload::TOURNAMENT);
    const std::string name = "score_" + tournamentUuid;
    // The score container doubles as the mark of having joined, and its name holds the
    // tournament's uuid, so one user can enter each tournament once.
    if (school.Find(login, name)) {
        throw Refusal(409, "Already joined.");
    }
    const JsonObject value{{"sv", 0},
                           {"score", score},
                           {"application", Member(tournament.value, "application")},
                           {"tournament_uuid", tournamentUuid}};
    // If the fee is refused, neither the score nor the participant count has been touched.
    Charge(school, login, tournament, 1);
    school.Put({.name = name, .owner = login, .type = payload::TOURNAMENT_SCORE, .value = value});
    Increase(school.Change(tournament), "participants_count", 1);
}

} // namespace orbisk::school
