/*
 * Checks which formatter each resolver hands out for a type and how long that formatter is kept.
 * The tests ask single resolvers and the default chains for a formatter and judge the answer by
 * its dynamic type or its address; null means that the resolver does not know the type. Later
 * tests cover first requests from several threads, a resolver that answers with the wrong
 * formatter, and registration that comes too late. The fixture registers the typed resolvers
 * before a test body runs.
 */
#include "serializers/json/formatters.h"
#include "serializers/json/json_serializer.h"
#include "serializers/json/resolvers.h"
#include "serializers/msgpack/formatters.h"
#include "serializers/msgpack/msgpack_serializer.h"
#include "serializers/msgpack/resolvers.h"
#include "serializers/tables/table_database_resolver.h"
#include "serializers_test.h"

#include <thread>

namespace orbisk::qel3v::test {
namespace {

using namespace testing;

using ResolversTest = SerializersTest;

// A null formatter gives false too, because dynamic_cast of null yields null, so a true result
// also proves that the resolver answered.
template <class Expected, class Formatter>
bool Is(const Formatter* formatter)
{
    return dynamic_cast<const Expected*>(formatter) != nullptr;
}

TEST_F(ResolversTest, AResolverKeepsOneFormatterPerTypeWhileItsHelperMakesNewOnes)
{
    const auto& json = json::JsonQelResolver::Instance();
    EXPECT_EQ(json.GetFormatter<Ptr<City>>(), json.GetFormatter<Ptr<City>>());
    EXPECT_TRUE(Is<json::CityFormatter>(json.GetFormatter<Ptr<City>>()));
    // Both results are held until the comparison, since a freed first formatter could leave its
    // address to the second.
    const auto first = json::JsonQelGetFormatterHelper::GetFormatter(typeid(Ptr<City>));
    const auto second = json::JsonQelGetFormatterHelper::GetFormatter(typeid(Ptr<City>));
    EXPECT_NE(first.get(), second.get());

    const auto& binary = msgpack::MessagePackQel::Instance();
    EXPECT_EQ(binary.GetFormatter<Ptr<City>>(), binary.GetFormatter<Ptr<City>>());
    EXPECT_TRUE(Is<msgpack::CityFormatter>(binary.GetFormatter<Ptr<City>>()));
}

TEST_F(ResolversTest, TheJsonPayloadIsRawThroughTheChainAndBase64Directly)
{
    // The default chain asks the container resolver first, so its raw formatter wins over the one
    // that JsonQelResolver gives for the same type.
    EXPECT_TRUE(Is<json::RawPayloadFormatter>(json::QelContainerResolver::Instance().GetFormatter<Ptr<Payload>>()));
    EXPECT_TRUE(Is<json::PayloadFormatter>(json::JsonQelResolver::Instance().GetFormatter<Ptr<Payload>>()));
    EXPECT_TRUE(Is<json::RawPayloadFormatter>(JsonSerializer::DefaultResolver()->GetFormatter<Ptr<Payload>>()));
}

TEST_F(ResolversTest, EachResolverAnswersOnlyItsOwnTypes)
{
    const auto& container = json::QelContainerResolver::Instance();
    EXPECT_EQ(container.GetFormatter<Ptr<Vellacad>>(), nullptr);
    EXPECT_TRUE(Is<json::ContainerOfFormatter<Vellacad>>(container.GetFormatter<Ptr<ContainerOf<Vellacad>>>()));
    EXPECT_TRUE(Is<json::PaginatedFindOfFormatter<ZentorContent>>(
        container.GetFormatter<Ptr<PaginatedFindOf<ZentorContent>>>()));
    EXPECT_EQ(container.GetFormatter<std::int32_t>(), nullptr);
    EXPECT_EQ(json::JsonQelResolver::Instance().GetFormatter<std::int32_t>(), nullptr);
    EXPECT_EQ(JsonSerializer::DefaultResolver()->GetFormatter<Ptr<ContainerOf<City>>>(), nullptr);
    EXPECT_TRUE(Is<json::VellacadFormatter>(JsonSerializer::DefaultResolver()->GetFormatter<Ptr<Vellacad>>()));

    const auto& qel = msgpack::MessagePackQel::Instance();
    EXPECT_EQ(qel.GetFormatter<Ptr<ZentorContent>>(), nullptr);
    EXPECT_EQ(qel.GetFormatter<Ptr<ContainerOf<Vellacad>>>(), nullptr);
    // A list of cities comes from the table resolver, which in turn knows no list of textures.
    EXPECT_EQ(qel.GetFormatter<List<Ptr<City>>>(), nullptr);
    EXPECT_TRUE(Is<msgpack::ContainerOfFormatter<Vellacad>>(
        msgpack::QelContainerResolver::Instance().GetFormatter<Ptr<ContainerOf<Vellacad>>>()));
    EXPECT_TRUE(Is<MsgPackListFormatter<Ptr<City>>>(TableDatabaseResolver::Instance().GetFormatter<List<Ptr<City>>>()));
    EXPECT_EQ(TableDatabaseResolver::Instance().GetFormatter<List<Ptr<Texture>>>(), nullptr);
    EXPECT_TRUE(
        Is<msgpack::PayloadFormatter>(MsgPackSerializer::DefaultOptions().Resolver().GetFormatter<Ptr<Payload>>()));
}

TEST_F(ResolversTest, ConcurrentFirstRequestsShareOneFormatter)
{
    // A type that no other test asks for, so that its slot is still empty.
    using Fresh = List<List<Ptr<Texture>>>;
    // The size is fixed before the threads start, so each one writes its own element and no
    // reallocation moves the slots under them.
    std::vector<const MsgPackFormatter<Fresh>*> found(8);
    {
        // The jthread destructors join at the end of this block, so every slot is written before
        // the checks read it.
        std::vector<std::jthread> threads;
        for (auto& slot : found)
            threads.emplace_back(
                [&slot] { slot = MsgPackSerializer::StandardOptions().Resolver().GetFormatter<Fresh>(); });
    }
    // Needed beside the next check, which eight nulls would also pass.
    EXPECT_NE(found.front(), nullptr);
    EXPECT_THAT(found, Each(found.front()));
}

/// Hands out a formatter of another type than the one asked for.
class MistakenResolver final : public CachingResolver<JsonFamily, ResolverSlot::Qel> {
    const FormatterBase* Make(const TypeRequest&) const override
    {
        // Static, so that the returned pointer stays valid after the call.
        static const json::TextureFormatter texture;
        return &texture;
    }
};

TEST_F(ResolversTest, AFormatterOfAnotherTypeIsACastError)
{
    // A type of its own, so that the slot this resolver shares with the typed resolver is still empty.
    using Unused = List<Ptr<ZentorBaseData>>;
    const MistakenResolver mistaken;
    EXPECT_THROW(mistaken.GetFormatter<Unused>(), InvalidCastError);
    EXPECT_THROW(mistaken.GetFormatter<Unused>(), InvalidCastError) << "the slot stays empty";
}

TEST_F(ResolversTest, RegistrationAfterTheSerializersWereUsedIsRefused)
{
    // The fixture has already registered once; the restart clears that state, and the Serialize
    // call then puts the defaults to use before QEL3V can set them.
    RestartRuntime();
    EXPECT_FALSE(QEL3V::ResolversInited());
    JsonSerializer::Serialize(std::int32_t{1});
    EXPECT_THROW(QEL3V(), InvalidOperationError);
    EXPECT_FALSE(QEL3V::ResolversInited());
}

} // namespace
} // namespace orbisk::qel3v::test
