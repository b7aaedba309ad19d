/*
 * Pins down the MessagePack form of the model types byte by byte and checks that damaged input
 * ends in FormatError. Pack and Unpack wrap MsgPackSerializer with its default options; the tests
 * on nesting depth and compression call it directly with options of their own. Expected bytes are
 * written as spaced hex and pass through Hex and ToHex, so both sides compare in the same
 * notation. Python reads two of the outputs as an independent check.
 */
#include "serializers/msgpack/formatters.h"
#include "serializers/msgpack/msgpack_serializer.h"
#include "serializers_test.h"

namespace orbisk::qel3v::test {
namespace {

using namespace testing;

using MsgPackFormattersTest = SerializersTest;

template <class T>
Bytes Pack(const T& value)
{
    return MsgPackSerializer::Serialize(value);
}

// Only views the bytes; a temporary from Hex lives until the end of the calling expression, which
// is long enough for the read.
template <class T>
T Unpack(ByteView bytes)
{
    return MsgPackSerializer::Deserialize<T>(bytes);
}

// The default texts match the A44F736C6F ("Oslo") and A24E4F ("NO") in the expected bytes.
Ptr<City> CityWith(std::int32_t id, Text name = "Oslo", Text country = "NO")
{
    return std::make_shared<City>(City{id, std::move(name), std::move(country), nullptr});
}

// The numbers differ in encoded size: 41 fits in one byte, -300 needs 16 bits and 70000 needs 32.
// Etag and last_modified are left unset on purpose, as the Python test looks at both.
Ptr<ContainerOf<Vellacad>> School()
{
    auto school = std::make_shared<Vellacad>();
    school->uuid_ = "5b2e";
    school->name = "Ліцей";
    school->currencies = std::vector<Text>{"dmd", std::nullopt};
    school->texture = std::make_shared<Texture>(Texture{2, -300, "t-9"});
    school->sv = 70000;
    auto container = std::make_shared<ContainerOf<Vellacad>>();
    container->url = "https://school.invalid/containers/5b2e/";
    // Five ticks are 500 ns, the nanoseconds Python prints below.
    container->expire = DateTime(2030, 1, 1, 0, 0, 0, DateTimeKind::Utc).AddTicks(5);
    container->created = DateTime(2017, 10, 11, 13, 28, 38, DateTimeKind::Utc);
    container->payload = std::make_shared<PayloadOf<Vellacad>>(PayloadOf<Vellacad>{41, school});
    return container;
}

TEST_F(MsgPackFormattersTest, ACityIsAnArrayOfFourWithSmallestIntegers)
{
    struct Row {
        std::int32_t id;
        std::string bytes;
    };
    // 94 opens an array of four and C0 is the missing position. The ids sit just past the limits
    // of the shorter forms: 200 no longer fits the 7-bit form and takes CC, -33 is one below the
    // single-byte range and takes D0, and -40000 is too low for 16 bits and takes D2.
    for (const auto& [id, bytes] : std::vector<Row>{
             {200, "94 CCC8 A44F736C6F A24E4F C0"},
             {-1, "94 FF A44F736C6F A24E4F C0"},
             {70000, "94 CE00011170 A44F736C6F A24E4F C0"},
             {-33, "94 D0DF A44F736C6F A24E4F C0"},
             {-40000, "94 D2FFFF63C0 A44F736C6F A24E4F C0"},
         }) {
        EXPECT_EQ(ToHex(Pack(CityWith(id))), ToHex(Hex(bytes))) << id;
        EXPECT_EQ(Unpack<Ptr<City>>(Hex(bytes))->Id, id);
    }

    auto city = CityWith(1);
    city->Coord = std::make_shared<City::GeoPosition>(City::GeoPosition{10.75, -0.5});
    // Doubles do not shrink: each takes CB and eight bytes, even for -0.5.
    EXPECT_EQ(ToHex(Pack(city)), ToHex(Hex("94 01 A44F736C6F A24E4F 92 CB4025800000000000 CBBFE0000000000000")));
}

TEST_F(MsgPackFormattersTest, AShortCityArrayLeavesTheRestAndALongOneIsCut)
{
    // Two elements only: id 5 and name "A". The members without an element keep their start
    // values.
    const auto shortCity = Unpack<Ptr<City>>(Hex("92 05 A141"));
    EXPECT_EQ(shortCity->Id, 5);
    EXPECT_EQ(shortCity->Name, "A");
    EXPECT_EQ(shortCity->Country, std::nullopt);
    EXPECT_EQ(shortCity->Coord, nullptr);

    // Six elements: the fifth, a map holding an array, and the sixth, a text, must be read past
    // whole, or bytes would be left over after the value.
    const auto longCity = Unpack<Ptr<City>>(Hex("96 05 A141 C0 C0 81A178 93010203 A3787878"));
    EXPECT_EQ(longCity->Name, "A");
}

TEST_F(MsgPackFormattersTest, AbsentMembersAreNilAndNilIsAbsent)
{
    const Bytes bytes = Pack(std::make_shared<ContainerIndex>());
    // Unlike the city, this type is a map (82, two entries) with its member names as keys.
    EXPECT_EQ(ToHex(bytes), ToHex(Hex("82 A475756964 C0 A465746167 C0")));
    const auto back = Unpack<Ptr<ContainerIndex>>(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->uuid, std::nullopt);

    EXPECT_EQ(Unpack<Ptr<ContainerIndex>>(Hex("C0")), nullptr);
    // A nil costs no level of nesting.
    MsgPackOptions shallow = MsgPackSerializer::DefaultOptions();
    shallow.maxDepth = 0;
    EXPECT_EQ(MsgPackSerializer::Deserialize<Ptr<City>>(Hex("C0"), shallow), nullptr);
    // 90 is an empty array, but it still opens a level, and a depth of 0 allows none.
    EXPECT_THROW(MsgPackSerializer::Deserialize<Ptr<City>>(Hex("90"), shallow), FormatError);

    // Here etag comes before uuid: keys are matched by name, not by position.
    EXPECT_EQ(Unpack<Ptr<ContainerIndex>>(Hex("82 A465746167 A0 A475756964 A161"))->etag, "");
}

TEST_F(MsgPackFormattersTest, UnknownKeysAreSkippedWhateverTheyHold)
{
    // The first unknown key holds a map with a nested array, the second a timestamp extension.
    // Each must be skipped to its exact end for the known key behind it to be found.
    const auto index = Unpack<Ptr<ContainerIndex>>(
        Hex("84 A178 82A16101A162 92C3CB3FF0000000000000 A475756964 A3616263 A179 D6FF00000001 A465746167 A0"));
    EXPECT_EQ(index->uuid, "abc");
    EXPECT_EQ(index->etag, "");
}

TEST_F(MsgPackFormattersTest, ThePlainContainerPutsThePayloadFirstAndTheGenericOneLast)
{
    auto plain = std::make_shared<Container>();
    plain->url = "u";
    // 300 bytes are too many for a one-byte length, so the value starts with C5 and the 16-bit
    // length 012C.
    plain->payload = std::make_shared<Payload>(Payload{1, Bytes(300, 0x7B)});
    const Bytes plainBytes = Pack(plain);
    // 17 bytes reach from the map header through the payload's type to the A5 that opens the key
    // "value".
    EXPECT_EQ(ToHex(ByteView(plainBytes).subspan(0, 17)), ToHex(Hex("8A A77061796C6F6164 82 A474797065 01 A5")));
    EXPECT_THAT(ToHex(plainBytes), HasSubstr(ToHex(Hex("A576616C7565 C5012C 7B7B"))));

    const auto generic = School();
    const Bytes genericBytes = Pack(generic);
    EXPECT_EQ(genericBytes[0], 0x8A);
    EXPECT_EQ(ToHex(ByteView(genericBytes).subspan(1, 4)), ToHex(Hex("A375726C")));

    // Each reader takes the other's order.
    plain->payload = nullptr;
    plain->created = DateTime(2001, 2, 3, 4, 5, 6, DateTimeKind::Utc);
    const auto asGeneric = Unpack<Ptr<ContainerOf<Vellacad>>>(Pack(plain));
    EXPECT_EQ(asGeneric->created, plain->created);
    EXPECT_EQ(asGeneric->url, "u");
    // The typed payload is a map, where the plain container expects binary data.
    EXPECT_THROW(Unpack<Ptr<Container>>(genericBytes), FormatError) << "a school is no byte array";

    auto emptied = School();
    emptied->payload = nullptr;
    auto asPlain = Unpack<Ptr<Container>>(Pack(emptied));
    EXPECT_EQ(asPlain->url, emptied->url);
    EXPECT_EQ(asPlain->expire, emptied->expire);
}

TEST_F(MsgPackFormattersTest, DatesAreTimestampsInTheirSmallestForm)
{
    struct Row {
        DateTime date;
        std::string bytes;
    };
    const DateTime epoch = DateTime::UnixEpoch();
    // The 32-bit form needs whole seconds from 0 up. One tick adds 100 ns, which the 64-bit form
    // stores shifted left by 34 bits: 100 times 4 gives the 190 in its upper half. Times before
    // 1970, or whose seconds need more than 34 bits, as in the year 3000, take the 96-bit form
    // with nanoseconds first and signed seconds after.
    for (const auto& [date, bytes] : std::vector<Row>{
             {epoch.AddSeconds(1), "D6FF 00000001"},
             {epoch.AddSeconds(1).AddTicks(1), "D7FF 00000190 00000001"},
             {epoch.AddSeconds(-1), "C70CFF 00000000 FFFFFFFFFFFFFFFF"},
             {DateTime(), "C70CFF 00000000 FFFFFFF1886E0900"},
             {DateTime(3000, 1, 1, 0, 0, 0, DateTimeKind::Utc), "C70CFF 00000000 00000007915ECC00"},
             {DateTime::MaxValue(), "C70CFF 3B9AC99C 0000003AFFF4417F"},
         }) {
        MsgPackWriter writer;
        writer.WriteDateTime(date);
        EXPECT_EQ(ToHex(writer.Buffer()), ToHex(Hex(bytes))) << date.ToIsoString();
        EXPECT_EQ(MsgPackReader(Hex(bytes)).ReadDateTime(), date);
    }
    MsgPackWriter local;
    // Written as the same instant in UTC, so the bytes do not depend on the time zone of the
    // machine.
    local.WriteDateTime(epoch.AddSeconds(1).ToLocalTime());
    EXPECT_EQ(ToHex(local.Buffer()), ToHex(Hex("D6FF 00000001")));
}

TEST_F(MsgPackFormattersTest, PythonReadsTheSchoolWeWrite)
{
    // raw=False makes Python refuse text that is not UTF-8; timestamp=0 keeps dates as pairs of
    // seconds and nanoseconds, so nothing is rounded.
    const std::string output = Python(R"(
import msgpack, sys
data = msgpack.unpackb(open(sys.argv[1], 'rb').read(), raw=False, timestamp=0)
print(list(data.keys()))
print(data['expire'].seconds, data['expire'].nanoseconds, data['created'].seconds, data['last_modified'].seconds)
print(data['payload'])
)",
                                      Pack(School()));

