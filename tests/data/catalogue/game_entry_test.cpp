/*
 * Tests one catalogue entry and its set of icons. An entry is built from the server's JSON, in the
 * nested or the flat layout, and asked for targets, installation status and download address. An
 * icon set requests its named sizes through the downloader; the tests answer by hand, in an order
 * and with failures they choose, or put a map behind CachingToolsSet in place of the disk. Loaded
 * pictures share one memory budget, so loading one set can empty an older one, and several tests
 * follow which sets still hold theirs.
 */
#include "connection/files/files_downloader.h"
#include "connection/servers/server_selector.h"
#include "data/catalogue/games/game_description_data.h"
#include "support/core/core_test.h"
#include "support/core/envelopes.h"
#include "support/fake_package_bridge.h"
#include "support/heap_in_use.h"

#include <fmt/format.h>

namespace orbisk::test {

namespace {

using namespace qel3;
using testing::ElementsAre;

// Parsed anew at each call, so a test can change its copy without touching another's. Version 8
// groups addresses, codes and versions by platform; the flat layouts tested below, 3 and 7, keep
// such members at the top level.
Json ServerEntry()
{
    return ParseJson(R"({"sv":8,"mt":{"0":0,"1":1,"2":3,"3":1,"4":3},
        "icons":{"sv":0,"hd":"h","xhd":"","sd":"s"},
        "name":{"sv":0,"default":"Atlas","dict":{}},"description":{"sv":0,"default":"Maps","dict":{}},
        "tech_name":"atlas","type":"schoolbook",
        "subjects_experience":[{"subject_id":14,"experience":6},{"subject_id":50,"experience":122}],
        "platforms":{"android":{"url":"https://store.test/atlas","screenshots":["a"],"bundle_id":"org.atlas",
                                "version":"1.0.7","no_internet_url":"atlas.apk.html"},
                     "windows":{"upgrade_code":"{1}"}},
        "tags":["maps"],"infinity_experience":true})");
}

// Replaces one whole member of a fresh entry. The value is JSON text, so a string needs its own
// quotes inside, and setting platforms drops both of the original ones.
std::shared_ptr<GameDescriptionData> EntryWith(std::string_view key, std::string_view value)
{
    Json json = ServerEntry();
    AsObject(json)[key] = ParseJson(value);
    return Make<GameDescriptionData>(json);
}

using GameEntryTest = CoreTest;

TEST_F(GameEntryTest, TheServerLayoutIsReadAndWrittenBackUnchanged)
{
    const auto entry = Make<GameDescriptionData>(ServerEntry());

    EXPECT_EQ(entry->GameType, GameDescriptionData::GameTypes::Schoolbook);
    EXPECT_THAT(entry->StudySubjectIds(), ElementsAre(14, 50));
    EXPECT_EQ(entry->GetTargetExperience(50), 122);
    // A subject the entry does not list counts as 0 and raises nothing. The total below is 6 for
    // subject 14 plus 122 for subject 50.
    EXPECT_EQ(entry->GetTargetExperience(7), 0);
    EXPECT_EQ(entry->TotalExperience(), 128);
    EXPECT_EQ(entry->AndroidBundleId(), "org.atlas");
    EXPECT_EQ(entry->WindowsUpgradeCode(), "{1}");
    EXPECT_EQ(entry->Icon()->SD(), "s");

    Json written = entry->Serialize();
    // The two localized texts are taken from the source before comparing, so this test says
    // nothing about how they are written. The rest has to come back as the same text.
    for (const char* text : {"name", "description"})
        AsObject(written)[text] = Member(ServerEntry(), text);
    EXPECT_EQ(WriteJson(written), WriteJson(ServerEntry()));
}

TEST_F(GameEntryTest, AnEntryWithoutScreenshotsTagsOrOtherPlatformsCodesTakesNoRoomForThem)
{
    // As a school lists most of its entries: one store page and package, no screenshots, tags or mirror.
    Json json = ServerEntry();
    JsonObject& platforms = AsObject(AsObject(json)["platforms"]);
    platforms["android"] = ParseJson(R"({"url":"https://store.test/atlas","screenshots":[],"bundle_id":"org.atlas",
                                         "version":"1.0.7"})");
    platforms["windows"] = ParseJson(R"({"version":"1.0.7"})");
    AsObject(json)["tags"] = JsonArray();

