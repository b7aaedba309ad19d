/*
 * Builds small table databases, turns them into binary images and checks what comes back. Row
 * helpers feed a DatabaseBuilder, its image goes into a MemoryDatabase, and lookups then run on
 * the tables of that database. The tests cover exact, closest and range lookups, views, the byte
 * layout as Python reads it, repeated keys, immutable changes and damaged images. An image is a
 * MessagePack map from table name to offset and length, followed by the row arrays, and the
 * offsets count from the end of that map.
 */
#include "serializers/msgpack/msgpack_serializer.h"
#include "serializers/tables/memory_database.h"
#include "serializers_test.h"

#include <sstream>

namespace orbisk::qel3v::test {
namespace {

using namespace testing;

using TablesTest = SerializersTest;

// The four values are written as one array in this order, so a nameless city with id 1 takes the
// bytes 94 01 C0 C0 C0.
Ptr<City> CityOf(std::int32_t id, Text name = std::nullopt)
{
    return std::make_shared<City>(City{id, std::move(name), std::nullopt, nullptr});
}

Ptr<ContainerIndex> IndexOf(Text uuid, Text etag = std::nullopt)
{
    return std::make_shared<ContainerIndex>(ContainerIndex{std::move(uuid), std::move(etag)});
}

Ptr<Vellacad> SchoolOf(Text uuid)
{
    auto school = std::make_shared<Vellacad>();
    school->uuid_ = std::move(uuid);
    school->currencies = std::vector<Text>{"dmd"};
    return school;
}

std::vector<std::int32_t> Ids(const RangeView<City>& view)
{
    std::vector<std::int32_t> ids;
    for (const auto& city : view)
        ids.push_back(city->Id);
    return ids;
}

MemoryDatabase Read(const Bytes& image)
{
    return MemoryDatabase(image);
}

// The detour through an image puts the rows in key order, so tests may pass them in any order. An
// empty list still gives a table, with no rows.
MemoryDatabase Cities(std::vector<Ptr<City>> cities)
{
    return Read(DatabaseBuilder().Append(cities).Build());
}

TEST_F(TablesTest, TheClosestRowIsTheExactOneOrTheNearestOnTheAskedSide)
{
    const auto db = Cities({CityOf(30), CityOf(10), CityOf(20)});
    const auto& cities = *db.GetCityTable();
    struct Row {
        std::int32_t key;
        bool selectLower;
        std::int32_t id;
    };
    // Past either end the side no longer matters: 5 with selectLower has nothing below it and
    // yields 10, and 35 without it yields 30.
    for (const auto& [key, selectLower, id] : std::vector<Row>{
             {25, true, 20},
             {25, false, 30},
             {5, true, 10},
             {5, false, 10},
             {35, false, 30},
             {35, true, 30},
             {20, true, 20},
             {20, false, 20},
         }) {
        EXPECT_EQ(cities.FindClosestById(key, selectLower)->Id, id) << key << " " << selectLower;
    }
    EXPECT_EQ(Cities({}).GetCityTable()->FindClosestById(1), nullptr);
}

TEST_F(TablesTest, ARangeHoldsTheKeysBetweenItsEnds)
{
    const auto db = Cities({CityOf(10), CityOf(20), CityOf(30)});
    const auto& cities = *db.GetCityTable();
    struct Row {
        std::int32_t min;
        std::int32_t max;
        bool ascendant;
        std::vector<std::int32_t> ids;
    };
    // Both ends are inclusive and need not be keys themselves. Ends in the wrong order, as in 25
    // to 15, give an empty view and no error; ascendant changes only the order of the result.
    for (const auto& [min, max, ascendant, ids] : std::vector<Row>{
             {15, 25, true, {20}},
             {15, 35, true, {20, 30}},
             {15, 35, false, {30, 20}},
             {10, 30, true, {10, 20, 30}},
             {25, 15, true, {}},
             {31, 40, true, {}}, // wholly above the keys
             {-5, 5, true, {}},  // wholly below
             {21, 29, true, {}}, // between two keys
         }) {
        EXPECT_THAT(Ids(cities.FindRangeById(min, max, ascendant)), ElementsAreArray(ids)) << min << ".." << max;
    }
    EXPECT_EQ(Cities({}).GetCityTable()->FindRangeById(0, 100).Count(), 0);
}

TEST_F(TablesTest, UniqueLookupsFindTheRowOrSayWhatWasMissing)
{
    const auto db = Cities({CityOf(7, "Lviv")});
    EXPECT_EQ(db.GetCityTable()->FindById(7)->Name, "Lviv");
    Ptr<City> found;
    EXPECT_FALSE(db.GetCityTable()->TryFindById(8, found));
    EXPECT_EQ(found, nullptr);

    // The image has no container index.
    const auto& index = *db.GetContainerIndexTable();
    // A table that the image lacks reads as an empty table rather than as null.
    EXPECT_EQ(index.Count(), 0);
    Ptr<ContainerIndex> row;
    EXPECT_FALSE(index.TryFindByuuid("a1", row));
    try {
        index.FindByuuid("a1");
        FAIL();
    } catch (const KeyNotFoundError& error) {
        EXPECT_STREQ(error.what(), "DataType: orbisk::qel3v::ContainerIndex, Key: a1");
    }
    EXPECT_THROW(db.GetCityTable()->FindById(8), KeyNotFoundError);
}

TEST_F(TablesTest, NamesAreFoundExactlyAndAllRowsOfTheClosestNameTogether)
{
    const auto db = Cities({CityOf(1, "Oslo"), CityOf(2, "Rome"), CityOf(3, "Oslo")});
    const auto& cities = *db.GetCityTable();

    // Names may repeat and the order among equal names is left open, hence the unordered matcher.
    EXPECT_THAT(Ids(cities.FindByName("Oslo")), UnorderedElementsAre(1, 3));
    EXPECT_EQ(cities.FindByName("oslo").Count(), 0);
    // Paris lies between Oslo and Rome. The lower side is the default, so both Oslo rows come
    // back, while false picks Rome.
    EXPECT_THAT(Ids(cities.FindClosestByName("Paris")), UnorderedElementsAre(1, 3));
    EXPECT_THAT(Ids(cities.FindClosestByName("Paris", false)), ElementsAre(2));
    EXPECT_THAT(Ids(cities.FindRangeByName("A", "P")), UnorderedElementsAre(1, 3));
    // Descending order puts Rome first; the wildcards stand for the two Oslo rows, whose mutual
    // order is not fixed.
    EXPECT_THAT(Ids(cities.FindRangeByName("Oslo", "Rome", false)), ElementsAre(2, _, _));
    EXPECT_EQ(cities.FindRangeByName("S", "Z").Count(), 0);
    EXPECT_EQ(cities.SortByName().Last()->Id, 2);
}

TEST_F(TablesTest, TextKeysSortByUtf16Units)
{
    // U+1F600 is a surrogate pair, which sorts before U+FF21; by code point it would come after.
    const auto db = Read(DatabaseBuilder()
                             .Append(std::vector{IndexOf("\uFF21"), IndexOf("b"), IndexOf("\U0001F600"), IndexOf("ab"),
                                                 IndexOf("a"), IndexOf(std::nullopt), IndexOf("B")})
                             .Build());
    std::vector<Text> keys;
    for (const auto& row : db.GetContainerIndexTable()->All())
        keys.push_back(row->uuid);
    // A missing key sorts before all text, capitals before small letters, and a prefix before the
    // longer text. The emoji starts with the unit D83D, which is below FF21.
    EXPECT_THAT(keys, ElementsAre(std::nullopt, "B", "a", "ab", "b", "\U0001F600", "\uFF21"));
    EXPECT_EQ(db.GetContainerIndexTable()->FindByuuid("\U0001F600")->uuid, "\U0001F600");
}

TEST_F(TablesTest, AViewCountsChecksItsIndexAndKeepsItsRowsAlive)
{
    RangeView<City> view;
    {
        const auto db = Cities({CityOf(1), CityOf(2), CityOf(3)});
        // The database dies at the end of this block while the view lives on, so the view has to
        // share ownership of the rows.
        view = db.GetCityTable()->All().Reversed();
    }
    EXPECT_EQ(view.Count(), 3);
    EXPECT_EQ(view.First()->Id, 3);
    // Positions count in the direction of the view: index 2 of 3, 2, 1 is id 1.
    EXPECT_EQ(view[2]->Id, 1);
    const auto message = [](const auto& call) {
        try {
            call();
        } catch (const OutOfRangeError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { (void)view[-1]; }), "index < 0");
    EXPECT_EQ(message([&] { (void)view[3]; }), "count <= index");
    EXPECT_EQ(message([] { (void)RangeView<City>().First(); }), "view is empty");
}

TEST_F(TablesTest, AnImageReadsBackToEqualTablesInItsOrder)
{
    const Bytes image = DatabaseBuilder()
                            .Append(std::vector{SchoolOf("s2"), SchoolOf("s1")})
                            .Append(std::vector{CityOf(2, "Kyiv"), CityOf(1, "Odesa")})
                            .Append(std::vector{IndexOf("c", "e1")})
                            .Build();
    const MemoryDatabase db(image);
    EXPECT_THAT(Ids(db.GetCityTable()->All()), ElementsAre(1, 2));
    EXPECT_EQ(db.GetVellacadTable()->FindBy_uuid("s2")->currencies, std::vector<Text>{"dmd"});
    EXPECT_EQ(db.GetContainerIndexTable()->FindByuuid("c")->etag, "e1");

    // The second image is built from the tables just read, so the check below covers reading and
    // writing together.
    const Bytes again = db.ToDatabaseBuilder().Build();
    // The script unpacks the header, then cuts each table out of the rest by its offset and
    // length. An extension value holds the uncompressed size as a five-byte integer, followed by
    // an LZ4 block.
    const std::string output = Python(R"(
import lz4.block, msgpack, sys
data = open(sys.argv[1], 'rb').read()
unpacker = msgpack.Unpacker(raw=False)
unpacker.feed(data)
header = unpacker.unpack()
body = data[unpacker.tell():]
print(list(header.items()))
for name, (offset, length) in header.items():
    rows = msgpack.unpackb(body[offset:offset + length], raw=False)
    if isinstance(rows, msgpack.ExtType):
        size = int.from_bytes(rows.data[1:5], 'big', signed=True)
        rows = msgpack.unpackb(lz4.block.decompress(rows.data[5:], uncompressed_size=size), raw=False)
    print(name, rows)
)",
                                      again);
    // The offsets are running sums: cities takes 20 bytes, ContainerIndex starts at 20 and takes
    // 17, so Vellacads starts at 37. Cities are written as arrays, the other two row types as maps
    // with named fields.
    EXPECT_EQ(output, "[('cities', [0, 20]), ('ContainerIndex', [20, 17]), ('Vellacads', [37, 91])]\n"
                      "cities [[1, 'Odesa', None, None], [2, 'Kyiv', None, None]]\n"
                      "ContainerIndex [{'uuid': 'c', 'etag': 'e1'}]\n"
                      "Vellacads [{'__uuid': 's1', '__etag': None, 'name': None, 'description': None, "
                      "'currencies': ['dmd'], 'texture': None, 'sv': 0}, {'__uuid': 's2', '__etag': None, "
                      "'name': None, 'description': None, 'currencies': ['dmd'], 'texture': None, 'sv': 0}]\n");
    // Every header number in its five-byte form.
    EXPECT_THAT(ToHex(again), StartsWith(ToHex(Hex("83 A6636974696573 92 D200000000 D200000014 AE"))));
}

TEST_F(TablesTest, RowArraysOf64BytesOrMoreAreCompressed)
{
    // One city is 6 bytes and a name of 32 to 255 bytes takes two more than its length.
    const auto imageOf = [](std::size_t nameLength) {
        return DatabaseBuilder().Append(std::vector{CityOf(1, std::string(nameLength, 'x'))}).Build();
    };
    // With 56 letters the row array has 1 + 1 + 1 + 2 + 56 + 2 = 63 bytes and stays plain; one
    // letter more makes 64 and gets it compressed.
    const Bytes plain = imageOf(56);
    const Bytes compressed = imageOf(57);
    // Map head, the name with its length byte, array head and two five-byte numbers make 19 bytes,
    // which the script below skips as well.
    const std::size_t header = 1 + 7 + 1 + 5 + 5;
    EXPECT_EQ(plain.size(), header + 63);
    EXPECT_EQ(plain[header], 0x91);
    EXPECT_EQ(compressed[header], 0xC7);
    EXPECT_EQ(compressed[header + 2], 99);
    EXPECT_EQ(Read(plain).GetCityTable()->FindById(1)->Name->size(), 56u);
    EXPECT_EQ(Read(compressed).GetCityTable()->FindById(1)->Name->size(), 57u);

    const std::string output = Python(R"(
import lz4.block, msgpack, sys
data = open(sys.argv[1], 'rb').read()
ext = msgpack.unpackb(data[19:])
length = int.from_bytes(ext.data[1:5], 'big', signed=True)
print(ext.code, ext.data[0], length, msgpack.unpackb(lz4.block.decompress(ext.data[5:], uncompressed_size=length)))
)",
                                      compressed);
    // 210 is D2, the tag of a signed 32-bit integer, so the size takes five bytes even for a value
    // as small as 64.
    EXPECT_EQ(output, "99 210 64 [[1, '" + std::string(57, 'x') + "', None, None]]\n");
}

