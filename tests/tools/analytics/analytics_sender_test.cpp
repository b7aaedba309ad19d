/*
 * Loads analytics objects into a scene and compares what reaches the school server's collector,
 * hit by hit and in order. `SetUp` starts the client and sets the collector's address before a
 * test loads its scene. The server's log grows until `ClearLogs`, so a test first waits for the
 * launch hits and then clears them away. `m_clientId` has to be read from a first hit before
 * `WaitForHits` is called, which compares it with every hit. `Load` is qualified because both base
 * classes have one.
 */
#include "tools/analytics/analytics_sender.h"

#include "hub/accounts/sign_in/analytics_report_sender.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "support/scene/scene_test.h"
#include "support/service/service_test.h"
#include "tools/analytics/launch_events.h"
#include "tools/analytics/measurement_client.h"

namespace orbisk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Hit = std::vector<std::pair<std::string, std::string>>;

/// The application's analytics object against the school server's collector.
class AnalyticsSenderTest : public WithScene<ServiceTest> {
protected:
    void SetUp() override
    {
        WithScene<ServiceTest>::SetUp();
        UseCollector();
    }

    /// The settings last as long as the client.
    void UseCollector(bool hasEndpoint = true)
    {
        Settings::Instance().Set(MeasurementClient::ENDPOINT_SETTING, hasEndpoint ? Server().Url("collect") : "");
        Settings::Instance().Set(MeasurementClient::TRACKING_ID_SETTING, "orbisk-test");
    }

    /// The hits that arrived, without the fields that every hit repeats: those are checked here.
    std::vector<Hit> WaitForHits(std::size_t count)
    {
        // Not an `ASSERT`, which cannot be used in a function that returns a value. After a
        // timeout the hits that did come are still returned, as are any beyond `count`, so the
        // caller's comparison shows both.
        EXPECT_TRUE(RunUntil([&] { return Server().AnalyticsHits().size() >= count; }));
        std::vector<Hit> hits;
        for (const school::Fields& fields : Server().AnalyticsHits()) {
            // The limit keeps a hit with fewer than four fields from being read past its end; it
            // then fails the comparison below.
            const Hit common(fields.begin(), fields.begin() + std::min<std::size_t>(4, fields.size()));
            EXPECT_THAT(common, ElementsAre(Pair("v", "1"), Pair("tid", "orbisk-test"), Pair("cid", m_clientId),
                                            Pair("t", "event")));
            // What is left after the common fields: a hit of seven fields yields the last three.
            hits.emplace_back(fields.begin() + static_cast<std::ptrdiff_t>(common.size()), fields.end());
        }
        return hits;
    }

    /// Made on the first start, and kept by the device.
    std::string m_clientId;
};

TEST_F(AnalyticsSenderTest, ReportsTheFirstLaunchOnceAndEveryLaunchAfterIt)
{
    SceneDriver::Load("Analytics {}");
    ASSERT_TRUE(RunUntil([&] { return !Server().AnalyticsHits().empty(); }));
    // A missing field becomes an empty text, which the length check on the next line catches.
    m_clientId = school::FindField(Server().AnalyticsHits().front(), "cid").value_or("");
    EXPECT_EQ(m_clientId.size(), 36);
    EXPECT_THAT(WaitForHits(2), ElementsAre(Hit{{"ec", "General"}, {"ea", "Launch"}, {"el", ""}},
                                            Hit{{"ec", "General"}, {"ea", "FirstLaunch"}, {"el", ""}}));
    // This mark is kept in the preferences, which outlive the client, and is what tells the second
    // start that it is not the first.
    EXPECT_EQ(Preferences::Instance().GetInt(qel3::FirstLaunchEvent::FirstLaunchKey), 1);

    // Without this the two hits of the first start would satisfy the wait after the restart.
    Server().ClearLogs();
    RestartClient();
    // The restart has dropped these settings, and they must be back before the scene starts.
    // `m_clientId` is left as it was, so the next hits also show that the identifier was kept.
    UseCollector();
    SceneDriver::Load("Analytics {}");
    EXPECT_THAT(WaitForHits(1), ElementsAre(Hit{{"ec", "General"}, {"ea", "Launch"}, {"el", ""}}));
    // `WaitForHits(1)` returns at the first hit; only after all requests have ended does a count
    // of 1 rule out a second "FirstLaunch".
    Settle();
    EXPECT_EQ(Server().AnalyticsHits().size(), 1);
}