    constexpr int COUNT = 2000;
    std::vector<std::shared_ptr<GameDescriptionData>> entries;
    entries.reserve(COUNT);
    // Read after the reserve, so the vector's own storage stays out of the growth. The limit of
    // 1650 bytes allows 3,300,000 for the 2000 entries.
    const std::int64_t before = HeapBytesInUse();
    for (int n = 0; n < COUNT; ++n)
        entries.push_back(Make<GameDescriptionData>(json));
    // 1,776 bytes each when every entry held room for all of them, 1,552 with room for them only where one is set.
    EXPECT_LE((HeapBytesInUse() - before) / COUNT, 1650);
    EXPECT_EQ(entries.back()->WindowsBuildVersion(), "1.0.7");
    EXPECT_TRUE(entries.back()->ScreenshotUUIDs().empty());
}

TEST_F(GameEntryTest, TheServersOdditiesAreAcceptedAndItsMistakesAreNot)
{
    EXPECT_TRUE(EntryWith("tags", "{}")->Tags().empty());
    EXPECT_EQ(EntryWith("type", R"("book")")->GameType, GameDescriptionData::GameTypes::Undefined);
    EXPECT_EQ(Member(EntryWith("type", "null")->Serialize(), "type"), "undefined");
    EXPECT_EQ(EntryWith("icons", R"({"sd":"x","hd":null})")->Icon()->SD(), "x");
    // Icons of a newer version are passed over without an exception, which leaves the uuid empty,
    // whereas a null size in a readable set does not stop the others from being read.
    EXPECT_EQ(EntryWith("icons", R"({"sv":1,"sd":"x"})")->Icon()->SD(), "");
    // A number in quotes is accepted and logged. Text that is no number is refused below, and so
    // is a second experience for the same subject.
    EXPECT_EQ(EntryWith("subjects_experience", R"([{"subject_id":"14","experience":6}])")->GetTargetExperience(14), 6);
    EXPECT_TRUE(Log().Contains("atlas gamedata subjects_experience: expected int, got string"));

    EXPECT_THROW(EntryWith("subjects_experience", R"([{"subject_id":"x","experience":6}])"), FormatError);
    EXPECT_THROW(
        EntryWith("subjects_experience", R"([{"subject_id":1,"experience":6},{"subject_id":1,"experience":7}])"),
        ArgumentError);
    EXPECT_THROW(EntryWith("platforms", R"({"android":{"url":"","screenshots":[]}})"), KeyNotFoundError);
}

TEST_F(GameEntryTest, EachFlatVersionReadsOnlyItsOwnMembers)
{
    // One document with members of several flat versions. Read as version 3 it gives the iOS
    // bundle id but ignores infinity_experience and target_experience, though both are there; read
    // as version 7 it gives the target of 9 for subject 4.
    Json flat = ParseJson(R"({"sv":3,"icon_uuid":{"sd":"s"},"name":{"sv":0,"default":"A","dict":{}},
        "description":{"sv":0,"default":"B","dict":{}},"tech_name":"atlas","url":"u","subjects":[4],"screenshots":[],
        "tags":[],"ios_bundle_id":"ios","no_internet_url":"","infinity_experience":true,
        "target_experience":[{"sv":0,"s":4,"v":9}],"target_money":[{"sv":0,"value":30,"currency":"DMD"}],
        "android_version":"2"})");
    const auto third = Make<GameDescriptionData>(flat);
    EXPECT_EQ(third->IOSBundleId(), "ios");
    EXPECT_FALSE(third->InfinityExperience());
    EXPECT_EQ(third->GetTargetExperience(4), 0);

    AsObject(flat)["sv"] = 7;
    // Read, written and read again, so the values checked below have passed through SerializeFlat
    // as well.
    const Json rewritten = Make<GameDescriptionData>(flat)->SerializeFlat(7);
    const auto seventh = Make<GameDescriptionData>(rewritten);
    EXPECT_FALSE(HasKey(rewritten, "win_prod_code"));
    EXPECT_EQ(seventh->GetTargetExperience(4), 9);
    EXPECT_EQ(seventh->GetTargetMoney(CurrencyInfo::DMD()), 30);
    EXPECT_EQ(seventh->GetTargetMoney(CurrencyInfo::SCH()), 0);
    EXPECT_EQ(seventh->AndroidVersion(), "2");
}