TEST_F(TablesTest, AppendingATableTwiceFailsAndLeavesTheBuilderAsItWas)
{
    DatabaseBuilder builder;
    builder.Append(std::vector{CityOf(1)});
    // Build does not use up the builder. A later call must give the same bytes, which shows that
    // the refused Append left no trace.
    const Bytes before = builder.Build();
    try {
        builder.Append(std::vector{CityOf(2)});
        FAIL();
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(),
                     "TableName is already appended in builder. TableName: cities Type:orbisk::qel3v::City");
    }
    EXPECT_EQ(builder.Build(), before);
    std::ostringstream stream;
    builder.WriteToStream(stream);
    EXPECT_EQ(stream.str(), ByteView(before).AsText());
    EXPECT_THROW(DatabaseBuilder().Append(std::vector<Ptr<City>>{nullptr}), ArgumentError);
}

TEST_F(TablesTest, ValidationReportsEveryRepeatedKey)
{
    const auto db = Cities({CityOf(5), CityOf(5), CityOf(7), CityOf(5)});
    const ValidateResult result = db.Validate();
    ASSERT_TRUE(result.IsFailed());
    // Three rows with id 5 give two lines: the first row passes and each further one is a failure.
    EXPECT_EQ(result.FormatFailedResults(), "orbisk::qel3v::City - Unique failed: Id, value = 5\n"
                                            "orbisk::qel3v::City - Unique failed: Id, value = 5\n");
    EXPECT_FALSE(Cities({CityOf(5), CityOf(7)}).Validate().IsFailed());

    // A table takes its rows as given, sorted or not.
    const auto unsorted = std::make_shared<const std::vector<Ptr<City>>>(std::vector{CityOf(5), CityOf(7), CityOf(5)});
    const MemoryDatabase given(std::make_shared<CityTable>(unsorted), nullptr, nullptr);
    // The two rows with id 5 are not neighbours here, so comparing adjacent rows in the given
    // order would miss the repeat.
    EXPECT_EQ(given.Validate().FailedResults().size(), 1u);
}

