/*
 * Checks how the list of servers is filled from the built-in record, a description file, AddServer
 * and the cache, and which server may be selected from it. Records are matched by their instance,
 * so one with another name can take the place of a listed one. Changes to the list and selections
 * are gathered by handlers that SetUp adds, and list changes are told in a later step of the main
 * loop.
 */
#include "connection/auth_fixture.h"
#include "connection/servers/default_server.h"
#include "connection/servers/server_selector.h"
#include "core/cache/cache_helper.h"
#include "core/log/qel_exception.h"
#include "platform/storage/files.h"

namespace orbisk::test {
namespace {

using namespace qel3;
using namespace std::string_literals;
using namespace school::demo;
using namespace testing;

// The .invalid domain is reserved and does not resolve, so such a record leads to no real server.
// An empty instance leaves its key unset, whereas the version is written even when empty.
ServerInfo Record(const std::string& name, const std::string& instance = "", const std::string& version = "")
{
    auto server = As<ServerInfo>(JsonObject{{"sv", 0}, {"host", name + ".invalid"}, {"name", name}, {"api_v", "1"}});
    if (!instance.empty())
        server.Userdata().Set(Constants::SERVER_INFO_INSTANCE_KEY, instance);
    server.Userdata().Set(Constants::SERVER_INFO_VERSION_KEY, version);
    return server;
}

auto Named(const std::string& name)
{
    return Field(&ServerInfo::Name, name);
}

class ServerSelectorTest : public AuthFixture {
protected:
    // Does not call the fixture's own SetUp, so a test begins with no server selected and calls
    // StartClient if it needs one. The description file is removed because it would take the place
    // of the built-in server.
    void SetUp() override
    {
        std::filesystem::remove(ServerDescriptionFile());
        m_selector.OnListChanged.Add(this, [this](const ServersListChangedArgs& args) { m_changes.push_back(args); });
        m_selector.OnSelected.Add(this, [this] { ++m_selections; });
    }

    ServerSelector& m_selector = ServerSelector::Instance();
    std::vector<ServersListChangedArgs> m_changes;
    int m_selections = 0;
};

TEST_F(ServerSelectorTest, TheBuiltInServerGivesWayOnlyToAHigherVersionOfItself)
{
    m_selector.InitExperiment();
    m_selector.InitExperiment();
    EXPECT_THAT(m_changes, IsEmpty());
    Step();
    ASSERT_THAT(m_changes, SizeIs(1));
    ASSERT_THAT(m_changes[0].Added, ElementsAre(Named("Experiment")));
    const ServerInfo builtIn = m_changes[0].Added[0];
    EXPECT_EQ(builtIn.Host, Server().Host());
    EXPECT_EQ(builtIn.Setting(Constants::SERVER_INFO_TARGET_SCHOOL_UUID_KEY), SCHOOL);

    WriteFileAtomically(ServerDescriptionFile(), Record("renamed", builtIn.InstanceUUID(), "2").ToJson());
    m_selector.InitExperiment();
    Step();

    ASSERT_THAT(m_changes, SizeIs(2));
    EXPECT_THAT(m_changes[1].To, ElementsAre(Named("renamed")));
    EXPECT_THAT(m_changes[1].Removed, ElementsAre(builtIn));
    // builtIn has left the list but still counts as there, because the renamed record carries the
    // same InstanceUUID. The name and the host differ and do not matter.
    EXPECT_TRUE(m_selector.CheckIsServerExists(builtIn));
    EXPECT_FALSE(m_selector.CheckIsServerExists(Record("other")));
}

TEST_F(ServerSelectorTest, ABadDescriptionFileGivesTheBuiltInServer)
{
    // The texts go from cut-off JSON and an array to a whole record whose version, "one", is no
    // number. None of them may throw or be taken in part.
    for (const std::string& text :
         {"{"s, "[]"s, R"({"sv": 2, "host": "a"})"s, R"({"sv": 1, "host": "a"})"s, Record("bad", "", "one").ToJson()}) {
        WriteFileAtomically(ServerDescriptionFile(), text);
        EXPECT_EQ(DefaultServer().Name, "Experiment") << text;
    }
}

TEST_F(ServerSelectorTest, ARecordKeepsItsJsonButNotItsIdentity)
{
    const std::string text = R"({"sv":1,"host":"a:1","name":"abc","api_v":"1.3.3","userdata":{"z":"1","a":"2"}})";
    const auto server = As<ServerInfo>(ParseJson(text));

    EXPECT_EQ(server.ToJson(), text);
    EXPECT_EQ(server.InstanceUUID(), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(server.InstanceVersion(), 2147483647);
    EXPECT_TRUE(server == ServerInfo(server));
    // Equality follows the object and its copies, not the fields: parsing the same text twice
    // gives two different servers.
    EXPECT_FALSE(server == As<ServerInfo>(ParseJson(text)));
}

TEST_F(ServerSelectorTest, SelectsOnlyAListedServerAndOnlyWhileNobodyIsSignedIn)
{
    EXPECT_THROW(m_selector.Current(), QELException);
    EXPECT_THROW(m_selector.Select("other"), QELException);
    EXPECT_THROW(m_selector.Select(Record("other")), InvalidOperationError);
    StartClient();
    m_selector.AddServer(Record("other"));
    // StartClient has already selected this server, so selecting it again answers false and
    // m_selections stays at 1.
    EXPECT_FALSE(m_selector.Select("Experiment"));

    SignIn();
    EXPECT_FALSE(m_selector.Select("other"));
    EXPECT_EQ(m_selector.Current().Name, "Experiment");
    EXPECT_EQ(m_selections, 1);

    SignOut();
    EXPECT_TRUE(m_selector.Select("other"));
    EXPECT_EQ(GetAuth().Host(), "other.invalid");
    EXPECT_EQ(m_selections, 2);
    EXPECT_FALSE(Schedule().IsReady());
    EXPECT_TRUE(Log().Contains("e_QEL_00011: host can not be changed. Details: user is logged in"));
}

TEST_F(ServerSelectorTest, CachedServersLoseAgainstListedOnes)
{
    const CachingToolsSet cache = CacheHelper::GetCachingToolsSet("servers");
    EXPECT_FALSE(m_selector.LoadCache(cache));
    ServerSelector::ExperementStoreCache(cache, {Record("cached", "one", "9"), Record("extra", "two", "9")});
    m_selector.AddServer(Record("listed", "one", "1"));

    std::optional<bool> wasLoaded;
    m_selector.LoadCacheAsync(cache, {this, [&](const CacheLoadingFinishedArgs& args) { wasLoaded = args.IsSuccess; }});

    ASSERT_TRUE(RunUntil([&] { return wasLoaded.has_value(); }));
    EXPECT_TRUE(*wasLoaded);
    // "cached" shares the instance "one" with "listed" and is dropped although its version 9 is
    // higher than 1. "extra" has an instance of its own and is added behind.
    EXPECT_THAT(m_selector.Servers(), ElementsAre(Named("listed"), Named("extra")));
    EXPECT_FALSE(m_selector.LoadCache(cache));
}

} // namespace
} // namespace orbisk::test
