/*
 * Checks the session record that one program hands to another: how it is written, how long it
 * counts as alive, and how it is read back from a start parameter. The parameter is Base64 of
 * either the record itself or the path of a file that holds it. Input that cannot be read gives an
 * empty record instead of an exception, and tokens must stay out of the log in either case.
 */
#include "connection/auth_fixture.h"
#include "connection/session/game_to_game_parameter.h"
#include "connection/session/session_data.h"
#include "platform/storage/files.h"
#include "support/endless_files.h"
#include "support/scoped_environment.h"

namespace orbisk::test {
namespace {

using namespace qel3;
using namespace school::demo;
using namespace testing;

// The line breaks between the fields, one of them with a carriage return, are plain white space to
// JSON. GameToGameParameter is JSON kept inside a string, so it is parsed a second time after the
// outer record.
constexpr char HANDED_OVER[] =
    R"({"sv": 1, "oauth": 2, "token": "secret-one", "pid": 7, "app": "org.example.book",)"
    "\r\n"
    R"( "username": "olena", "logged_in": true, "local_time": 100, "userdata": {)"
    "\n"
    R"( "quillen_52ec56f1c5424b608e34a0ca82396513": "secret-two", "sender_techname": "book", "GameToGameParameter":)"
    R"( "{\"sv\": 1, \"min_windows_version\": \"\", \"android_bundle_id\": \"\", \"windows_url\": \"\",)"
    R"( \"start_parameters\": {\"level\": 3}, \"gameoptions\": \"{}\"}"}})";

using SessionDataTest = AuthFixture;

// The empty SetUp leaves out the fixture's own, so no server is selected.
class UnselectedSessionDataTest : public AuthFixture {
    void SetUp() override {}
};

TEST_F(UnselectedSessionDataTest, WritesTheRecordOfNobodyInLocalTime)
{
    const ScopedEnvironment zone{"TZ", "EET-2"};
    GetClock().SetUtcNow(Clock::WallTime(1000s));
    SessionSources::Instance().pendingLessonName = {this, [] { return std::string("fractions"); }};
    SessionSources::Instance().gameOptions = {this, [] { return std::string("[1]"); }};

    const SessionData session = SessionData::Create();

    Json json = session.Serialize();
    // Replaced so that the outer record can be compared by itself; the inner text is compared
    // below. local_time is 1000 s plus the zone's two hours, 1000 + 7200 = 8200.
    json.at("userdata").at("GameToGameParameter") = "below";
    EXPECT_EQ(
        WriteJson(json),
        R"({"sv":2,"oauth":0,"token":null,"pid":4242,"app":"org.orbisk.orbisk","userdata":{)"
        R"("quillen_52ec56f1c5424b608e34a0ca82396513":"","sender_techname":"orbisk","GameToGameParameter":"below"},)"
        R"("username":null,"logged_in":false,"local_time":8200,"is_server_selected":false})");
    EXPECT_EQ(
        session.Userdata()["GameToGameParameter"],
        R"({"sv":3,"min_android_version":"","min_windows_version":"","android_version":"","android_bundle_id":"",)"
        R"("min_android_bundle_version_code":0,"windows_url":"","start_parameters":{},"gameoptions":"[1]",)"
        R"("guid":"","max_points":0,"earned_points":0,"command":2,"resource":"fractions"})");
    // Written a moment ago, yet not alive, because it holds no user and no token.
    EXPECT_FALSE(SessionData::Create(session.ToJson()).IsAlive());
}

TEST_F(SessionDataTest, LivesForADayOnItsOwnHost)
{
    const ScopedEnvironment zone{"TZ", "UTC"};
    SignIn();
    const SessionData session = SessionData::Create(SessionData::Create().ToJson());
    // The host cannot be changed while a user is signed in, so the session is broken first. The
    // record keeps its own copy of the token and the host.
    GetAuth().BreakSession();

    GetAuth().SetHost("elsewhere.invalid");
    EXPECT_FALSE(session.IsAlive());
    // Alive again once the host is back, so the answer is worked out at the call and not kept. The
    // day is 86400 s: 86399 still counts, 86400 does not.
    GetAuth().SetHost(Server().Host());
    GetClock().Advance(86399s);
    EXPECT_TRUE(session.IsAlive());
    GetClock().Advance(1s);
    EXPECT_FALSE(session.IsAlive());
}