TEST_F(TablesTest, TheImmutableBuilderMakesNewDatabasesAndKeepsTheOldOnes)
{
    const auto original = std::make_shared<const MemoryDatabase>(Cities({CityOf(10, "a"), CityOf(20, "b")}));
    ImmutableBuilder builder(original);

    // Diff replaces the row whose id is known and adds the other, so 20 gets a new name and 15
    // lands between 10 and 20.
    builder.Diff({CityOf(20, "B"), CityOf(15, "new")});
    const auto changed = builder.Build();
    EXPECT_THAT(Ids(changed->GetCityTable()->All()), ElementsAre(10, 15, 20));
    EXPECT_EQ(changed->GetCityTable()->FindById(20)->Name, "B");
    EXPECT_EQ(original->GetCityTable()->FindById(20)->Name, "b");
    // An untouched table is shared between the two databases, not copied.
    EXPECT_EQ(changed->GetContainerIndexTable(), original->GetContainerIndexTable());

    // An unknown id is no error, and the next Build still gives a new database with the same rows.
    builder.RemoveCity({99});
    EXPECT_NE(builder.Build(), changed);
    EXPECT_THAT(Ids(builder.Build()->GetCityTable()->All()), ElementsAre(10, 15, 20));
    // The builder carries its changes forward: 15 came from the earlier Diff and is what remains.
    builder.RemoveCity({10, 20});
    EXPECT_THAT(Ids(builder.Build()->GetCityTable()->All()), ElementsAre(15));
    builder.ReplaceAll(std::vector{CityOf(3), CityOf(1)});
    EXPECT_THAT(Ids(builder.Build()->GetCityTable()->All()), ElementsAre(1, 3));

    builder.Diff(std::vector{IndexOf("z"), IndexOf("y")});
    EXPECT_EQ(builder.Build()->GetContainerIndexTable()->All().First()->uuid, "y");
}