TEST_F(GameEntryTest, VersionsAreComparedAsText)
{
    using enum GameDescriptionData::StatusType;
    const auto bridge = FakePackageBridge::Install();
    const auto entry = Make<GameDescriptionData>(ServerEntry());

    EXPECT_EQ(entry->Status(), NotInstalled);
    bridge->installed["org.atlas"] = "1.0.7";
    EXPECT_EQ(entry->Status(), InstalledAndUpToDate);
    // The installed 1.0.8 is later than the entry's 1.0.7 and still counts as needing an update,
    // because the status asks for the same text and not for a higher number. Run refuses in this
    // state.
    bridge->installed["org.atlas"] = "1.0.8";
    EXPECT_EQ(entry->Status(), InstalledAndNeedToUpdate);
    EXPECT_THAT([&] { entry->Run(); },
                testing::ThrowsMessage<InvalidOperationError>("Programm atlas not installed or out of date"));
    // A missing version on both sides is no match: an empty installed version and an entry without
    // one still give the status that asks for an update.
    bridge->installed["org.atlas"] = "";
    entry->SetAndroidVersion(std::nullopt);
    EXPECT_EQ(entry->Status(), InstalledAndNeedToUpdate);
}

TEST_F(GameEntryTest, ASchoolsOwnServerOffersItsMirror)
{
    const auto entry = Make<GameDescriptionData>(ServerEntry());
    EXPECT_EQ(entry->URL(), "https://store.test/atlas");

    ServerInfo local;
    local.Host = "10.0.0.5";
    local.Type = ServerType::Tessek;
    ServerSelector::Instance().AddServer(local);
    ASSERT_TRUE(ServerSelector::Instance().Select(local));
    Auth::Instance().SetHost(local.Host);

    // The entry was built before the server was selected and still follows the change, so the
    // address is worked out when asked for. It joins the selected host and the mirror's file name;
    // with that name empty, the store page is used again.
    EXPECT_EQ(entry->URL(), "http://10.0.0.5/builds/atlas.apk.html");
    entry->SetNoInternetURLSource("");
    EXPECT_EQ(entry->URL(), "https://store.test/atlas");
}

TEST_F(GameEntryTest, AnIconSetEndsOnceAndKeepsHostileUuidsOutOfTheCache)
{
    const auto icon = Make<IconData>(R"({"sd":"small","hd":"../large"})");
    int failures = 0;
    icon->Load({}, {this, [&] { ++failures; }});
    ASSERT_EQ(Server().WaitingCount(), 2);
    Server().AnswerTo("small", "", 404);
    Server().AnswerTo("large", "L");
    // The failure of the small picture ends the load, and the later arrival of the large one
    // neither repeats the callback nor makes the set ready. It is kept, though, so the second Load
    // becomes ready with an answer for the small one alone.
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(icon->IsReady());

    icon->Load();
    Server().AnswerTo("small", "S");
    EXPECT_TRUE(icon->IsReady());

    std::vector<std::string> written;
    CachingToolsSet tools;
    tools.writerBin = [&](const std::string& key, const Bytes&) { written.push_back(key); };
    // Makes sure the large picture is held, so its absence from the written keys comes from the
    // path in its uuid and not from missing bytes.
    ASSERT_NE(icon->TextureHD(), nullptr);
    icon->StoreCache(tools);
    EXPECT_THAT(written, ElementsAre("small.png"));

    const auto empty = Make<IconData>();
    empty->Load();
    EXPECT_TRUE(empty->IsReady());
}

TEST_F(GameEntryTest, IconSetsNeverAskedToLoadCostLittleMoreThanTheirUuids)
{
    // Every entry of a large school has a set, and only those shown ever load.
    constexpr int COUNT = 10000;
    std::vector<std::shared_ptr<IconData>> icons;
    icons.reserve(COUNT);
    const std::int64_t before = HeapBytesInUse();
    // Three uuids of 36 characters make 108 characters of bare text in each set, out of the 560
    // bytes allowed. Load is not called, so no room for pictures should be taken yet.
    for (int n = 0; n < COUNT; ++n)
        icons.push_back(Make<IconData>(
            fmt::format(R"({{"sd":"{0:08}-0000-4000-8000-00000000000s","hd":"{0:08}-0000-4000-8000-00000000000h",)"
                        R"("xhd":"{0:08}-0000-4000-8000-00000000000x"}})",
                        n)));
    const std::int64_t each = (HeapBytesInUse() - before) / COUNT;
    // 800 bytes each when every set held room for the pictures of all its sizes, and three uuids apart.
    EXPECT_LE(each, 560);
    EXPECT_EQ(icons.back()->HD(), "00009999-0000-4000-8000-00000000000h");
    EXPECT_TRUE(icons.back()->DigestHD().empty());
}

