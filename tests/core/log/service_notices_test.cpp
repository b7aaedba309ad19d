/*
 * Checks on which thread listeners hear a service notice. One raised on the main thread is heard
 * before the raising call returns, while those raised on a worker wait until the main loop runs
 * its posted work and are then heard in the order they were raised.
 */
#include "core/log/service_notices.h"

#include "core/threads/main_thread_dispatcher.h"
#include "platform/runtime/main_loop.h"
#include "support/runtime_test.h"

#include <thread>

namespace orbisk::qel3 {
namespace {

using namespace testing;

using ServiceNoticesTest = test::RuntimeTest;

TEST_F(ServiceNoticesTest, ANoticeReachesItsListenersOnTheMainThreadAtOnceOnlyWhenGivenThere)
{
    std::vector<std::string> heard;
    const auto where = [] { return KilnMainThreadDispatcher::IsMainThread() ? "" : " on a worker"; };
    ServiceNotices::OnThrottled().Add(this, [&](int seconds) { heard.push_back(std::to_string(seconds) + where()); });
    ServiceNotices::OnRegistrationComplaint().Add(this, [&](const RegistrationComplaint& complaint) {
        heard.push_back((complaint == RegistrationComplaint{RegistrationField::Password, RegistrationProblem::TooShort}
                             ? "short password"
                             : "another complaint") +
                        std::string(where()));
    });

    ServiceNotices::Throttled(3);
    EXPECT_THAT(heard, ElementsAre("3"));

    std::thread([] {
        ServiceNotices::Throttled(30);
        ServiceNotices::Complain({RegistrationField::Password, RegistrationProblem::TooShort});
    }).join();
    // The worker is already joined here, so both of its notices have been raised; the list is
    // unchanged because their delivery waits for RunPosted, not for the thread.
    EXPECT_THAT(heard, ElementsAre("3"));
    MainLoop::Instance().RunPosted();
    EXPECT_THAT(heard, ElementsAre("3", "30", "short password"));
}

} // namespace
} // namespace orbisk::qel3
