/*
 * Checks the data a school server starts with when it isn't given the minimal seed. Uuids
 * mentioned in containers have to lead somewhere, the searches have to find enough, and a scaled
 * school has to hold distinct copies of the demo's entries. Answers are taken over requests, with
 * EveryPage following the pages where a whole list is needed, and are then compared with the
 * server's own containers or with a second server. The tests leave the data as it is, and each
 * builds its own servers.
 */
#include "school_server/test_device.h"

#include "platform/text/pattern.h"
#include "school_server/model/vocabulary.h"

#include <gmock/gmock.h>

namespace orbisk::school {
namespace {

using namespace testing;
using test::Device;

TEST(DemoSchoolTest, EveryUuidLeadsToAContainerOrAPicture)
{
    SchoolServer server;
    std::set<std::string> uuids;
    std::set<std::string> mentioned;
    // The quotes belong to the pattern, so a string counts when it consists of exactly 32 such
    // digits, not when it merely contains them. Group 1 is the uuid without the quotes.
    const Pattern uuid("\"([0-9a-f]{32})\"");
    for (const Container& container : server.Find("")) {
        uuids.insert(container.uuid);
        // Accounts and transactions have uuids of their own.
        if (container.name != "receipt" && container.name != "8013_money_accounts") {
            // Writing the value out as text finds uuids at whatever depth they stand, as keys too.
            for (const auto& groups : uuid.FindAll(WriteJson(container.value))) {
                mentioned.insert(groups[1]);
            }
        }
    }
    // Without this, a pattern that matched nothing would let the loop below pass unnoticed.
    EXPECT_GT(mentioned.size(), 200U);
    // Done after the collecting, because a container may mention one that comes later in the list.
    // A uuid that isn't a container's must be that of a file, recognized by its first bytes.
    for (const std::string& each : mentioned) {
        if (!uuids.contains(each)) {
            EXPECT_THAT(server.GetFile(each).bytes, AnyOf(StartsWith("\x89PNG"), StartsWith("ORBISK-BUNDLE")));
        }
    }

    Device guest(server);
    for (const Container& lesson : server.Find("payload__type=1020")) {
        // Previews are given by file name, which the uuid check above doesn't reach, so the name
        // is first turned into a uuid.
        const auto name = As<std::string>(lesson.value.at_pointer("/base_data/preview"));
        const auto file = As<std::string>(guest.Post("files/by_names/", {{"names", name}}).Parsed().at(name).at(0));
        // A WebP file opens with "RIFF" and a four-byte size, which puts its own mark at offset 8.
        EXPECT_EQ(guest.Get("files/" + file + "/render/").body.substr(8, 4), "WEBP");
    }
}

TEST(DemoSchoolTest, AnswersTheQueriesOfTheHub)
{
    SchoolServer server;
    Device guest(server), pupil(server, demo::PUPIL);
    // Taken from the server, whose clock can be moved away from the real one.
    const std::string now = std::to_string(server.Now());
    const std::string ofSchool =
        "&payload__value__publishing_data__related_schools__contains=" + std::string(demo::SCHOOL);
    // A plain number asks for exactly that count, while Ge and Gt leave room for more demo
    // entries. One name is sent with bare braces and another with encoded ones; both must be
    // found.
    const std::tuple<Device*, std::string, Matcher<int>> cases[] = {
        {&guest, "owner__username=excel&name=server_maintenence_schedule_{47103b5babcc4ed5b9c2b73bb704bd86}", 1},
        {&guest, "owner__username=excel&name=curriculums_%7B4043f950a773480aa95b052969106313%7D", 1},
        {&guest, "name=gamedata&payload__value__platforms__android__bundle_id=org.orbisk.orbisk", 1},
        {&guest,
         "payload__type=103&payload__value__type=game&payload__value__platforms__linux__show_in_banner_network=true",
         Ge(12)},
        {&guest, "payload__type=103&payload__value__type=schoolbook", Ge(3)},
        {&guest, "payload__type=4&payload__value__id__in=0,-10,-11,-12,-13,-14,-15,-17", 8},
        {&guest, "payload__type=7&owner__username=orbisk&payload__value__hidden=false", Gt(0)},
        {&guest, "payload__type=8&owner__username=olena&payload__value__status=FAILED", Gt(0)},
        {&guest, "payload__type=29&owner__username=olena&payload__value__exp_date__gt=" + now, 1},
        {&guest, "payload__type=32&owner__username=olena", Gt(0)},
        {&pupil, "payload__type=23&owner__username=orbisk&payload__value__price__value__gt=0", Gt(10)},
        {&pupil,
         "owner__username=mg_hemlor&perm=PUBLIC&payload__value__price__currency=DMD"
         "&payload__value__userdata__item_exp_conditions_data__regex=subject%22:(12|13),",
         3},
        {&pupil, "payload__type=31&payload__value__target_user=olena" + ofSchool, Gt(20)},
        {&pupil, "payload__type=1020&payload__type=1036&payload__value__publishing_data__reward__gt=0" + ofSchool,
         Gt(40)},
        {&pupil,
         "payload__type=110&payload__value__datetime_start__lt=" + now + "&payload__value__datetime_end__gt=" + now, 2},
    };
    for (const auto& [device, query, count] : cases) {
        // count covers the matches on all pages, so one result per page is enough and keeps the
        // reply small.
        EXPECT_THAT(Read<int>(device->Get("containers/paginated_find/?limit=1&" + query).Parsed(), "count"), count)
            << query;
    }
}

/// The uuids of every page of a query, following each page's `next`.
std::vector<std::string> EveryPage(Device& device, const std::string& query)
{
    std::vector<std::string> uuids;
    // In the larger school some answers need several pages: more than 20 matches in the demo
    // become over 2,000 at a scale of 100, which is at least five pages of 500.
    Json page = device.Get("containers/paginated_find/?limit=500&" + query).Parsed();
    for (;;) {
        for (const Json& each : AsArray(Member(page, "results"))) {
            uuids.push_back(Read<std::string>(each, "uuid"));
        }
        // Checked after the results are added, so the last page counts too, and an empty answer
        // returns an empty list after one round.
        if (Member(page, "next").is_null()) {
            return uuids;
        }
        page = device.Get(Read<std::string>(page, "next")).Parsed();
    }
}

TEST(DemoSchoolTest, ALargerSchoolHoldsEachTableAsManyTimesOverAndServesItPageByPage)
{
    constexpr int SCALE = 100;
    // The expected numbers come from the unscaled school at run time, so new demo entries don't
    // call for new figures here.
    SchoolServer demo, larger({.scale = SCALE});
    Device atDemo(demo, demo::PUPIL), atLarger(larger, demo::PUPIL);
    const std::string ofSchool =
        "&payload__value__publishing_data__related_schools__contains=" + std::string(demo::SCHOOL);
    // What the pupil's pages ask for, and how many of their answers have no copies: this application's own entry.
    const std::pair<std::string, std::size_t> queries[] = {
        {"payload__type=103&payload__value__type=game", 1},
        {"payload__type=103&payload__value__type=schoolbook", 0},
        {"payload__type=4&payload__value__id__gt=0", 0},
        {"payload__type=7&payload__value__hidden=false", 0},
        {"payload__type=8&owner__username=olena", 0},
        {"payload__type=6", 0},
        {"payload__type=23&perm=PUBLIC", 0},
        {"payload__type=31&payload__value__target_user=olena" + ofSchool, 0},
        {"payload__type=1020&payload__type=1036" + ofSchool, 0},
        {"payload__type=17", 0},
        {"payload__type=32&owner__username=olena", 0},
    };
    for (const auto& [query, single] : queries) {
        const auto inDemo = EveryPage(atDemo, query);
        const auto inLarger = EveryPage(atLarger, query);
        // There must be something to multiply, or the next check could pass without a single copy.
        EXPECT_GT(inDemo.size(), single) << query;
        // If the demo had 13 games, one of them without copies, the larger school would need 100 *
        // 12 + 1 = 1,201.
        EXPECT_EQ(inLarger.size(), SCALE * (inDemo.size() - single) + single) << query;
        // A set drops repeats, so equal sizes mean that no entry came twice, neither within a page
        // nor across two.
        EXPECT_EQ(std::set(inLarger.begin(), inLarger.end()).size(), inLarger.size()) << query;
    }

    // Every copy of a game is in the catalogue, under a name of its own.
    const auto games = EveryPage(atLarger, queries[0].first);
    std::set<std::string> names;
    for (const std::string& uuid : games) {
        names.insert(As<std::string>(larger.Get(uuid).value.at_pointer("/name/dict/uk")));
    }
    EXPECT_EQ(names.size(), games.size());
    // One game keeps its bare name, and the number added to the copies goes up to SCALE.
    EXPECT_THAT(names, AllOf(Contains("Зорелік"), Contains(fmt::format("Зорелік {}", SCALE))));

    // The report card has the rows of each copy of a subject.
    const auto subjects = [](const SchoolServer& server) {
        // A set, so that several rows of one subject count once. Ids of 0 and below are left out,
        // because the exact multiple is expected of the positive ones.
        std::set<int> ids;
        const Container table = server.Get(demo::PUPIL, named::EXPERIENCE);
        for (const Json& row : AsArray(Member(table.value, "content"))) {
            if (const int id = Read<int>(row, "study_subject_id"); id > 0) {
                ids.insert(id);
            }
        }
        return ids.size();
    };
    EXPECT_EQ(subjects(larger), SCALE * subjects(demo));

    // The curriculum's nodes, as many times over, are numbered within its bounds.
    const Container curriculum = larger.Get(demo::CURRICULUM);
    int highest = 0;
    // A std::function, because the lambda has to call itself. An object's uid is taken before its
    // members are visited, so nodes nested inside others count too; plain values end the descent.
    const std::function<void(const Json&)> visit = [&](const Json& json) {
        if (json.is_object()) {
            if (const Json* uid = FindMember(json, "uid"))
                highest = std::max(highest, As<int>(*uid));
            for (const auto& member : json.as_object())
                visit(member.value());
        } else if (json.is_array()) {
            for (const Json& each : json.as_array())
                visit(each);
        }
    };
    visit(curriculum.value);
    // highest stays 0 if the walk meets no uid, so this also keeps the upper bound below from
    // passing on nothing.
    EXPECT_GT(highest, 10'000);
    EXPECT_LE(highest, Read<int>(curriculum.value, "max_current_uid"));
}

} // namespace
} // namespace orbisk::school