TEST_F(GameEntryTest, AnIconSetDownloadsEveryNamedSizeAndIsReadyOnlyOnceAllHaveCome)
{
    // Each case has uuids of its own: the downloader remembers what it fetched.
    const struct {
        const char* json;
        std::vector<std::string> asked;
    } sets[] = {
        {R"({"sd":"a_s","hd":"a_h","xhd":"a_x"})", {"a_s", "a_h", "a_x"}},
        {R"({"sd":"b_s","hd":"b_h"})", {"b_s", "b_h"}},
        {R"({"hd":"c_h","xhd":"c_x"})", {"c_h", "c_x"}},
    };
    for (const auto& set : sets) {
        const auto icon = Make<IconData>(set.json);
        // Targets keeps growing from case to case, so the requests of this one are those past the
        // earlier size. They go out in the order sd, hd, xhd, with unnamed sizes left out.
        const std::size_t sentBefore = Server().Targets().size();
        icon->Load();
        const std::vector<std::string> targets = Server().Targets();
        ASSERT_EQ(targets.size() - sentBefore, set.asked.size()) << set.json;
        for (std::size_t k = 0; k < set.asked.size(); ++k)
            EXPECT_NE(targets[sentBefore + k].find(set.asked[k]), std::string::npos) << targets[sentBefore + k];
        // The largest comes first: the set waits for the others all the same.
        for (auto uuid = set.asked.rbegin(); uuid != set.asked.rend(); ++uuid) {
            EXPECT_FALSE(icon->IsReady()) << set.json << " before " << *uuid;
            Server().AnswerTo(*uuid, "P" + *uuid);
        }
        EXPECT_TRUE(icon->IsReady()) << set.json;
        for (const FileBytes& bytes : {icon->TextureSD(), icon->TextureHD(), icon->TextureXHD()}) {
            if (bytes)
                EXPECT_EQ(bytes->front(), 'P');
        }
    }
    EXPECT_EQ(Server().WaitingCount(), 0);

    // One size that fails ends the load as failed; what came before or after stays, and does not make it ready.
    const auto icon = Make<IconData>(R"({"sd":"d_s","hd":"d_h","xhd":"d_x"})");
    int failures = 0;
    icon->Load({}, {this, [&] { ++failures; }});
    Server().AnswerTo("d_s", "S");
    Server().AnswerTo("d_h", "", 404);
    Server().AnswerTo("d_x", "X");
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(icon->IsReady());
    EXPECT_NE(icon->TextureSD(), nullptr);
    EXPECT_EQ(icon->TextureHD(), nullptr);
}

TEST_F(GameEntryTest, IconsDownloadedLongAgoLetGoOfTheirPicturesAndLoadAgainWhenAskedFor)
{
    // Four sets of three sizes, 0.75 MB a set, more than the catalogue keeps together.
    const std::string picture(256 * 1024, 'P');
    const char* const sizes[] = {"s", "h", "x"};
    std::vector<std::shared_ptr<IconData>> icons;
    for (int number = 0; number < 4; ++number) {
        icons.push_back(Make<IconData>(fmt::format(R"({{"sd":"{0}s","hd":"{0}h","xhd":"{0}x"}})", number)));
        icons.back()->Load();
        for (const char* size : sizes)
            Server().AnswerTo(fmt::format("{}{}", number, size), picture);
    }
    // A set holds all its sizes or none of them, and is ready only with all.
    const auto held = [&] {
        std::vector<bool> ready;
        for (const auto& icon : icons) {
            const int sizesHeld =
                (icon->TextureSD() != nullptr) + (icon->TextureHD() != nullptr) + (icon->TextureXHD() != nullptr);
            EXPECT_EQ(sizesHeld, icon->IsReady() ? 3 : 0);
            ready.push_back(icon->IsReady());
        }
        return ready;
    };
    // Each set takes three times 256 KB, or 0.75 MB. Two sets, 1.5 MB, are kept; a third would
    // make 2.25 MB, so the two oldest have been emptied as later ones arrived.
    EXPECT_THAT(held(), ElementsAre(false, false, true, true));

    // The first, asked for again, comes back, and the oldest of those held goes in its place.
    icons[0]->Load();
    for (const char* size : sizes) {
        // A size may be answered from the downloader's own memory. Then no request is waiting for
        // it, and there is nothing for AnswerTo to answer.
        if (Server().WaitingCount() > 0)
            Server().AnswerTo(fmt::format("0{}", size), picture);
    }
    EXPECT_THAT(held(), ElementsAre(true, false, false, true));
    EXPECT_EQ(icons[0]->TextureXHD()->size(), picture.size());
}

