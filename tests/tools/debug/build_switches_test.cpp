/*
 * Tests two scene components: one that forwards a text such as "group:method:argument" to named
 * methods of listed objects, and one that acts on its targets depending on the kind of build. The
 * forwarder is followed through its warnings, which `NewWarnings` hands out in portions, so each
 * check sees just the lines of the call before it. The build handler is followed through the state
 * of its targets. `PretendDevelopmentBuild` has to come before `Load`, since the handler may act
 * as soon as the scene starts.
 */
#include "tools/debug/build_switches.h"

#include "platform/errors.h"
#include "support/scene/scene_test.h"
#include "tools/debug/build_kind.h"

namespace orbisk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BuildSwitchesTest : public SceneTest {
protected:
    /// The warnings logged since the last call.
    std::vector<std::string> NewWarnings()
    {
        std::vector<std::string> lines = Log().Lines(LogSeverity::Warning);
        // `std::exchange` returns the old count and stores the new one: with 2 lines seen and 5
        // logged, the first 2 are erased, 3 are returned and `m_seen` becomes 5. This relies on
        // the log only growing.
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::exchange(m_seen, lines.size())));
        return lines;
    }

    std::size_t m_seen = 0;
};

TEST_F(BuildSwitchesTest, TheForwarderRefusesMalformedTextsBeforeSendingAnything)
{
    struct Row {
        std::string_view text;
        std::string error;
    };
    // The number of separators is judged before the parts: "group" has none and "a:b:c:d" three,
    // while ":method" and "group::" have an allowed number and fail for an empty part.
    for (const Row& row :
         {Row{"", "provided identifier may not be null or empty!"},
          Row{"group", "inString must have ONE or TWO separators (:)"},
          Row{"a:b:c:d", "inString must have ONE or TWO separators (:)"},
          Row{":method", "identifier length cannot be zero"}, Row{"group:", "methodName length cannot be zero"},
          Row{"group::", "methodName length cannot be zero"}}) {
        SCOPED_TRACE(row.text);
        // Caught by hand to compare the message as well. An exception of another type is not
        // caught here and fails the test.
        try {
            GenericMethodForwarder::ParserAndFinder(row.text);
            ADD_FAILURE() << "accepted";
        } catch (const ArgumentError& error) {
            EXPECT_EQ(error.what(), row.error);
        }
    }
    // A closing separator gives an empty argument, while without it there is none at all; the two
    // must stay distinct.
    const auto parsed = GenericMethodForwarder::ParserAndFinder("group:method:");
    EXPECT_EQ(parsed.identifier, "group");
    EXPECT_EQ(parsed.methodName, "method");
    EXPECT_EQ(parsed.methodArgument, "");
    EXPECT_EQ(GenericMethodForwarder::ParserAndFinder("group:method").methodArgument, std::nullopt);
}

