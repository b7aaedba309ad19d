#include "core/containers/json_container.h"
#include "core/containers/meta_payload.h"
#include "core/containers/simple_containers.h"
#include "core/containers/text_pool.h"
#include "core/log/debugger.h"
#include "core/log/qel_exception.h"
#include "core/values/localized_string.h"
#include "support/core/core_test.h"
#include "support/heap_in_use.h"
#include "support/scoped_environment.h"

namespace orbisk::qel3 {
namespace {

using namespace testing;
using TextContainer = JsonContainer<LocalizedString>;

// Gives a fresh object on each call, so a test may change its copy freely. The "uuid" text differs
// from the last piece of the url on purpose: a container that read it would report "unread" and
// not "ab12".
JsonObject FullEnvelope()
{
    return AsObject(ParseJson(R"({
        "url": "https://school.test/containers/ab12/", "uuid": "unread", "name": "greeting", "perm": "PRIVATE",
        "owner": "https://school.test/users/pupil7/", "created": "2016-05-23T13:18:41Z",
        "last_modified": "2017-10-11T13:28:38.418528", "notify_users": ["ann", "bob"], "payload_schema": "default",
        "payload": {"type": 9999, "comment_max_index": 4, "value": {"sv": 0, "default": "Hi", "dict": {}}},
        "etag": "v1", "size": 412, "cache_max_age": 5, "watchdogs": "a,b", "index_payload_fields": "value.order",
        "origin": "globe_1", "voting": {"details": "d1"}, "school": "s1", "expire": null})"));
}

class ContainersTest : public test::CoreTest {
protected:
    /// Notes each ending of a render, with the path that was asked for.
    template <class Container>
    std::shared_ptr<Container> Observed(Json value)
    {
        auto container = Make<Container>();
        const auto note = [this](std::string outcome) {
            return [this, outcome](const ContainerRenderedArgs& args) {
                m_renders.push_back(outcome + " " + args.Request->GetUri().Path());
            };
        };
        // The listeners are added before the read, because some containers start a download while
        // they are being read.
        container->OnRender.Add(this, note("done"));
        container->OnRenderingFailed.Add(this, note("failed"));
        container->Deserialize(test::Envelope("ab12", std::move(value)));
        return container;
    }