TEST_F(GameEntryTest, ASetThatLetGoOfItsPicturesStillNamesTheDigestOfItsHighDefinitionOne)
{
    // Four sets of 0.75 MB, more than the catalogue keeps together; digests of an independent reckoning.
    const std::string large(384 * 1024, 'P');
    const std::string abc = "900150983cd24fb0d6963f7d28e17f72";
    std::vector<std::shared_ptr<IconData>> icons;
    for (int number = 0; number < 4; ++number) {
        icons.push_back(Make<IconData>(fmt::format(R"({{"sd":"{0}s","hd":"{0}h","xhd":"{0}x"}})", number)));
        icons.back()->Load();
        EXPECT_EQ(icons.back()->DigestHD(), "");
        Server().AnswerTo(fmt::format("{}s", number), large);
        Server().AnswerTo(fmt::format("{}h", number), "abc");
        Server().AnswerTo(fmt::format("{}x", number), large);
        ASSERT_TRUE(icons.back()->IsReady());
        // The second is not asked while it holds its bytes.
        if (number != 1)
            EXPECT_EQ(icons.back()->DigestHD(), abc);
    }
    ASSERT_EQ(icons[0]->TextureHD(), nullptr);
    // The digest was worked out when asked for, while the bytes were there, and outlives them. The
    // second set was not asked in time and gives an empty text below, which shows that the digest
    // is not taken on arrival.
    EXPECT_EQ(icons[0]->DigestHD(), abc);
    ASSERT_EQ(icons[1]->TextureHD(), nullptr);
    EXPECT_EQ(icons[1]->DigestHD(), "");

    // Other bytes, or another file, are other pictures.
    icons[3]->SetTextureHD(std::make_shared<const Bytes>(ByteView("xyz").begin(), ByteView("xyz").end()));
    EXPECT_EQ(icons[3]->DigestHD(), "d16fb36f0911f878998c136191af705e");
    icons[0]->SetHD("other");
    EXPECT_EQ(icons[0]->DigestHD(), "");
}

TEST_F(GameEntryTest, IconsReadFromTheCacheKeepWithinTheBudgetOfThoseDownloaded)
{
    // A second start reads every set of the catalogue from the cache; four of 0.75 MB are more than are kept together.
    const Bytes picture(256 * 1024, 'P');
    std::map<std::string, Bytes> files;
    CachingToolsSet tools;
    tools.checker = [&](const std::string& key) { return files.contains(key); };
    tools.readerBin = [&](const std::string& key) { return files.at(key); };
    std::vector<std::shared_ptr<IconData>> icons;
    for (const char* uuid : {"c0", "c1", "c2", "c3"}) {
        for (const char* size : {"s", "h", "x"})
            files[fmt::format("{}{}.png", uuid, size)] = picture;
        icons.push_back(Make<IconData>(fmt::format(R"({{"sd":"{0}s","hd":"{0}h","xhd":"{0}x"}})", uuid)));
        ASSERT_TRUE(icons.back()->LoadCache(tools));
    }
    const auto held = [&] {
        std::vector<bool> holds;
        for (const auto& icon : icons) {
            const bool all = icon->TextureSD() && icon->TextureHD() && icon->TextureXHD();
            EXPECT_TRUE(all || !(icon->TextureSD() || icon->TextureHD() || icon->TextureXHD()));
            holds.push_back(all);
        }
        return holds;
    };
    // Pictures read from the cache count towards the same budget as downloaded ones: of four sets
    // of 0.75 MB, the two read last remain.
    EXPECT_THAT(held(), ElementsAre(false, false, true, true));

    // One let go comes back from the disk when asked for, once the downloader's memory has let it go too.
    for (const char* uuid : {"c0s", "c0h", "c0x"})
        FilesDownloader::Instance().RemoveFromRAMCache(uuid);
    icons[0]->Load();
    // Nothing waits at the server, so the pictures have come back without a download.
    EXPECT_EQ(Server().WaitingCount(), 0);
    EXPECT_TRUE(icons[0]->IsReady());
    EXPECT_EQ(icons[0]->TextureHD()->size(), picture.size());
    EXPECT_THAT(held(), ElementsAre(true, false, false, true));
}