    // The -62135596800 seconds are the first day of year 1, the start value of the unset
    // last_modified.
    EXPECT_EQ(output, "['url', 'etag', 'name', 'owner', 'perm', 'expire', 'expire_task', 'created', "
                      "'last_modified', 'payload']\n"
                      "1893456000 500 1507728518 -62135596800\n"
                      "{'type': 41, 'value': {'__uuid': '5b2e', '__etag': None, 'name': 'Ліцей', 'description': None, "
                      "'currencies': ['dmd', None], 'texture': {'type': 2, 'sv': -300, 'uuid': 't-9'}, "
                      "'sv': 70000}}\n");
    const auto back = Unpack<Ptr<ContainerOf<Vellacad>>>(Pack(School()));
    // Compares the bytes, since comparing the pointers would only tell whether it is the same
    // object.
    EXPECT_EQ(Pack(back), Pack(School()));
}

TEST_F(MsgPackFormattersTest, LargeValuesAreCompressedIntoExtension99)
{
    auto page = std::make_shared<PaginatedFind>();
    // Fifty equal addresses give the compressor plenty to fold together.
    page->results = std::vector<Ptr<Container>>(50, nullptr);
    for (auto& result : *page->results) {
        result = std::make_shared<Container>();
        result->url = "https://school.invalid/containers/0123456789abcdef/";
    }
    const MsgPackOptions options = MsgPackSerializer::DefaultOptions().WithCompression(MsgPackCompression::Lz4Block);
    const Bytes packed = MsgPackSerializer::Serialize(page, options);

    // C7 has a one-byte length, so the whole block must stay below 256 bytes for this layout. The
    // type follows at index 2, then D2 with the unpacked size as a big-endian 32-bit integer, then
    // the LZ4 data.
    ASSERT_EQ(packed[0], 0xC7);
    EXPECT_EQ(packed[2], 99);
    EXPECT_EQ(packed[3], 0xD2);
    EXPECT_LT(packed.size(), Pack(page).size());
    EXPECT_EQ(MsgPackSerializer::Deserialize<Ptr<PaginatedFind>>(packed, options)->results->size(), 50u);

    // ext.data begins behind the type byte: index 0 is D2, 1 to 4 are the size and the block
    // starts at 5.
    const std::string output = Python(R"(
import lz4.block, msgpack, sys
ext = msgpack.unpackb(open(sys.argv[1], 'rb').read())
assert ext.code == 99 and ext.data[0] == 0xD2
plain = lz4.block.decompress(ext.data[5:], uncompressed_size=int.from_bytes(ext.data[1:5], 'big', signed=True))
page = msgpack.unpackb(plain, raw=False, timestamp=0)
print(len(page['results']), page['results'][49]['url'])
)",
                                      packed);
    EXPECT_EQ(output, "50 https://school.invalid/containers/0123456789abcdef/\n");

