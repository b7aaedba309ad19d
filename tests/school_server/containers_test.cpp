/*
 * Checks how the school server searches, pages, guards and announces its containers and files. The
 * fixture adds three small containers of one type for each test, so an answer can be written as a
 * short string of names. Requests go through Device objects: guest has no login, and a device
 * built with a user's name acts as that user. Several tests change the school through the server
 * object in between and then look at how later answers and pushes follow.
 */
#include "school_server/test_device.h"

#include <gmock/gmock.h>

namespace orbisk::school {
namespace {

using namespace testing;
using test::Device;

// Joins the names in the order of the answer with nothing between them, so one comparison checks
// both the matches and their order. This is unambiguous as long as the names have one letter, as
// a, b and c do. An empty answer gives an empty string.
std::string Names(const Json& envelopes)
{
    std::string names;
    for (const Json& envelope : envelopes.as_array()) {
        names += Read<std::string>(envelope, "name");
    }
    return names;
}

struct SchoolContainersTest : Test {
    SchoolContainersTest()
    {
        // Times are in microseconds since 1970, so one hour adds 3'600'000'000, and c, at hour 2,
        // is dated 02:00 UTC.
        constexpr std::int64_t NEW_YEAR_2020 = 1'577'836'800'000'000;
        const auto add = [&](const char* name, const char* value, int hour) {
            // The name doubles as the uuid, so a test can ask for containers/c/ directly.
            server.Put({.uuid = name,
                        .name = name,
                        .type = 900,
                        .value = ParseJson(value),
                        .modified = NEW_YEAR_2020 + hour * 3'600'000'000LL});
        };
        // The values tell kinds apart: 10 comes before 9 as text but after it as a number, the id
        // in deep is text that looks like a number, and 4 is an element of one list but only a
        // digit of 44 in the other. c has neither "on" nor "list".
        add("a", R"({"n": 9, "on": true, "text": "Київ", "list": [4, "x"], "deep": {"id": "10"}})", 0);
        add("b", R"({"n": 10, "on": false, "text": "{\"subject\":4,}", "list": [44]})", 1);
        add("c", R"({"n": 2.5, "text": "Lviv"})", 2);
    }

    SchoolServer server{{.seed = Seed::Minimal}};
    Device guest{server};
};

TEST_F(SchoolContainersTest, FiltersReadTextAsTheStoredKind)
{
    // The text of a query is read as the kind of the value it meets: 10 is a number for n but a
    // string for deep.id, and "text" compared with n matches nothing instead of failing. A
    // repeated parameter offers alternatives, so name=a&name=c finds both. Times without a zone
    // count as UTC, and 04:00+03:00 is 01:00 UTC, which lets b in under gte. Ordering by falling n
    // gives b, a, c, so offset 1 with limit 1 leaves a.
    const std::pair<std::string, std::string> cases[] = {
        {"payload__value__n=10", "b"},
        {"payload__value__n__gt=9", "b"},
        {"payload__value__n__gte=9", "ab"},
        {"payload__value__n__lt=9", "c"},
        {"payload__value__n__lte=9&payload__value__n__gt=3", "a"},
        {"payload__value__n__in=2.5,10", "bc"},
        {"payload__value__n__lt=text", ""},
        {"payload__value__on=false", "b"},
        {"payload__value__deep__id=10", "a"},
        {"payload__value__list__contains=4", "a"},
        {"payload__value__text__contains=viv", "c"},
        {"payload__value__text__icontains=%D0%BA%D0%98", "a"},
        {"payload__value__text__startswith=l", ""},
        {"payload__value__text__istartswith=l", "c"},
        {"payload__value__text__endswith=}", "b"},
        {"payload__value__text__iendswith=IV", "c"},
        {"payload__value__text__regex=subject%22:(3|4),", "b"},
        {"payload__value__text__iregex=^LV", "c"},
        {"name=a&name=c", "ac"},
        {"owner__username=excel&owner__username=0", "abc"},
        {"last_modified__gt=2020-01-01T01:00:00", "c"},
        {"last_modified__lt=2020-01-01T01:00:00.000001Z", "ab"},
        {"last_modified__gte=2020-01-01T04:00:00+03:00", "bc"},
        {"ordering=payload.value.n", "cab"},
        {"ordering=-payload.value.on", "abc"},
        {"ordering=-payload.value.n&offset=1&limit=1", "a"},
        {"offset=7", ""},
    };
    for (const auto& [query, names] : cases) {
        // The type keeps the school's own containers out of the answers.
        EXPECT_EQ(Names(guest.Get("containers/find/?type=900&" + query).Parsed()), names) << query;
    }
}

TEST_F(SchoolContainersTest, PagesLinkOnAndCarryAnEtag)
{
    // The filter travels in the form while type and limit stand in the address, and both must
    // apply. Київ and Lviv match, so the count is 2 and a limit of 1 makes two pages.
    const Fields form = {{"payload__value__text__regex", "^(К|L)"}};
    const Json first = guest.Post("containers/paginated_find/?payload__type=900&limit=1", form).Parsed();
    EXPECT_EQ(first.at("count"), 2);
    const Json second = guest.Post(Read<std::string>(first, "next"), form).Parsed();
    EXPECT_EQ(Names(first.at("results")) + Names(second.at("results")), "ac");
    EXPECT_TRUE(second.at("next").is_null());

    const std::string path = "containers/paginated_find/?payload__type=900";
    const std::string headers = guest.Get(path).headers;
    // The 6 is the length of "etag: "; the value runs from there to the carriage return that ends
    // the header line.
    const auto etag = headers.find("etag: ") + 6;
    // Both requests below carry this tag, so only the edit between them can turn the 304 into a
    // 200.
    guest.headers = {"If-None-Match: " + headers.substr(etag, headers.find('\r', etag) - etag)};
    EXPECT_EQ(guest.Get(path).status, 304);
    server.SetValue("excel", "b", 1);
    EXPECT_EQ(guest.Get(path).status, 200);
}

TEST_F(SchoolContainersTest, PagesFollowEveryChangeOfTheSchool)
{
    // Walks the pages of a search two by two. The school looks at the containers of the type, the names or the uuids
    // asked for, or at every container for a type asked for as one of a list.
    const auto pages = [&](const std::string& search) {
        std::string names;
        // Falling n puts the highest first. With two containers to a page, the five found after
        // the sixth step take three pages.
        Json page = guest.Get("containers/paginated_find/?" + search + "&ordering=-payload.value.n&limit=2").Parsed();
        // The body fetches the next page before the loop's last part adds its names. A next that
        // isn't a string ends the walk.
        for (names = Names(page.at("results")); page.at("next").is_string(); names += Names(page.at("results"))) {
            page = guest.Get(Read<std::string>(page, "next")).Parsed();
        }
        return names;
    };
    // The steps build on one another, so their order matters. At first n is 10 for b, 9 for a and
    // 2.5 for c; lowering b to 1 moves it to the end. d arrives with type 901 and stays out until
    // its type becomes 900, when its 5 places it between a and c. e has the same n and follows d.
    const std::pair<std::function<void()>, std::string> steps[] = {
        {[] {}, "bac"},
        {[&] { server.SetValue("excel", "b", ParseJson(R"({"n": 1})")); }, "acb"},
        {[&] { server.Put({.uuid = "d", .name = "d", .type = 901, .value = ParseJson(R"({"n": 5})")}); }, "acb"},
        {[&] { server.Edit("d", [](Container& d) { d.type = 900; }); }, "adcb"},
        {[&] { server.Put({.uuid = "e", .name = "e", .type = 900, .value = ParseJson(R"({"n": 5})")}); }, "adecb"},
        {[&] { server.Remove("a"); }, "decb"},
    };
    for (const auto& [change, names] : steps) {
        change();
        // Five ways of asking for the same containers, which have to agree after each change. An
        // answer kept from before the change would show in one of them.
        EXPECT_EQ(pages("payload__type=900"), names);
        EXPECT_EQ(pages("type=900.0"), names);
        EXPECT_EQ(pages("payload__type__in=900"), names);
        EXPECT_EQ(pages("name=e&name=d&name=c&name=b&name=a&type=900"), names);
        // x belongs to no container and a is asked for twice; neither may alter the answer, nor
        // may the order in which the uuids are given.
        EXPECT_EQ(pages("uuid=e&uuid=x&uuid=a&uuid=d&uuid=a&uuid=b&uuid=c&type=900"), names);
    }
}

TEST_F(SchoolContainersTest, EnvelopeOmitsWhatIsUnset)
{
    JsonObject envelope = guest.Get("containers/c/").Parsed().as_object();
    EXPECT_EQ(Read<std::string>(envelope, "url"), server.Url("containers/c/"));
    EXPECT_EQ(Read<std::string>(envelope, "owner"), server.Url("users/excel/"));
    // url and owner depend on the server's address and were compared above. With these four gone
    // the rest is compared whole, so an unexpected member fails the test as surely as a missing
    // one.
    for (const char* key : {"url", "owner", "etag", "size"}) {
        envelope.erase(key);
    }
    // The fixture set just the time of change, and created shows the same one.
    EXPECT_EQ(envelope, ParseJson(R"({"uuid": "c", "name": "c", "perm": "PUBLIC_SERVER_SIDE_ONLY",
        "created": "2020-01-01T02:00:00.000000Z", "last_modified": "2020-01-01T02:00:00.000000Z",
        "payload": {"type": 900, "value": {"n": 2.5, "text": "Lviv"}},
        "notify_users": [], "cache_max_age": 86400, "watchdogs": null})"));
}

TEST_F(SchoolContainersTest, ChecksWhoReadsAndWrites)
{
    Device owner(server, demo::PUPIL);
    Device other(server, demo::CLASSMATE);
    const std::string money = "containers/" + server.Get(demo::PUPIL, "8013_money_accounts").uuid + "/";
    EXPECT_EQ(owner.Get(money).status, 200);
    // A known user without the right gets 403, a caller without a login 401. The search below
    // refuses nobody: it leaves out what the caller may not read.
    EXPECT_EQ(other.Get(money).status, 403);
    EXPECT_EQ(guest.Get(money).status, 401);
    EXPECT_EQ(other.Get(money + "watch/").status, 403);
    EXPECT_EQ(other.Get("containers/find/?owner__username=olena&name=8013_money_accounts").body, "[]");

    const Fields switchOff = {{"payload", R"({"type": -108, "value": {}})"}};
    const std::string message = server.SendStartupMessage(demo::PUPIL, "Hello", "World");
    // Reading doesn't imply writing: the pupil sees the accounts but can't patch them, yet may
    // switch off a message sent to them.
    EXPECT_EQ(owner.Post(money, switchOff, "PATCH").status, 403);
    EXPECT_EQ(other.Post("containers/" + message + "/", switchOff, "PATCH").status, 403);
    EXPECT_EQ(owner.Post("containers/" + message + "/", switchOff, "PATCH").status, 200);
    EXPECT_EQ(server.Get(message).type, -108);
}

TEST_F(SchoolContainersTest, ChangesReachOwnerWatchersAndNotifiedUsersOnly)
{
    Device owner(server, demo::PUPIL), watcher(server, demo::CLASSMATE), notified(server, demo::TEACHER),
        former(server, demo::OUTSIDER);
    watcher.Get("containers/a/watch/");
    // Watching first and then stopping makes the empty result below a test of unwatch.
    former.Get("containers/a/watch/");
    former.Get("containers/a/unwatch/");
    // This one edit both names the new owner and users and sets off the push, so they are told of
    // it already. demo::PUPIL is owner and on the list, but must get a single message.
    server.Edit("a", [](Container& container) {
        container.owner = demo::PUPIL;
        container.notifyUsers = {demo::TEACHER, demo::PUPIL};
    });
    for (Device* device : {&owner, &watcher, &notified}) {
        EXPECT_THAT(device->Pushed(), ElementsAre("CONTAINER_UPDATED:a"));
    }
    EXPECT_THAT(former.Pushed(), IsEmpty());
}

TEST_F(SchoolContainersTest, APushedMessageIsFoundAndMarkedByItsRecipient)
{
    Device sender(server, demo::PUPIL), recipient(server, demo::CLASSMATE);
    const auto created =
        sender.Post("containers/",
                    {{"perm", "PRIVATE"}, {"name", "m"}, {"payload", R"({"type": 14, "value": {"was_read": false}})"}});
    const auto uuid = Read<std::string>(created.Parsed(), "uuid");
    const std::string inbox = "containers/find/?payload__type=14";
    // The message is private and not yet pushed, so its recipient can't find it. After the push
    // the roles are reversed: the recipient finds it and the sender no longer does.
    EXPECT_EQ(Names(recipient.Get(inbox).Parsed()), "");

    sender.Post("containers/" + uuid + "/push/", {{"uuid", uuid}, {"username", demo::CLASSMATE}});
    EXPECT_THAT(recipient.Pushed(), ElementsAre("CONTAINER_RECEIVED:" + uuid));
    EXPECT_EQ(Names(recipient.Get(inbox).Parsed()), "m");
    EXPECT_EQ(Names(sender.Get(inbox).Parsed()), "");
    recipient.Event("0008_general_message_was_read", JsonObject{{"uuid", uuid}});
    // The answer here is the bare value without its envelope, which shows that the event changed
    // the stored message itself.
    EXPECT_EQ(recipient.Get("containers/" + uuid + "/render/").body, R"({"was_read":true})");
}

TEST_F(SchoolContainersTest, AnUploadedFileIsItsOwnersToReadAndPatch)
{
    // uploader and owner are one user on two devices, so the upload headers don't go out with the
    // later requests.
    Device uploader(server, demo::PUPIL), owner(server, demo::PUPIL), other(server, demo::CLASSMATE);
    uploader.headers.insert(uploader.headers.end(),
                            {"Content-type: image/png", "Instance-Content-type: image/png", "Instance-Perm: PRIVATE",
                             "Content-Disposition: attachment; filename=me.png"});
    // Zero bytes would be lost if the body were handled as a C string at some point.
    const std::string bytes(100'000, '\0');
    const auto uuid = Read<std::string>(uploader.Send("POST", "files/stream_upload/", bytes).Parsed(), "uuid");
    // A name leads to a list of uuids, not to a single one.
    EXPECT_EQ(owner.Post("files/by_names/", {{"names", "me.png"}}).body, R"({"me.png":[")" + uuid + "\"]}");
    EXPECT_EQ(owner.Get("files/" + uuid + "/render/").body, bytes);
    EXPECT_EQ(other.Get("files/" + uuid + "/render/").status, 403);
    EXPECT_EQ(other.Post("files/" + uuid + "/", {{"expire_after", "1"}}, "PATCH").status, 403);

    // Added after the other requests, because it goes out with whatever this device sends from
    // here on. Its boundary must match the --b lines in the body.
    owner.headers.push_back("Content-Type: multipart/form-data; boundary=b");
    owner.Send("PATCH", "files/" + uuid + "/",
               "--b\r\nContent-Disposition: form-data; name=\"expire_after\"\r\n\r\n60\r\n--b--\r\n");
    EXPECT_EQ(server.GetFile(uuid).expireAfter, 60);
}

} // namespace
} // namespace orbisk::school
