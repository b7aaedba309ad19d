/*
 * Sends statistics records to a hook on the school server that plays the database, then checks the
 * stored request, the refusals and the logged failure. An accepted `Send` only starts the work:
 * the first request is challenged with 401, the client repeats it with Digest credentials, and
 * that second one lands in `m_posts`. The tests therefore wait for a log line before they look at
 * the result. `m_mutex` guards the list between the hook and the test.
 */
#include "tools/analytics/statistics.h"

#include "platform/device/device_info.h"
#include "platform/errors.h"
#include "platform/storage/settings.h"
#include "support/service/service_test.h"

#include <mutex>

namespace orbisk::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The statistics database as a hook of the school server: a post to "/orbisk_stats" without Digest credentials is
/// challenged, and one with them is kept and answered.
class StatisticsTest : public ServiceTest {
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        Server().SetHook([this](const school::Request& request) -> std::optional<school::Response> {
            // No answer from the hook leaves the request to the server itself, so signing in still
            // works while the hook is set.
            if (request.path != "/orbisk_stats")
                return std::nullopt;
            const auto credentials = school::FindField(request.headers, "Authorization");
            // Looks at the scheme only and does not check the digest. The challenged request is
            // not stored, so one successful `Send` leaves one post although it takes two requests.
            if (!credentials || !credentials->starts_with("Digest "))
                return school::Response{
                    .status = 401,
                    .headers = {{"WWW-Authenticate", R"(Digest realm="stats", nonce="abc123", qop="auth")"}}};
            const std::scoped_lock lock(m_mutex);
            m_posts.push_back(request);
            return school::Response{.body = "{}"};
        });
        // Set after the base `SetUp`, and to the port of this test's own server, which is known
        // only at run time.
        Settings::Instance().Set("statistics.host", "127.0.0.1");
        Settings::Instance().Set("statistics.port", Server().Port());
        Settings::Instance().Set("statistics.password", "from-the-settings");
    }

    std::vector<school::Request> Posts()
    {
        // The copy is made while the lock is held, so the caller can read it without one.
        const std::scoped_lock lock(m_mutex);
        return m_posts;
    }

    std::mutex m_mutex;
    std::vector<school::Request> m_posts;
};

TEST_F(StatisticsTest, PostsTheCollectedRecordAsJson)
{
    // Comes before `Collect`, since the record is expected to carry the pupil's name.
    SignIn();
    // Naming the current host as the production one is what makes the record say `"production":
    // true` below.
    Settings::Instance().Set("statistics.production_host", GetAuth().Host());
    qel3::GeneralStatistics record;
    record.Collect();
    EXPECT_EQ(record.Platform, "unknown");
    // Both overloads are covered, for parsed JSON here and for the text on the next line; neither
    // is implemented.
    EXPECT_THROW(qel3::GeneralStatistics::Deserialize(ParseJson(record.ToJson())), NotImplementedError);
    EXPECT_THROW(qel3::GeneralStatistics::Deserialize(record.ToJson()), NotImplementedError);

    ASSERT_TRUE(qel3::StatisticsSender::Send(record, "orbisk_stats"));
    ASSERT_TRUE(RunUntil([&] { return Log().Contains("Statistics container send successfully"); }));
    // An `ASSERT`, because `front()` on an empty list is undefined. The post is then copied, as
    // the list that `Posts()` returns is gone at the end of that statement.
    ASSERT_EQ(Posts().size(), 1);
    const school::Request post = Posts().front();
    EXPECT_EQ(post.method, "POST");
    EXPECT_THAT(school::FindField(post.headers, "Authorization").value_or(""), HasSubstr(R"(username="user")"));
    EXPECT_EQ(school::FindField(post.headers, "Content-Type"), "application/json");
    // Compares parsed values, so spacing and the order of the keys do not matter.
    EXPECT_EQ(ParseJson(post.body), ParseJson(fmt::format(R"({{"name": "{}", "platform": "unknown", "device": "{}",
                                                               "production": true}})",
                                                          school::demo::PUPIL, DeviceInfo::Instance().uid)));
}

TEST_F(StatisticsTest, SendsNothingWithoutItsSettingsOrToAnOddDatabase)
{
    const qel3::GeneralStatistics record{"olena", "unknown", "d", false};
    EXPECT_FALSE(qel3::StatisticsSender::Send(record, "../containers"));
    EXPECT_FALSE(qel3::StatisticsSender::Send(record, ""));
    // Emptied only after the two bad names, so that those are refused for the name and this good
    // name for the missing setting.
    Settings::Instance().Set("statistics.password", "");
    EXPECT_FALSE(qel3::StatisticsSender::Send(record, "orbisk_stats"));
    // An empty list proves nothing while a request may still be on its way.
    Settle();
    EXPECT_THAT(Posts(), IsEmpty());
    // `ElementsAre` demands the whole list in order: one warning that is not about statistics,
    // then one for each refused `Send`.
    EXPECT_THAT(Log().Lines(LogSeverity::Warning),
                ElementsAre(HasSubstr("Payload.Status"),
                            "Statistics are not sent: the database name is not a plain name",
                            "Statistics are not sent: the database name is not a plain name",
                            "Statistics are not sent: the settings statistics.host and statistics.password are not "
                            "both set"));
}

TEST_F(StatisticsTest, AFailedPostIsLoggedWithItsAddressAndAnswer)
{
    // Replaces the hook from `SetUp`, so the very first request gets 503 and no Digest challenge
    // takes place.
    Server().SetHook([](const school::Request&) { return std::optional(school::Response::Detail(503, "busy")); });
    // Still true: the call reports that the record was accepted for sending, and the server's
    // refusal only shows in the log.
    ASSERT_TRUE(qel3::StatisticsSender::Send({"olena", "unknown", "d", false}, "orbisk_stats"));
    ASSERT_TRUE(RunUntil([&] { return Log().Contains("Sending statistics failed"); }));
    // `Contains`, because other warnings may stand beside this one. The doubled braces come out
    // single, as in `{"detail":"busy"}`.
    EXPECT_THAT(Log().Lines(LogSeverity::Warning),
                Contains(fmt::format("Sending statistics failed. Request: https://127.0.0.1:{}/orbisk_stats. "
                                     "Reason: {{\"detail\":\"busy\"}}",
                                     Server().Port())));
}

} // namespace
} // namespace orbisk::test
