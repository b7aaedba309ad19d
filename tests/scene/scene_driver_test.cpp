/*
 * Checks that the scene fixture itself reports faults, by running small bodies on an inner fixture
 * and collecting the failures that they cause. FailuresOf diverts those failures into a list, so
 * they do not fail the outer test. The test then matches the list with the message expected for
 * each fault.
 */
#include "scene/probes/probe.h"
#include "support/scene/scene_test.h"

#include <gtest/gtest-spi.h>

namespace orbisk::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// A test within the test, so that its guards can be seen to fail.
struct InnerTest : SceneTest {
    // Needed to make the fixture constructible; the bodies come from FailuresOf instead.
    void TestBody() override {}
};

using Body = std::function<void(InnerTest&)>;

std::vector<std::string> FailuresOf(const Body& body)
{
    testing::TestPartResultArray results;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        // Declared after the reporter and so destroyed before it: failures raised by the fixture's
        // destructor are still caught.
        InnerTest inner;
        body(inner);
    }
    std::vector<std::string> failures;
    for (int index = 0; index < results.size(); ++index)
        failures.emplace_back(results.GetTestPartResult(index).message());
    return failures;
}

TEST(SceneDriverTest, FailsOnAQtWarningALoggedExceptionOrAMissingText)
{
    // The counterpart to the faults below: a scene without any must report nothing.
    EXPECT_THAT(FailuresOf([](InnerTest& test) {
                    test.Load(R"(Text { text: "Games" })");
                    test.Click(test.FindText("Games"));
                }),
                IsEmpty());

    const std::pair<const char*, Body> faults[] = {
        {"Qt or QML warned", [](InnerTest& test) { test.Load("Text { text: noSuchValue }"); }},
        {"exceptions were logged",
         [](InnerTest& test) { test.Load("HookProbe { id: probe } Component.onCompleted: probe.Fail()"); }},
        {"A text is missing: NO KEY: games",
         [](InnerTest& test) {
             SceneObject& top = test.Load(R"(property string key
                                             Text { text: key === "" ? "Games" : "NO KEY: " + key })");
             // The text turns missing after the load, so a check made just while loading would not
             // see it.
             top.setProperty("key", "games");
             test.Click(QPointF(600, 300));
         }},
    };
    for (const auto& [failure, fault] : faults)
        EXPECT_THAT(FailuresOf(fault), Contains(HasSubstr(failure))) << failure;
}

} // namespace
} // namespace orbisk::test