TEST_F(GameEntryTest, TheCacheHoldsOnlyPicturesThatArrivedAndANewerFormIsNotRead)
{
    std::map<std::string, Bytes> files{{"x.png", {1, 2}}};
    CachingToolsSet tools;
    tools.checker = [&](const std::string& key) { return files.contains(key); };
    tools.readerBin = [&](const std::string& key) { return files.at(key); };
    tools.writerBin = [&](const std::string& key, const Bytes& bytes) { files[key] = bytes; };

    const auto icon = Make<IconData>(R"({"sd":"s","hd":"h","xhd":"x"})");
    // One picture out of three is enough for LoadCache to return true but not for IsReady, so its
    // result does not say that the set is complete.
    EXPECT_TRUE(icon->LoadCache(tools));
    EXPECT_EQ(icon->TextureSD(), nullptr);
    EXPECT_EQ(icon->TextureHD(), nullptr);
    EXPECT_THAT(*icon->TextureXHD(), ElementsAre(1, 2));
    EXPECT_FALSE(icon->IsReady());
    // The downloader's memory answers with the very bytes the icon holds, not a copy of them.
    FileBytes answered;
    FilesDownloader::Instance().DownloadOrGetFromCache(
        "x",
        FilesDownloader::UuidCallback::Unowned([&](const std::string&, const FileBytes& bytes) { answered = bytes; }));
    // Compares pointers, not contents: LoadCache has also handed the picture to the downloader,
    // and both share the same bytes, so it takes its memory once.
    EXPECT_EQ(answered, icon->TextureXHD());

    // A picture without bytes is not null, yet it is treated as one that has not arrived: no s.png
    // is written for it.
    icon->SetTextureSD(std::make_shared<const Bytes>());
    icon->SetTextureHD(std::make_shared<const Bytes>(Bytes{3}));
    icon->StoreCache(tools);
    EXPECT_FALSE(files.contains("s.png"));
    EXPECT_THAT(files.at("h.png"), ElementsAre(3));

    // Reading a newer version leaves the set as it was, so the uuid stays "s" and does not become
    // "other".
    icon->Deserialize(ParseJson(R"({"sv":1,"sd":"other"})"));
    EXPECT_EQ(icon->SD(), "s");
}

TEST_F(GameEntryTest, APictureThatTheCacheHoldsIsNotWrittenAgainUntilItChangesOrTheCacheIsCleared)
{
    // The catalogue is stored after every load, with every picture that has arrived.
    std::map<std::string, Bytes> files{{"x.png", {1}}};
    std::vector<std::string> writes;
    CachingToolsSet tools;
    tools.checker = [&](const std::string& key) { return files.contains(key); };
    tools.readerBin = [&](const std::string& key) { return files.at(key); };
    tools.writerBin = [&](const std::string& key, const Bytes& bytes) {
        files[key] = bytes;
        writes.push_back(key);
    };
    tools.cleaner = [&](const std::string& key) { files.erase(key); };

    const auto icon = Make<IconData>(R"({"sd":"s","hd":"h","xhd":"x"})");
    ASSERT_TRUE(icon->LoadCache(tools));
    icon->SetTextureSD(std::make_shared<const Bytes>(Bytes{2}));
    // The two calls give one write: x came from the cache unchanged, h has no picture, and s
    // counts as stored after the first call.
    icon->StoreCache(tools);
    icon->StoreCache(tools);
    EXPECT_THAT(writes, ElementsAre("s.png"));

    // New bytes under an old name cause a write, and so does a new name with new bytes; x is still
    // left alone. For x2 below just the name changes, and the picture already held is written
    // under it.
    icon->SetTextureSD(std::make_shared<const Bytes>(Bytes{3}));
    icon->SetHD("h2");
    icon->SetTextureHD(std::make_shared<const Bytes>(Bytes{4}));
    icon->StoreCache(tools);
    EXPECT_THAT(writes, ElementsAre("s.png", "s.png", "h2.png"));
    icon->SetXHD("x2");
    icon->StoreCache(tools);
    EXPECT_THAT(files.at("x2.png"), ElementsAre(1));

    // Clearing must also forget what counts as stored. The pictures stay in memory, and if they
    // were still taken as stored, the next StoreCache would write nothing and the cache would
    // remain empty.
    icon->ClearCache(tools);
    EXPECT_FALSE(files.contains("s.png") || files.contains("h2.png") || files.contains("x2.png"));
    writes.clear();
    icon->StoreCache(tools);
    EXPECT_THAT(writes, ElementsAre("s.png", "h2.png", "x2.png"));
}

} // namespace

} // namespace orbisk::test