TEST_F(BuildSwitchesTest, TheForwarderCallsTheMethodByNameOnEveryObjectOfEveryMatchingGroup)
{
    // "birds" is listed twice with "cats" in between, Lynx belongs to both groups, and Wren has no
    // component that could receive the call.
    Load(R"(
        GenericMethodForwarder {
            id: forwarder
            theList: [ForwardInstruction { groupName: "birds"; targetObjects: [owl, wren] },
                      ForwardInstruction { groupName: "cats"; targetObjects: [lynx] },
                      ForwardInstruction { groupName: "birds"; targetObjects: [lynx] }]
        }
        SceneObject { id: owl; objectName: "Owl"; ReceiveAndReport {} }
        SceneObject { id: wren; objectName: "Wren" }
        SceneObject { id: lynx; objectName: "Lynx"; ReceiveAndReport {} }
    )");
    auto& forwarder = Find<GenericMethodForwarder>();

    // Drops whatever was logged while loading.
    NewWarnings();
    forwarder.ForwardMethod(std::string_view("birds:SayThis:hello"));
    // The order follows `theList` and then `targetObjects`. Wren is announced like the others, but
    // no "Saying" line follows, and that does not stop the call for Lynx.
    EXPECT_THAT(NewWarnings(),
                ElementsAre("Start method forwarding. InString: birds:SayThis:hello", "sending Owl, SayThis, hello",
                            "Saying hello", "sending Wren, SayThis, hello", "sending Lynx, SayThis, hello",
                            "Saying hello"));

    // Without an argument the method that takes none is called, and the announcement ends in an
    // empty last part.
    forwarder.ForwardMethod(std::string_view("cats:SayThisZeroParams"));
    EXPECT_THAT(NewWarnings(), ElementsAre("Start method forwarding. InString: cats:SayThisZeroParams",
                                           "sending Lynx, SayThisZeroParams, ", "Saying (no params)"));

    // Group names are case-sensitive. An unknown group is no error: only the opening line is
    // logged.
    forwarder.ForwardMethod(std::string_view("Cats:SayThis:x"));
    EXPECT_THAT(NewWarnings(), ElementsAre("Start method forwarding. InString: Cats:SayThis:x"));
}

TEST_F(BuildSwitchesTest, ADestroyingHandlerForProductionActsOnlyInProduction)
{
    for (const bool isDevelopment : {true, false}) {
        SCOPED_TRACE(isDevelopment);
        BuildKind::PretendDevelopmentBuild(isDevelopment);
        SceneObject& scene = Load(R"(
            DevelopmentBuildHandler {
                activateOn: DevelopmentBuildHandler.ProductionBuild
                action: DevelopmentBuildHandler.Destroy
                targetObjects: [tester]
                targetComponents: [extra]
            }
            SceneObject { id: tester; objectName: "Tester" }
            SceneObject { objectName: "Keeper"; ReceiveAndReport { id: extra } }
        )");
        Step();
        // Covers both rounds: in development the object must still be there, in production it must
        // be gone.
        EXPECT_EQ(TryFind("Tester") != nullptr, isDevelopment);
        // Destroying a target component leaves its object alone: `Find` would throw if Keeper had
        // gone too.
        EXPECT_EQ(Find<SceneObject>("Keeper").FindComponent<ReceiveAndReport>() != nullptr, isDevelopment);
        // Removed at once, so that the next round cannot find this round's objects by the same
        // names.
        scene.DestroyNow();
    }
}

TEST_F(BuildSwitchesTest, AToggleOnEnablingSwitchesItsTargetsAgainEachTime)
{
    BuildKind::PretendDevelopmentBuild(true);
    Load(R"(
        SceneObject {
            objectName: "Holder"
            DevelopmentBuildHandler {
                startType: DevelopmentBuildHandler.OnEnabled
                action: DevelopmentBuildHandler.Toggle
                targetObjects: [panel]
                targetComponents: [report]
            }
        }
        SceneObject { id: panel; objectName: "Panel" }
        SceneObject { ReceiveAndReport { id: report } }
    )");
    auto& handler = Find<DevelopmentBuildHandler>();
    auto& panel = Find<SceneObject>("Panel");
    auto& report = Find<ReceiveAndReport>();
    // Loading already enabled the handler once, so both targets have gone from on to off.
    EXPECT_FALSE(panel.IsActive());
    EXPECT_FALSE(report.IsEnabled());

    // The handler is on already, so it has to go off first for a new enabling. Each such pair
    // toggles once, here from off to on.
    handler.SetEnabled(false);
    handler.SetEnabled(true);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_TRUE(report.IsEnabled());

    // Outside development this handler leaves its targets alone. The build kind counts at each
    // enabling, not just the first: one more toggle would have switched the panel off.
    BuildKind::PretendDevelopmentBuild(false);
    handler.SetEnabled(false);
    handler.SetEnabled(true);
    EXPECT_TRUE(panel.IsActive());
}

} // namespace
} // namespace orbisk::test
