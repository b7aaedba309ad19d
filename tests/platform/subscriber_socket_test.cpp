#include "platform/push/subscriber_socket.h"
#include "platform/runtime/workers.h"
#include "support/runtime_test.h"

#include <zmq_addon.hpp>

#include <future>
#include <set>

namespace orbisk::test {
namespace {

using SubscriberSocketTest = RuntimeTest;

TEST_F(SubscriberSocketTest, ReceivesEveryWellFormedMessageOfItsTopic)
{
    zmq::context_t context;
    zmq::socket_t publisher(context, zmq::socket_type::xpub);
    publisher.set(zmq::sockopt::sndhwm, 0);
    publisher.set(zmq::sockopt::linger, 0);
    publisher.bind("tcp://127.0.0.1:*");
    const auto publish = [&](const std::vector<std::string>& frames) {
        zmq::multipart_t message;
        for (const std::string& frame : frames)
            message.addstr(frame);
        message.send(publisher);
    };

    SubscriberSocket subscriber;
    subscriber.Subscribe("mine");
    subscriber.Connect(publisher.get(zmq::sockopt::last_endpoint));
    zmq::message_t subscription;
    ASSERT_TRUE(publisher.recv(subscription));

    publish({"theirs", "not for us"});
    publish({"mine"});
    publish({"mine", "one frame", "too many"});
    constexpr int MORE_THAN_THE_DEFAULT_QUEUE = 5000;
    for (int i = 0; i < MORE_THAN_THE_DEFAULT_QUEUE; ++i)
        publish({"mine", std::to_string(i)});

    for (int i = 0; i < MORE_THAN_THE_DEFAULT_QUEUE; ++i)
        ASSERT_EQ(subscriber.Receive({}), (PushMessage{"mine", std::to_string(i)}));
}

TEST_F(SubscriberSocketTest, AMessageTooLargeToHoldIsRefusedWithItsConnection)
{
    zmq::context_t context;
    zmq::socket_t publisher(context, zmq::socket_type::xpub);
    publisher.set(zmq::sockopt::linger, 0);
    // Every subscription and every unsubscription reaches the publisher, even while another connection holds the
    // same topic.
    publisher.set(zmq::sockopt::xpub_verboser, 1);
    publisher.bind("tcp://127.0.0.1:*");
    SubscriberSocket subscriber;
    subscriber.Subscribe("mine");
    subscriber.Connect(publisher.get(zmq::sockopt::last_endpoint));
    zmq::message_t subscription;
    ASSERT_TRUE(publisher.recv(subscription));

    zmq::multipart_t huge;
    huge.addstr("mine");
    huge.addstr(std::string((4 << 20) + 1, 'x'));
    huge.send(publisher);

    std::stop_source stop;
    auto next = std::async(std::launch::async, [&] { return subscriber.Receive(stop.get_token()); });
    // Declared after the receiver, so that a failed assertion stops it before waiting for it.
    const struct StopOnExit {
        std::stop_source& stop;
        ~StopOnExit() { stop.request_stop(); }
    } stopOnExit{stop};
    // The subscriber hangs up rather than gather the message, and the publisher sees its subscription go; then it
    // connects again by itself, so that one such message does not end the notices for good. The new connection may
    // subscribe before the old one's end has reached the publisher, so the two are taken in either order.
    publisher.set(zmq::sockopt::rcvtimeo, 10'000);
    std::multiset<std::string> changes;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(publisher.recv(subscription)) << "seen so far: " << changes.size();
        changes.insert(subscription.to_string());
    }
    EXPECT_EQ(changes, (std::multiset<std::string>{std::string("\0mine", 5), std::string("\1mine", 5)}));
    zmq::multipart_t small;
    small.addstr("mine");
    small.addstr("after");
    small.send(publisher);
    EXPECT_EQ(next.get(), (PushMessage{"mine", "after"}));
}

TEST_F(SubscriberSocketTest, AWaitingWorkerStopsWhenAsked)
{
    std::atomic<bool> isWaiting = false;
    const Worker worker = Workers::Instance().Start("listener", [&](std::stop_token stop) {
        SubscriberSocket subscriber;
        subscriber.Connect("tcp://127.0.0.1:1");
        isWaiting = true;
        EXPECT_FALSE(subscriber.Receive(stop));
    });
    ASSERT_TRUE(RunUntil([&] { return isWaiting.load(); }));

    worker.RequestStop();

    EXPECT_TRUE(RunUntil([&] { return !worker.IsRunning(); }));
}

} // namespace
} // namespace orbisk::test
