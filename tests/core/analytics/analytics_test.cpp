/*
 * Sends typed events and plain name and category pairs through the static analytics entry point,
 * and compares the hits that come back to a recorder which is sender and provider at once.
 */
#include "core/analytics/analytics.h"

#include "support/runtime_test.h"

namespace orbisk::qel3 {
namespace {

using namespace testing;
using AnalyticsTest = test::RuntimeTest;

struct Recorder : IAnalyticsSender, IAnalyticsProvider {
    // The event gets this same object as its provider, so the hits it builds return through the
    // other overload.
    void Send(const AbstractEvent& analyticsEvent) override { analyticsEvent.Send(*this); }
    void Send(const AnalyticsHit& hit) override { hits.push_back(hit); }
    bool IsWebProvider() const override { return isWeb; }

    bool isWeb = true;
    std::vector<AnalyticsHit> hits;
};

TEST_F(AnalyticsTest, EventsBecomeHitsAndOnlyPlainOnesReachEveryProvider)
{
    Analytics::Send("early", "ui");
    EXPECT_THAT(Log().Lines(LogSeverity::Warning), ElementsAre(StartsWith("AnalyticsSender == null.")));

    const auto recorder = std::make_shared<Recorder>();
    Runtime::Provide<IAnalyticsSender>(recorder);
    // The price 12.9 has to arrive as 12: the fraction is dropped, not rounded.
    Analytics::Send(SpentCreditsEvent("Hat", 12.9F, "DMD", PaySystemType::Hollent, "General"));
    Analytics::Send(InitiatedCheckoutEvent("Hat", 12, PaySystemType::Hollent, "General"));
    Analytics::Send(PurchasedEvent("Hat", 12, PaySystemType::Hollent, "General"));
    // Five sends give four hits, because the registration event adds none once isWeb is false
    // while the plain pair still does.
    recorder->isWeb = false;
    Analytics::Send(CompletedRegistrationEvent());
    Analytics::Send("logout", "authentication_ui");

    EXPECT_THAT(recorder->hits, ElementsAre(AnalyticsHit{"SpentCredits", "Hat", "General-DMD", 12},
                                            AnalyticsHit{"InitiatedCheckout", "Hat", "General-Hollent", 12},
                                            AnalyticsHit{"Purchased", "General", "Hat-Hollent", 12},
                                            AnalyticsHit{"logout", "authentication_ui"}));
}

} // namespace
} // namespace orbisk::qel3
