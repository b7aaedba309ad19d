/*
 * Checks the typed container classes, the one-time registration of their formatters and the shared
 * general data. Registration puts the typed resolvers into the default chains of both serializers,
 * and those defaults freeze at first use, so the order of calls matters here. The fixture
 * registers before a test body runs; the last test does without it and finds the serializers with
 * their own types only.
 */
#include "serializers/json/json_serializer.h"
#include "serializers/json/resolvers.h"
#include "serializers/msgpack/msgpack_serializer.h"
#include "serializers/msgpack/resolvers.h"
#include "serializers/tables/table_database_resolver.h"
#include "serializers/typed/general_data.h"
#include "serializers/typed/records.h"
#include "serializers_test.h"

namespace orbisk::qel3v::test {
namespace {

using namespace testing;

using TypedClassesTest = SerializersTest;

TEST_F(TypedClassesTest, TheIdentifierIsThePieceBeforeTheLastOne)
{
    struct Row {
        std::string address;
        std::string piece;
    };
    // The text is split at each slash and the last piece but one is taken, so a trailing slash
    // decides: with it an empty piece follows 4f1c, without it 4f1c is itself the last. In a// and
    // /x the chosen piece is empty.
    for (const auto& [address, piece] : std::vector<Row>{
             {"https://school.invalid/containers/4f1c/", "4f1c"},
             {"https://school.invalid/containers/4f1c", "containers"},
             {"a//", ""},
             {"/x", ""},
         }) {
        ContainerBase container;
        container.url = address;
        container.owner = address;
        EXPECT_EQ(container.uuid(), piece) << address;
        EXPECT_EQ(container.owner_username(), piece) << address;
    }
}

TEST_F(TypedClassesTest, AnAddressWithoutSlashOrWithoutTextHasNoIdentifier)
{
    ContainerBase container;
    // An unset address is an invalid operation, while text without a slash, empty text included,
    // has no piece before the last and is out of range.
    EXPECT_THROW(container.uuid(), InvalidOperationError);
    container.url = "nothing-here";
    EXPECT_THROW(container.uuid(), OutOfRangeError);
    container.owner = "";
    EXPECT_THROW(container.owner_username(), OutOfRangeError);
}

TEST_F(TypedClassesTest, AGenericContainerTakesOnlyTheAddressOfItsBase)
{
    ContainerBase base;
    base.url = "https://school.invalid/containers/7/";
    base.name = "school";
    base.created = DateTime(2020, 1, 2);

    const ContainerOf<Vellacad> container(base);

    EXPECT_EQ(container.url, base.url);
    EXPECT_EQ(container.name, std::nullopt);
    EXPECT_EQ(container.created, DateTime());
    // Building from a base creates an empty payload, whereas the default constructor leaves it
    // null.
    ASSERT_NE(container.payload, nullptr);
    EXPECT_EQ(container.payload->type, 0);
    EXPECT_EQ(container.payload->value, nullptr);
    EXPECT_EQ(ContainerOf<Vellacad>().payload, nullptr);
}

TEST_F(TypedClassesTest, RegistrationHappensOnceWithTheResolversInOrder)
{
    EXPECT_TRUE(QEL3V::ResolversInited());
    QEL3V again; // Would throw if it registered again, now that the defaults have been used.

    const auto json = std::dynamic_pointer_cast<const CompositeResolver<JsonFamily>>(JsonSerializer::DefaultResolver());
    ASSERT_NE(json, nullptr);
    // The order is part of the contract: the container resolver must precede JsonQelResolver for
    // payloads to come out raw.
    EXPECT_THAT(json->Members(),
                ElementsAre(&json::QelContainerResolver::Instance(), &json::JsonQelResolver::Instance(),
                            &BuiltInResolver<JsonFamily>::Instance(), &GenericResolver<JsonFamily>::Instance()));

    const auto binary =
        std::dynamic_pointer_cast<const CompositeResolver<MsgPackFamily>>(MsgPackSerializer::DefaultOptions().resolver);
    ASSERT_NE(binary, nullptr);
    EXPECT_THAT(binary->Members(),
                ElementsAre(&msgpack::QelContainerResolver::Instance(), &msgpack::MessagePackQel::Instance(),
                            &BuiltInResolver<MsgPackFamily>::Instance(), &GenericResolver<MsgPackFamily>::Instance(),
                            &TableDatabaseResolver::Instance()));
}

TEST_F(TypedClassesTest, DefaultsCannotChangeOnceUsed)
{
    // The argument is evaluated first and is itself a use of the JSON defaults; for MessagePack
    // the next statement does that.
    EXPECT_THROW(JsonSerializer::SetDefaultResolver(JsonSerializer::DefaultResolver()), InvalidOperationError);
    MsgPackSerializer::DefaultOptions();
    EXPECT_THROW(MsgPackSerializer::SetDefaultOptions(MsgPackSerializer::StandardOptions()), InvalidOperationError);
}

TEST_F(TypedClassesTest, TheGeneralDataHoldsTheOneListOfSchools)
{
    auto& general = general_data::GeneralData::Instance();
    EXPECT_EQ(&general, &general_data::GeneralData::Instance());
    EXPECT_EQ(&general.vellacads, &general_data::Vellacads::Instance());
    EXPECT_EQ(general.volume, 0);
}

TEST(TypedClassesWithoutRegistration, TheSerializersKnowOnlyTheirOwnTypes)
{
    // This is a plain TEST because the fixture's constructor would register the typed formatters,
    // so the test holds its own runtime.
    const Runtime runtime;
    EXPECT_EQ(JsonSerializer::Serialize(Text("a")), R"("a")");
    EXPECT_THROW(JsonSerializer::Serialize(std::make_shared<City>()), FormatterNotRegisteredError);
    EXPECT_THROW(MsgPackSerializer::Serialize(std::make_shared<City>()), FormatterNotRegisteredError);
}

} // namespace
} // namespace orbisk::qel3v::test