TEST_F(UnselectedSessionDataTest, ReadsAHandedOverRecordOrItsFileAndLogsNoToken)
{
    const std::string file = TempPath() / "handed.json";
    WriteFileAtomically(file, HANDED_OVER);

    for (const std::string& parameter : {std::string(HANDED_OVER), file}) {
        Bridge().startParameters["session"] = ToBase64(parameter);
        const SessionData session = SessionData::ReadFromStartParameters();
        EXPECT_TRUE(session.WasDeserialized());
        EXPECT_EQ(session.Provider(), OAuthProvider::Facebook);
        EXPECT_EQ(session.Token(), "secret-one");
        EXPECT_EQ(session.MarketplaceToken(), "secret-two");
        EXPECT_EQ(session.LocalTime(), 100);
        EXPECT_EQ(session.SelectedServer().Host, "");
    }

    const GameToGameParameter parameter = GameToGameParameter::ReadFromStartParameters();
    EXPECT_EQ(parameter.SenderTechName(), "book");
    EXPECT_THAT(parameter.StartParameters(), ElementsAre(Pair("level", "3")));
    EXPECT_TRUE(Log().Contains("Got session data: "));
    // Both tokens in the record begin with this prefix, so one search covers the two.
    EXPECT_FALSE(Log().Contains("secret-"));
}

TEST_F(UnselectedSessionDataTest, AnUnreadableParameterGivesTheEmptyRecord)
{
    const std::string foreignFile = TempPath() / "foreign.json";
    WriteFileAtomically(foreignFile, R"({"password": "secret-three"})");

    // In order: text that is not Base64, a path with no file, a file whose JSON is not a session
    // record, and a record with sv 0, which is refused although it has a token.
    for (const std::string& parameter : {std::string("not Base64!"), ToBase64("/missing.json"), ToBase64(foreignFile),
                                         ToBase64(R"({"sv": 0, "oauth": 0, "token": "secret-four"})")}) {
        Bridge().startParameters["session"] = parameter;
        const SessionData session = SessionData::ReadFromStartParameters();
        EXPECT_FALSE(session.WasDeserialized()) << parameter;
        EXPECT_EQ(session.Token(), "") << parameter;
    }
    EXPECT_FALSE(GameToGameParameter::InputParameterHasBeenFound());
    EXPECT_FALSE(Log().Contains("secret-"));
}

TEST_F(UnselectedSessionDataTest, AFileThatNeverEndsOrIsNoFileIsRefusedAtOnce)
{
    const EndlessFiles endless(TempPath(), ".json");
    const auto large = TempPath() / "large.json";
    // The record at the start is valid, so it is the 2 MiB of trailing spaces that gets this file
    // refused.
    WriteFileAtomically(large, std::string(HANDED_OVER) + std::string(2 * 1024 * 1024, ' '));
    const auto folder = TempPath() / "folder.json";
    std::filesystem::create_directory(folder);

    for (const auto& file : {endless.pipe, endless.zeros, large, folder}) {
        Bridge().startParameters["session"] = ToBase64(file.string());
        const long memoryBefore = PeakMemory();
        // Starts as true so that a read that does not finish also fails the check below. Peak
        // memory does not fall, so the difference shows what this read added at most.
        bool isRead = true;
        EXPECT_TRUE(
            EndsWithin(10s, endless.pipe, [&] { isRead = SessionData::ReadFromStartParameters().WasDeserialized(); }))
            << file << " holds up the start";
        EXPECT_FALSE(isRead) << file;
        EXPECT_LT(PeakMemory() - memoryBefore, 64L << 20) << file;
    }
}

} // namespace
} // namespace orbisk::test