    // Endings in the order they came, each as an outcome and a path, such as "done
    // /files/f1/render/".
    std::vector<std::string> m_renders;
};

TEST_F(ContainersTest, AnEnvelopeIsReadWholeAndWrittenWithoutTheServersFields)
{
    // In a POSIX zone text the sign is reversed, so EAT-3 is three hours ahead of UTC. The created
    // time 13:18:41Z is therefore written as 16:18:41 with +03:00, on any machine.
    const test::ScopedEnvironment zone{"TZ", "EAT-3"};
    const auto container = Make<TextContainer>(FullEnvelope());
    EXPECT_EQ(container->UUID(), "ab12");
    EXPECT_EQ(container->OwnerLogin(), "pupil7");
    EXPECT_EQ(container->Etag(), "v1");
    EXPECT_EQ(container->Size(), 412);
    EXPECT_EQ(container->IndexPayloadFieldsRaw(), "value.order");
    EXPECT_EQ(container->Origin(), "globe_1");
    EXPECT_EQ(container->SchoolUUID(), "s1");

    // The modification time came without a zone and is written without one, its fraction padded
    // from six digits to seven. Among the fields left out are the etag, size, origin, school and
    // voting.
    const std::string written =
        R"({"url":"https://school.test/containers/ab12/","name":"greeting","perm":"PRIVATE",)"
        R"("owner":"https://school.test/users/pupil7/","created":"2016-05-23T16:18:41.0000000+03:00",)"
        R"("last_modified":"2017-10-11T13:28:38.4185280",)"
        R"("payload":{"type":9999,"comment_max_index":4,"value":{"sv":0,"default":"Hi","dict":{}}},)"
        R"("notify_users":["ann","bob"],"payload_schema":"default","cache_max_age":5,"watchdogs":"a,b"})";
    EXPECT_EQ(container->ToJson(), written);
    // The written text can be read again, so the fields it leaves out must be optional.
    EXPECT_EQ(Make<TextContainer>(written)->ToJson(), written);
}

TEST_F(ContainersTest, AnotherReadKeepsWhatTheNewEnvelopeLacksExceptOwnerAndOrigin)
{
    const auto container = Make<TextContainer>(FullEnvelope());
    JsonObject sparse = FullEnvelope();
    for (const char* key : {"owner", "origin", "notify_users", "size", "school"})
        EraseKey(sparse, key);
    // For these two keys a null counts as absent and the earlier value stays. Not every key is so
    // lenient: a null size or owner stops the read.
    sparse["etag"] = sparse["watchdogs"] = nullptr;
    // A permission text that is not recognised becomes Undefined and does not stop the read, nor
    // does it keep the earlier value.
    sparse["perm"] = "public";
    container->Deserialize(sparse);

    EXPECT_EQ(container->OwnerLogin(), "");
    EXPECT_EQ(container->Origin(), "");
    EXPECT_EQ(container->Perm(), Permission::Undefined);
    EXPECT_THAT(container->Watchers(), SizeIs(2));
    EXPECT_EQ(container->Size(), 412);
    EXPECT_EQ(container->SchoolUUID(), "s1");
    EXPECT_EQ(container->Etag(), "v1");
    EXPECT_EQ(container->WatchdogsRaw(), "a,b");
}

TEST_F(ContainersTest, EnvelopesOfOneOwnerShareItsAddressYetEachChangesItAlone)
{
    const auto first = Make<TextContainer>(FullEnvelope());
    const auto second = Make<TextContainer>(FullEnvelope());
    // Comparing addresses and not texts shows that both containers hold one string.
    EXPECT_EQ(&first->GetOwner(), &second->GetOwner());

    // The setter has to point this container at another text. Changing the shared one in place
    // would rename the owner of the first container too.
    second->SetOwner("https://school.test/users/ann/");
    first->Deserialize(FullEnvelope());
    EXPECT_EQ(first->OwnerLogin(), "pupil7");
    EXPECT_EQ(second->OwnerLogin(), "ann");
    second->SetOwner("");
    EXPECT_EQ(second->GetOwner(), "");
    EXPECT_THAT(second->ToJson(), HasSubstr(R"("owner":"",)"));
}

TEST_F(ContainersTest, TheAddressesOfEnvelopesLetGoAreForgotten)
{
    for (int owner = 0; owner < 500; ++owner) {
        JsonObject envelope = FullEnvelope();
        envelope["owner"] = fmt::format("https://school.test/users/pupil{}/", owner);
        // The container is released at the end of this statement, so nothing holds its owner's
        // text any longer.
        Make<TextContainer>(envelope);
    }
    // The bound leaves room for texts that are unused but not yet swept out. Without any sweeping
    // the pool would hold 500.
    EXPECT_LE(Runtime::Get<TextPool>().Size(), 64U);
}

TEST_F(ContainersTest, EveryAddressIsWrittenAsItCameAndItsLastPieceIsTheUuid)
{
    const std::string uuid = "0123456789abcdef0123456789abcdef";
    // The rows circle around an id of 32 lower-case hex digits, with capitals, a stray "g", one
    // character too many and one too few, a missing or doubled slash and no server at all.
    // Whatever short form an address is kept in, it must give back the exact text, and an address
    // that does not fit has to be kept as it is.
    const struct {
        std::string url;
        std::string uuid;
    } rows[] = {
        {"https://school.test/containers/" + uuid + "/", uuid},
        {"https://school.test/containers/" + uuid, uuid},
        {"https://school.test/containers/" + uuid + "//", uuid},
        {"https://school.test/containers/0123456789ABCDEF0123456789abcdef/", "0123456789ABCDEF0123456789abcdef"},
        {"https://school.test/containers/0123456789abcdef0123456789abcdeg/", "0123456789abcdef0123456789abcdeg"},
        {"https://school.test/containers/x" + uuid + "/", "x" + uuid},
        {"https://school.test/containers/" + uuid.substr(1) + "/", uuid.substr(1)},
        {"/" + uuid + "/", uuid},
        {uuid + "/", uuid},
        {"item_0007", "item_0007"},
        {"", ""},
    };
    for (const auto& row : rows) {
        JsonObject envelope = FullEnvelope();
        envelope["url"] = row.url;
        const auto container = Make<TextContainer>(envelope);
        EXPECT_EQ(container->URL(), row.url);
        EXPECT_EQ(container->UUID(), row.uuid) << row.url;
        EXPECT_EQ(Read<std::string>(container->Serialize(), "url"), row.url);
        // Replacing the address must work from each of these starting forms, including the empty
        // one.
        container->SetURL(row.url + "more/");
        EXPECT_EQ(container->URL(), row.url + "more/");
    }
}

TEST_F(ContainersTest, EnvelopesOfOneServerShareItsFolderOfContainers)
{
    // A large school brings a hundred thousand envelopes, and each address held as text took about 80 bytes of its own.
    const auto envelopes = [](int first, std::vector<std::shared_ptr<TextContainer>>& made) {
        // Measures the growth of the heap over a thousand containers. The caller's vector keeps
        // them alive, while each envelope is freed within its own round and so is not counted.
        const std::int64_t before = test::HeapBytesInUse();
        for (int number = first; number < first + 1000; ++number) {
            JsonObject envelope = FullEnvelope();
            // The number is padded to 32 hex digits, and the factor spreads the ids out: number 5
            // gives 39595, so its id ends in 9aab.
            envelope["url"] = fmt::format("https://school.test:8443/containers/{:032x}/", number * 7919);
            made.push_back(Make<TextContainer>(envelope));
        }
        return test::HeapBytesInUse() - before;
    };
    std::vector<std::shared_ptr<TextContainer>> made;
    const std::int64_t bytes = envelopes(0, made);
    JsonObject plain = FullEnvelope();
    // The second thousand differ only in having no address. Subtracting their cost leaves what the
    // addresses alone take.
    plain["url"] = "";
    const std::int64_t before = test::HeapBytesInUse();
    for (int number = 0; number < 1000; ++number)
        made.push_back(Make<TextContainer>(plain));
    const std::int64_t withoutAddress = test::HeapBytesInUse() - before;
    EXPECT_EQ(made[5]->URL(), fmt::format("https://school.test:8443/containers/{:032x}/", 5 * 7919));
    // The difference has to stay below 16000 bytes for the thousand, far less than a separate text
    // for each would need.
    EXPECT_LT((bytes - withoutAddress) / 1000, 16);
}

TEST_F(ContainersTest, AMalformedEnvelopeStopsTheRead)
{
    // These keys are required, so leaving out any one of them stops the read.
    for (const char* key : {"url", "name", "perm", "created", "last_modified", "payload"}) {
        JsonObject envelope = FullEnvelope();
        EraseKey(envelope, key);
        EXPECT_THROW(Make<TextContainer>(envelope), KeyNotFoundError) << key;
    }
    // These may be missing, but when present they must have the right type, and null is not
    // accepted in place of a value.
    for (const char* key : {"owner", "size", "school", "notify_users"}) {
        JsonObject envelope = FullEnvelope();
        envelope[key] = nullptr;
        EXPECT_THROW(Make<TextContainer>(envelope), InvalidCastError) << key;
    }
    // The payload value here is an object, which cannot be read as an integer.
    EXPECT_THROW(Make<IntContainer>(FullEnvelope()), InvalidCastError);
}

TEST_F(ContainersTest, AnUndefinedPermissionIsReportedAndWrittenAsNull)
{
    // A container that has read nothing has an Undefined permission, and writing it is an error
    // for as long as the debugger is not disabled.
    const auto container = Make<TextContainer>();
    EXPECT_THAT(
        [&] { container->ToJson(); },
        ThrowsMessage<QELException>(StrEq("x_00005: parameter can not equals Undefined. Parameter name = perm")));
    // With the checks switched off the same container is written, with null for the permission and
    // the start of 1970 as its date.
    Debugger::SetLevel(Debugger::LevelType::Disabled);
    EXPECT_THAT(container->ToJson(), HasSubstr(R"("perm":null,"owner":"","created":"1970-01-01T00:00:00.0000000",)"));
}

TEST_F(ContainersTest, PlainValuesAreReadButNotWrittenBack)
{
    EXPECT_EQ(Make<IntContainer>(test::Envelope("a", 7))->Payload(), 7);
    EXPECT_EQ(Make<JsonDataContainer>(test::Envelope("a", ParseJson("[1,null]")))->Payload(), ParseJson("[1,null]"));
    const auto text = Make<StringContainer>(test::Envelope("a", "words"));
    EXPECT_EQ(text->Payload(), "words");
    // The payload object is still written, only without its "value" key, so a plain value does not
    // survive a round trip.
    EXPECT_FALSE(HasKey(Member(text->Serialize(), "payload"), "value"));
}

/// The classes belong to higher tiers, so the companions here are only addresses.
struct FakeCompanions : IContainerCompanions {
    template <class T>
    std::shared_ptr<T> Note(std::string call)
    {
        calls.push_back(std::move(call));
        // The result really points to an int. It is good for a null check but must not be used as
        // a T. Going through a void pointer allows the cast to a type that is only declared here,
        // and the shared count still frees the int correctly.
        return std::static_pointer_cast<T>(std::shared_ptr<void>(std::make_shared<int>()));
    }
    std::shared_ptr<IVotingData> ReadVotingData(const std::string& uuid, const Json& voting) override
    {
        return Note<IVotingData>("voting " + uuid + WriteJson(voting));
    }
    std::shared_ptr<IComentator> CreateCommentator(const std::string& uuid, int commentMaxIndex) override
    {
        return Note<IComentator>(fmt::format("comments {} {}", uuid, commentMaxIndex));
    }
    std::shared_ptr<ContentRelationPayload> CreateContentRelation(const std::string& uuid) override
    {
        return Note<ContentRelationPayload>("relation " + uuid);
    }