TEST_F(AnalyticsSenderTest, CarriesEachEventsFieldsToTheCollector)
{
    SceneDriver::Load("Analytics {}");
    // Both launch hits must be in before the log is cleared, or a late one would count among those
    // expected below.
    ASSERT_TRUE(RunUntil([&] { return Server().AnalyticsHits().size() == 2; }));
    m_clientId = school::FindField(Server().AnalyticsHits().front(), "cid").value_or("");
    Server().ClearLogs();

    AnalyticsReportSender::Send(AnalyticsReportSender::AUTH_UI_LOGIN_SUCCESS);
    // This one call makes two hits, "CompletedRegistration" and "registration_success", so the
    // five calls here give six.
    AnalyticsReportSender::SendRegistrationSuccess();
    // The value arrives as "12": the fraction is dropped, not rounded. The label joins the item
    // and the payment system.
    qel3::Analytics::Send(qel3::PurchasedEvent("Hat", 12.9F, qel3::PaySystemType::Hollent, "General"));
    qel3::Analytics::Send(qel3::CompletedTutorialEvent("globe", true));
    qel3::Analytics::Send(qel3::AchievedLevelEvent(3));

    // Sign-in signals and the registration carry no value, and the registration no label either.
    EXPECT_THAT(WaitForHits(6),
                ElementsAre(Hit{{"ec", "authentication_ui"}, {"ea", "login_success"}},
                            Hit{{"ec", "Authentication"}, {"ea", "CompletedRegistration"}},
                            Hit{{"ec", "authentication_ui"}, {"ea", "registration_success"}},
                            Hit{{"ec", "General"}, {"ea", "Purchased"}, {"el", "Hat-Hollent"}, {"ev", "12"}},
                            Hit{{"ec", "General"}, {"ea", "CompletedTutorial"}, {"el", "globe"}, {"ev", "0"}},
                            Hit{{"ec", "General"}, {"ea", "AchievedLevel"}, {"el", "3"}, {"ev", "3"}}));
}

TEST_F(AnalyticsSenderTest, SwitchedOffOrWithoutAnEndpointItSendsNothingAndMarksNoLaunch)
{
    // Each round has one reason to stay silent: first an endpoint with the sender switched off,
    // then a sender switched on without an endpoint.
    for (const bool hasEndpoint : {true, false}) {
        SCOPED_TRACE(hasEndpoint);
        UseCollector(hasEndpoint);
        // The doubled braces are literal ones for `fmt::format`; the single pair takes the switch.
        SceneDriver::Load(fmt::format(R"(SceneObject {{
                AnalyticsSender {{ isAnalyticsEnabled: {}; analyticsProviders: [web] }}
                SceneObject {{ objectName: "Web"; AnalyticsProviderWeb {{ id: web; client: client }} }}
                MeasurementClient {{ id: client }} }})",
                                      hasEndpoint ? "false" : "true"));
        Step();
        qel3::Analytics::Send("login_ui_shown", "authentication_ui");
        // Lets any request that was sent arrive, so that the empty list below means something.
        Settle();
        EXPECT_EQ(TryFind("Web"), nullptr);
        EXPECT_THAT(Server().Requests("collect"), IsEmpty());
        EXPECT_FALSE(Preferences::Instance().HasKey(qel3::FirstLaunchEvent::FirstLaunchKey));
        // Gives the next round a new client. The preferences remain, so a launch marked in one
        // round would show in the next as well.
        RestartClient();
    }
}

} // namespace
} // namespace orbisk::test
