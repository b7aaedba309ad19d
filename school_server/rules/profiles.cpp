/*
 * Opens accounts and changes what a user keeps in them. Register checks the name, lets
 * ChangePassword check and store the password, and only then creates the user's containers, so a
 * refusal by these checks leaves no containers behind. The later changes check their input first
 * and then replace whole values instead of merging them.
 */
#include "school_server/rules/profiles.h"

#include "platform/text/pattern.h"
#include "platform/text/unicode.h"
#include "school_server/rules/duties.h"

namespace orbisk::school {
namespace {

constexpr std::size_t MIN_PASSWORD_LENGTH = 6;

// Birth date and region are the same for everyone at first; the one language is both the primary
// one and the whole list.
JsonObject Credentials(const Person& person)
{
    return {{"sv", 1},
            {"first_name", person.firstName},
            {"second_name", person.secondName},
            {"is_male", person.isMale},
            {"birthdate", "1970-01-01T03:00:00"},
            {"region", "UA"},
            {"primary_language", person.language},
            {"languages", JsonArray{TextValue(person.language)}}};
}

JsonObject EmptyAccounts()
{
    JsonArray accounts;
    for (const char* currency : {"DMD", "SCH", "UAH"}) {
        accounts.push_back({{"sv", 0}, {"amount", Amount(0, currency)}, {"name", "main"}, {"uuid", NewUuid()}});
    }
    return Table(std::move(accounts));
}

void CreateContainers(School& school, const Person& person)
{
    const auto add = [&](const char* perm, const char* name, Json value, int type = payload::JSON) {
        school.Put({.name = name, .owner = person.login, .perm = perm, .type = type, .value = std::move(value)});
    };
    add(PUBLIC_SERVER_SIDE_ONLY, "0001_island_config", {{"sv", 0}, {"items", JsonArray()}});
    add(PUBLIC_SERVER_SIDE_ONLY, "character_config", {{"sv", 4}, {"items", JsonArray()}}, payload::CHARACTER);
    add(PUBLIC_SERVER_SIDE_ONLY, named::AVATAR, TextValue(person.avatarFile), payload::TEXT);
    add(PUBLIC_SERVER_SIDE_ONLY, named::LEVEL, 1, payload::INTEGER);
    add(PUBLIC_SERVER_SIDE_ONLY, named::EXPERIENCE, Table({}, 1));
    add(PUBLIC_SERVER_SIDE_ONLY, "0005_skill", Table());
    add(PUBLIC_SERVER_SIDE_ONLY, named::CREDENTIALS, Credentials(person));
    add(PUBLIC_SERVER_SIDE_ONLY, named::VOTES, {{"sv", 0}, {"content", JsonObject()}});
    // Null for now, while RewardCurrency reads the currencies from it, so it must be filled before
    // a reward pays money.
    add(PUBLIC_SERVER_SIDE_ONLY, named::INDEX, nullptr, payload::INDEX);
    add(PUBLIC_SERVER_SIDE_ONLY, named::DONE_TASKS, Table());
    add(PRIVATE_SERVER_SIDE_ONLY, named::ITEMS, Table());
    add(PRIVATE_SERVER_SIDE_ONLY, named::TASKS, Table());
    // `max_id` starts one below the first id: OfferReward raises it by 1, from -1 to 0.
    add(PRIVATE_SERVER_SIDE_ONLY, named::REWARDS, {{"sv", 1}, {"content", JsonArray()}, {"max_id", -1}});
    add(PRIVATE_SERVER_SIDE_ONLY, named::ACCOUNTS, EmptyAccounts());
    add(PRIVATE_SERVER_SIDE_ONLY, named::PRIVATE_CREDENTIALS, {{"sv", 0}, {"email", ""}});
    add(PRIVATE_SERVER_SIDE_ONLY, named::LIBRARY, Table());

    GrantDuty(school, person.login, {.school = person.school, .group = person.group, .level = person.dutyLevel});
    // Clients wait for this one, so it comes last.
    add(PUBLIC_SERVER_SIDE_ONLY, "000b_registration_complete", JsonObject{{"sv", 0}});
}

} // namespace

void Register(School& school, const Person& person, const std::string& password)
{
    // Two to 30 characters: "a" is too short, "a1" passes, and "A1" fails for its capital.
    if (!Pattern("[a-z][a-z0-9_]{1,29}").MatchesWhole(person.login)) {
        throw Refusal(400, "Enter a valid username.");
    }
    if (school.accounts.Exists(person.login)) {
        throw Refusal(400, "A user with that username already exists.");
    }
    ChangePassword(school, person.login, password);
    CreateContainers(school, person);
}

// Register calls this for a login that has no account yet, so it must not require one.
void ChangePassword(School& school, const std::string& login, const std::string& password)
{
    // Counted in UTF-16 units, not bytes: six Cyrillic letters are enough, and five are not,
    // although they take 10 bytes in UTF-8.
    if (Utf16Length(password) < MIN_PASSWORD_LENGTH) {
        throw Refusal(400, "This password is too short.");
    }
    school.accounts.SetPassword(login, password);
}

void ChangeCredentials(School& school, const std::string& login, const Json& credentials)
{
    const Json& open = Member(credentials, "public");
    const Json& secret = Member(credentials, "private");
    // All three are checked before either part is stored, so a refusal leaves both as they were.
    for (const Json* text : {&Member(open, "first_name"), &Member(open, "second_name"), &Member(secret, "email")}) {
        if (!text->is_string()) {
            throw Refusal(400, "Names and the e-mail address must be texts.");
        }
    }
    // Whole values are replaced: a member that `credentials` leaves out is gone afterwards.
    school.Change(login, named::CREDENTIALS) = open;
    school.Change(login, named::PRIVATE_CREDENTIALS) = secret;
    // Comes after both writes, so that the index is built from the new values.
    RebuildIndex(school, login);
}

void StoreGameSave(School& school, const std::string& login, const std::string& name, const Json& save)
{
    // Anything else would replace the pupil's progress with what no game can read.
    if (!save.is_object()) {
        throw Refusal(400, "A game's save is a JSON object.");
    }
    if (Container* earlier = school.Find(login, name)) {
        school.Change(*earlier) = save;
    } else {
        school.Put({.name = name, .owner = login, .value = save});
    }
}

} // namespace orbisk::school
