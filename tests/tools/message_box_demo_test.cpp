/*
 * Sends one message from a scene with two demos, answers its requests by hand and expects a single
 * "sent" in the log.
 */
#include "tools/examples/message_box_demo.h"

#include "support/core/core_test.h"
#include "support/scene/scene_test.h"

namespace orbisk::test {
namespace {

using MessageBoxDemoTest = WithScene<CoreTest>;

TEST_F(MessageBoxDemoTest, SendsItsMessageAndLogsItOnceHoweverManyDemosThereAre)
{
    Server().SignIn("ann");
    Load(R"(SceneObject { objectName: "First"; MessageBoxDemo { message: "hello"; username: "bob" } }
            SceneObject { MessageBoxDemo {} })");
    Step();
    EXPECT_TRUE(Server().IsCachingEnabled());

    Find<MessageBoxDemo>("First").Send();
    // The message travels as JSON text inside the third form field, so it is parsed before its
    // content is compared.
    const Json sent = Member(ParseJson(Server().SentRequests().back().request->Fields().at(2).second), "value");
    EXPECT_EQ(Member(sent, "content"), "hello");
    Server().Answer(WriteJson(Envelope("m", sent, 14)));
    EXPECT_THAT(Server().SentRequests().back().request->Fields(), testing::Contains(testing::Pair("username", "bob")));
    Server().Answer("{}");
    // Were the idle demo to react as well, there would be two entries.
    EXPECT_THAT(Log().Lines(LogSeverity::Info), testing::Contains("sent").Times(1));
}

} // namespace
} // namespace orbisk::test