TEST_F(TablesTest, TablesAreFoundByTheirExactNameAndDescribeThemselves)
{
    const auto db = Cities({CityOf(1)});
    EXPECT_EQ(MemoryDatabase::GetTable(db, "cities"), db.GetCityTable());
    EXPECT_EQ(MemoryDatabase::GetTable(db, "Cities"), nullptr);
    EXPECT_EQ(MemoryDatabase::GetTable(db, "Vellacads")->Count(), 0);

    const MetaDatabase& meta = MemoryDatabase::GetMetaDatabase();
    EXPECT_EQ(&meta, &MemoryDatabase::GetMetaDatabase());
    EXPECT_THAT(meta.at("Vellacads").properties,
                ElementsAre("__uuid", "__etag", "name", "description", "currencies", "texture"));
    const MetaIndex& byName = meta.at("cities").indexes.at(1);
    EXPECT_THAT(byName.keyProperties, ElementsAre("Name"));
    EXPECT_FALSE(byName.isUnique);
    EXPECT_EQ(byName.comparer, "ordinal");
}

TEST_F(TablesTest, DamagedImagesFailAndLeaveNoDatabase)
{
    const Bytes valid = DatabaseBuilder().Append(std::vector{CityOf(1)}).Build();
    struct Row {
        std::string what;
        Bytes image;
        std::string error;
    };
    const auto header = [](std::string entry) { return Hex("81 A6636974696573 " + entry); };
    // One row array of six bytes, so an entry with offset 0 and length 6 would fit exactly; offset
    // 1 with that length, or a length of 12, runs past the end.
    const Bytes body = Hex("91 94 01 C0 C0 C0");
    const auto with = [&](Bytes head) {
        head.insert(head.end(), body.begin(), body.end());
        return head;
    };
    const std::vector<Row> rows{
        {"nil value", with(header("C0")), "operation"},
        {"three numbers", with(header("93 00 06 00")), "operation"},
        {"negative offset", with(header("92 D2FFFFFFFF D200000006")), "range"},
        {"beyond the body", with(header("92 D200000001 D200000006")), "range"},
        {"negative length", with(header("92 D200000000 D2FFFFFFFF")), "range"},
        {"cut header", Hex("81 A6636974696573 92 D2000000"), "format"},
        {"rows with a nil", with(header("92 00 06")), "format"},
        {"longer than the body", with(header("92 00 0C")), "range"},
    };
    Bytes nilRow = header("92 00 02");
    nilRow.push_back(0x91);
    nilRow.push_back(0xC0);
    for (const auto& [what, image, error] : rows) {
        // This case needs a body of its own, an array holding a single nil, so the image from the
        // list is replaced.
        const Bytes& bytes = what == "rows with a nil" ? nilRow : image;
        try {
            Read(bytes);
            ADD_FAILURE() << what;
        } catch (const OutOfRangeError&) {
            EXPECT_EQ(error, "range") << what;
        } catch (const InvalidOperationError&) {
            EXPECT_EQ(error, "operation") << what;
        } catch (const FormatError&) {
            EXPECT_EQ(error, "format") << what;
        }
    }
    EXPECT_EQ(Read(valid).GetCityTable()->Count(), 1);

    // An LZ4 block that claims to grow beyond what LZ4 can give.
    Bytes compressed = header("92 00 09");
    // The extension has a 3-byte head and 6 bytes of data: a size of 2147483647 in five bytes and
    // a block of one byte, 9 in all. LZ4 expands at most about 255 times, so one byte cannot give
    // that size.
    for (const std::uint8_t byte : Hex("C7 06 63 D2 7FFFFFFF 10"))
        compressed.push_back(byte);
    EXPECT_THROW(Read(compressed), FormatError);
}

} // namespace
} // namespace orbisk::qel3v::test