    // The same options leave a small value untouched, so the bytes equal those written without
    // compression.
    EXPECT_EQ(MsgPackSerializer::Serialize(CityWith(1), options), Pack(CityWith(1))) << "under 64 bytes stays plain";
}

TEST_F(MsgPackFormattersTest, MalformedOrHostileBytesFail)
{
    for (const std::string bytes : {
             "DD FFFFFFFF",                     // four billion elements announced
             "94 01 DB FFFFFFFF 41",            // a string of 4 GiB
             "94 01 A4 4F73",                   // cut short
             "94 01 C1 C0 C0",                  // a byte that no value begins with
             "94 CF 0000000100000000 C0 C0 C0", // beyond 32 bits
             "94 A131 C0 C0 C0",                // text for a number
             "94 01 C0 C0 81 01 02",            // a map for a position
             "94 01 C0 C0 C0 C0 C0",            // bytes after the value
             "",
         }) {
        // Announced lengths must be checked against the bytes that are really there before room is
        // made for them.
        EXPECT_THROW(Unpack<Ptr<City>>(Hex(bytes)), FormatError) << bytes;
    }
    // Apart from the first row, these use the unknown key "x" or a wrong type for etag: values
    // that are merely skipped need the same length checks as those that are kept.
    for (const std::string bytes : {
             "81 01 C0",               // a key that is no text
             "81 A178 DF FFFFFFFF",    // a map of four billion entries to skip
             "81 A178 C9 FFFFFFFF 01", // an extension of 4 GiB to skip
             "81 A465746167 C40201FF", // binary data for a text
         }) {
        EXPECT_THROW(Unpack<Ptr<ContainerIndex>>(Hex(bytes)), FormatError) << bytes;
    }
    // Each is an extension of type 63 hex, which is 99, with six bytes: D2, four for the unpacked
    // size and one of LZ4 data.
    for (const std::string bytes : {
             "C7 06 63 D2 FFFFFFFF 00", // a negative length
             "C7 06 63 D2 7FFFFFFF 00", // more than an LZ4 block of one byte can give
             "C7 06 63 D2 00000010 FF", // a damaged block
         }) {
        EXPECT_THROW(Unpack<Ptr<ContainerIndex>>(Hex(bytes)), FormatError) << bytes;
    }
}

TEST_F(MsgPackFormattersTest, TheTutoringContentHasNoBinaryForm)
{
    auto container = std::make_shared<ContainerOf<ZentorContent>>();
    container->url = "u";
    // With no payload a nil is written, and the missing formatter for the content is not needed.
    EXPECT_EQ(Unpack<Ptr<ContainerOf<ZentorContent>>>(Pack(container))->url, "u");
    container->payload = std::make_shared<PayloadOf<ZentorContent>>();
    // Even an empty payload object makes the serializer look for that formatter, on writing and
    // not only on reading.
    EXPECT_THROW(Pack(container), FormatterNotRegisteredError);
}

} // namespace
} // namespace orbisk::qel3v::test