    std::vector<std::string> calls;
};

TEST_F(ContainersTest, CompanionsAreMadeOnceAndOnlyAfterARead)
{
    const auto companions = std::make_shared<FakeCompanions>();
    Runtime::Provide<IContainerCompanions>(companions);
    const auto container = Make<TextContainer>();
    // Before the first read all three getters return null, even though the companions are already
    // provided.
    EXPECT_FALSE(container->GetCommentator() || container->ContentRelation() || container->GetVotingData());

    container->Deserialize(FullEnvelope());
    // The second round must get the stored objects, so the list still holds one call of each kind.
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(container->GetCommentator() && container->ContentRelation() && container->GetVotingData());
    // Voting comes first although it is asked for last, so it is made during the read, while the
    // other two wait until they are wanted. The 4 is the comment_max_index of the payload.
    EXPECT_THAT(companions->calls, ElementsAre(R"(voting ab12{"details":"d1"})", "comments ab12 4", "relation ab12"));

    container->Dispose();
    // The relation made earlier can still be had after disposal, whereas the commentator refuses.
    EXPECT_TRUE(container->ContentRelation());
    EXPECT_THAT([&] { container->GetCommentator(); },
                ThrowsMessage<ObjectDisposedError>(StrEq("x_00001: object already disposed")));
}

TEST_F(ContainersTest, TheFieldsThatAreUsuallyEmptyFollowEachReadToAValueAndBackToEmpty)
{
    Runtime::Provide<IContainerCompanions>(std::make_shared<FakeCompanions>());
    JsonObject bare = FullEnvelope();
    for (const char* key : {"payload_schema", "index_payload_fields", "voting", "school"})
        EraseKey(bare, key);
    bare["notify_users"] = JsonArray();
    bare["watchdogs"] = nullptr;
    const auto container = Make<TextContainer>(bare);
    // Puts the six fields into one line. A missing school shows as "none", which keeps it apart
    // from one that is present but empty.
    const auto seldom = [&] {
        return fmt::format("{}|{}|{}|{}|{}|{}", fmt::join(container->Watchers(), ","), container->PayloadSchema(),
                           container->WatchdogsRaw(), container->IndexPayloadFieldsRaw(),
                           container->SchoolUUID().value_or("none"), container->GetVotingData() != nullptr);
    };
    EXPECT_EQ(seldom(), "||||none|false");
    EXPECT_THAT(container->ToJson(),
                HasSubstr(R"("notify_users":[],"payload_schema":"","cache_max_age":5,"watchdogs":"")"));

    JsonObject full = FullEnvelope();
    full["payload_schema"] = R"(schéma "q" \ ✓)";
    // The empty name is kept as an entry of its own, hence the leading comma in the joined text.
    full["notify_users"] = JsonArray{"", "ann"};
    container->Deserialize(full);
    EXPECT_EQ(seldom(), R"(,ann|schéma "q" \ ✓|a,b|value.order|s1|true)");

    // Present but empty overwrites; absent, and a null for the watchdogs, keep what was read.
    JsonObject emptied = FullEnvelope();
    for (const char* key : {"voting", "school", "index_payload_fields"})
        EraseKey(emptied, key);
    emptied["notify_users"] = JsonArray();
    emptied["payload_schema"] = "";
    emptied["watchdogs"] = nullptr;
    container->Deserialize(emptied);
    EXPECT_EQ(seldom(), "||a,b|value.order|s1|true");
    emptied["watchdogs"] = "";
    emptied["index_payload_fields"] = "";
    // An empty school replaces "s1" with an empty text and does not turn back into "none". Voting
    // is still absent from the envelope, so what was read earlier stays.
    emptied["school"] = "";
    container->Deserialize(emptied);
    EXPECT_EQ(seldom(), "|||||true");
}

TEST_F(ContainersTest, TheOwnerAndTheListedUsersStartOutWatching)
{
    EXPECT_FALSE(Make<TextContainer>()->GetWatcher()->IsWatching()) << "nobody is signed in, and nobody owns it";
    // The first user is the owner and the second is on the notify list. "Bob" is neither, because
    // names are compared with regard to case.
    for (const auto& [user, isWatching] : {std::pair{"pupil7", true}, {"bob", true}, {"Bob", false}}) {
        Server().SignIn(user);
        const auto container = Make<TextContainer>(FullEnvelope());
        EXPECT_EQ(container->GetWatcher()->IsWatching(), isWatching) << user;
        // Both calls must return the same watcher, not a new one each time.
        EXPECT_EQ(container->GetWatcher(), container->GetWatcher());
    }
}

TEST_F(ContainersTest, ABinaryContainerFetchesItsBytesWhenItIsRead)
{
    const auto container = Observed<Base64BinaryContainer>(nullptr);
    // Nothing has called Render yet, so this request was sent by the read itself.
    EXPECT_TRUE(Server().SentRequests().at(0).mode.authorized);
    Server().Answer("refused", 500);
    EXPECT_EQ(container->Payload(), std::nullopt);

    container->Render();
    Server().Answer("");
    // An empty answer is a success with no bytes, which differs from the nullopt left by the
    // refused one.
    EXPECT_EQ(container->Payload(), Bytes());

    container->Render();
    // The answer arrives after disposal and must raise neither event, so three requests leave only
    // two notes.
    container->Dispose();
    Server().Answer("late");
    EXPECT_THAT(m_renders, ElementsAre("failed /containers/ab12/render/", "done /containers/ab12/render/"));
}

TEST_F(ContainersTest, AMissingAvatarFallsBackOnce)
{
    const std::string fallback = "/files/b7977c6032af454fb466b2955efd7fdf/render/";
    const auto avatar = Observed<LinkToPngFileContainer>("f1");
    avatar->RenderAvatar();
    Server().AnswerTo("files/f1/render/", "own");
    EXPECT_EQ(avatar->Image(), ToBytes("own"));

    avatar->RenderAvatar();
    // A 404 for the avatar's own file is not reported as a failure. It leads to a request for the
    // fallback, whose success is then the only ending noted.
    Server().Answer("", 404);
    Server().Answer("fallback");
    EXPECT_EQ(avatar->Image(), ToBytes("fallback"));
    EXPECT_TRUE(Log().Contains("Avatar FILE not found: "));

    avatar->RenderAvatar();
    Server().Answer("", 404);
    // When the fallback is missing as well, the render fails once and nothing more is asked for,
    // otherwise this would go round for ever.
    Server().Answer("", 404);
    EXPECT_EQ(Server().WaitingCount(), 0);

    avatar->RenderAvatar();
    avatar->Dispose();
    // The late 404 is still logged, under the fallback's path, but raises no event after disposal.
    // That is why four calls leave three notes.
    Server().Answer("gone", 404);
    EXPECT_TRUE(Log().Contains(fallback + " w result 404:gone"));
    EXPECT_THAT(m_renders, ElementsAre("done /files/f1/render/", "done " + fallback, "failed " + fallback));
}

TEST_F(ContainersTest, AnotherUsersAvatarCannotSteerTheRequest)
{
    Observed<LinkToPngFileContainer>("../auth/account/?")->RenderAvatar();
    // Escaping keeps the first id within a single path segment. Two dots contain nothing to escape
    // and would still climb a level, so that id is replaced by the fallback.
    Observed<LinkToPngFileContainer>("..")->RenderAvatar();
    EXPECT_THAT(Server().Targets(), ElementsAre("files/..%2Fauth%2Faccount%2F%3F/render/",
                                                "files/b7977c6032af454fb466b2955efd7fdf/render/"));
}

TEST_F(ContainersTest, AMetaPayloadWrapsTheValueThatItsTypeCallsFor)
{
    using enum ContainerType;
    EXPECT_EQ(MetaPayload(TextPlain, "words").ToJson(), R"({"type":2,"value":"words"})");
    EXPECT_EQ(MetaPayload(ContainerType::Bool, true, "s1").ToJson(), R"({"type":16,"school":"s1","value":true})");
    // Given a container, the wrapper takes the container's own id "ab12" as the school and not the
    // "s1" found in its school field. Given a text, as in the line before, it uses the text
    // itself.
    EXPECT_EQ(MetaPayload(QEL3Message, Make<LocalizedString>("A"), *Make<TextContainer>(FullEnvelope())).ToJson(),
              R"({"type":14,"school":"ab12","value":{"sv":0,"default":"A","dict":{"uk":"A"}}})");

    // The value has to match the declared type in both directions: a message needs a localized
    // string, and an Int does not accept one.
    EXPECT_THROW(MetaPayload(QEL3Message, 5).ToJson(), InvalidCastError);
    EXPECT_THROW(MetaPayload(Int, LocalizedString()).ToJson(), InvalidCastError);
    // Undefined is refused by the constructor, so no ToJson call is needed to see the error.
    EXPECT_THROW(MetaPayload(Undefined, 5), InvalidOperationError);
}

} // namespace
} // namespace orbisk::qel3
