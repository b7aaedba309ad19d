/*
 * Checks the life of scene objects and their components: creation, frame hooks, tasks, messages,
 * destruction, templates, deferred screens and reloads. Probes in the loaded QML write a line such
 * as "a.create" to the shared Trace for each hook, and the tests compare those lines in order.
 * Trace::Take returns the lines and empties the list, so a bare call to it drops what the setup
 * wrote. Step runs one frame, and much of what is asked for, such as starts and delayed
 * destruction, shows only after it.
 */
#include "scene/layout/panel.h"
#include "scene/objects/deferred.h"
#include "scene/objects/lifecycle.h"
#include "scene/objects/messages.h"
#include "scene/objects/templates.h"
#include "scene/probes/probe.h"
#include "support/scene/scene_test.h"

#include "platform/errors.h"

namespace orbisk::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Adds a way to act from inside a hook, and a small family of objects that many of the tests
// share.
class SceneObjectsTest : public SceneTest {
protected:
    // Runs the action whenever exactly this line is traced, while the hook that wrote it is still
    // running. It must be called before the event it waits for, so for creation hooks before the
    // scene is loaded.
    void When(std::string line, std::function<void()> action)
    {
        // The line and the action are captured by copy, since the listener outlives this call.
        Runtime::Get<Trace>().OnLine.Add(this, [=](const std::string& traced) {
            if (traced == line)
                action();
        });
    }

    // Loads "a" with two objects below it: "b", inside a plain Item that is no scene object, and
    // "off", which starts inactive. Each has one probe. That of "a" is written last, so the order
    // of the trace can't come from the order of the text.
    void LoadFamily()
    {
        Load(R"(SceneObject { objectName: "a"
                    Item { SceneObject { objectName: "b"; HookProbe {} } }
                    SceneObject { objectName: "off"; active: false; HookProbe {} }
                    HookProbe {}
                })");
    }
};

// Counts the frames it has lived through. The increment comes after the wait, so the count is
// still 0 when the task starts and becomes 1 in the next frame. It never ends by itself, and the
// counter must outlive it.
Task CountFrames(int* frames)
{
    for (;; ++*frames)
        co_await NextFrame();
}

// The step in which the object is hidden must run on to its next wait, so the event is still
// raised, but the task must not resume after that. The shared pointer lives in the coroutine's
// frame, so its use count tells when that frame is freed.
Task HideItselfThenReport(SceneObject* self, Event<>* onHidden, [[maybe_unused]] std::shared_ptr<int> held)
{
    co_await NextFrame();
    self->SetActive(false);
    onHidden->Raise();
    co_await NextFrame();
    ADD_FAILURE() << "the task went on after its object was hidden";
}

// Marks two points within one frame: where waiting tasks resume, and where the frame ends.
Task TraceSteps()
{
    co_await NextFrame();
    Runtime::Get<Trace>().lines.emplace_back("task");
    co_await EndOfFrame();
    Runtime::Get<Trace>().lines.emplace_back("end of frame");
}

TEST_F(SceneObjectsTest, CreatesTheWholeTreeParentsFirstBeforeAnythingStarts)
{
    LoadFamily();
    // An inactive object gets its create hook too, but neither enable nor start.
    EXPECT_THAT(Trace::Take(),
                ElementsAre("a.create", "b.create", "off.create", "a.enable", "b.enable", "a.start", "b.start"));

    Find("off").SetActive(true);
    EXPECT_THAT(Trace::Take(), ElementsAre("off.enable"));
    Find<HookProbe>("off").m_tracesFrames = true;
    // Enabling happens at once, while the start waits for a frame. 40 ms hold two fixed steps,
    // hence "off.fixed" twice before the single update.
    Step(40ms);
    EXPECT_THAT(Trace::Take(), ElementsAre("off.start", "off.fixed", "off.fixed", "off.update", "off.late"));
}

TEST_F(SceneObjectsTest, AFrameRunsPostedWorkStartsUpdatesTasksLateUpdatesAndThenDestruction)
{
    LoadFamily();
    Find("off").SetActive(true);
    Find<HookProbe>("a").m_tracesFrames = true;
    // The work is queued in another order than it is expected to run in, so the trace shows the
    // order of the frame and not that of the calls.
    Find<HookProbe>("a").StartTask(TraceSteps());
    MainLoop::Instance().Post({this, [] { Runtime::Get<Trace>().lines.emplace_back("posted"); }});
    Find<HookProbe>("b").Destroy();
    Trace::Take();
    Step();
    EXPECT_THAT(Trace::Take(), ElementsAre("posted", "off.start", "a.update", "task", "a.late", "end of frame",
                                           "b.disable", "b.destroy"));
}

TEST_F(SceneObjectsTest, AFrameVisitsOnlyTheShownBehavioursThatHaveFrameHooks)
{
    const Lifecycle& lifecycle = Runtime::Get<Lifecycle>();
    Load(R"(SceneObject {})");
    // 20 ms rather than the default step, so that the measured frame holds a fixed update as well.
    Step(20ms);
    const std::size_t bare = lifecycle.FrameHookVisits();
    // Each probe has three frame hooks; the rows of the page have none.
    Load(R"(SceneObject { objectName: "shown"; HookProbe { m_tracesFrames: true } }
            SceneObject { objectName: "page"; HookProbe { m_tracesFrames: true }
                Repeater { model: 50; SceneObject { InputProbe {} } } })");
    Step(20ms);
    // The count is that of the last frame, not a running total. Two probes with three hooks make
    // 6, and the fifty rows add nothing. With the page hidden only 3 remain.
    EXPECT_EQ(lifecycle.FrameHookVisits(), bare + 6);

    Find("page").SetActive(false);
    Trace::Take();
    Step(20ms);
    EXPECT_THAT(Trace::Take(), ElementsAre("shown.fixed", "shown.update", "shown.late"));
    EXPECT_EQ(lifecycle.FrameHookVisits(), bare + 3);

    Find("page").SetActive(true);
    Trace::Take();
    Step(20ms);
    // Each phase goes through all the probes before the next phase begins.
    EXPECT_THAT(Trace::Take(),
                ElementsAre("shown.fixed", "page.fixed", "shown.update", "page.update", "shown.late", "page.late"));
}

TEST_F(SceneObjectsTest, KeepsItsOwnFlagWhileAParentIsInactive)
{
    LoadFamily();
    Trace::Take();
    Find("a").SetActive(false);
    EXPECT_TRUE(Find("b").IsActive());
    EXPECT_FALSE(Find("b").IsActiveInHierarchy());
    Find("a").SetActive(true);
    Step();
    // The Step would show a second start, but an object that has started once is only enabled
    // again. "off" stays silent, as its own flag is still false.
    EXPECT_THAT(Trace::Take(), ElementsAre("a.disable", "b.disable", "a.enable", "b.enable"));

    // Moving an active object below an inactive one disables it at once, without a frame.
    Find("b").SetParent(Find("off"));
    EXPECT_THAT(Trace::Take(), ElementsAre("b.disable"));
}

TEST_F(SceneObjectsTest, AHookMayDeactivateItsOwnObject)
{
    // Switched off while it is being created, "a" is never enabled during the load, and neither is
    // "b" below it. The second listener therefore first fires at the later SetActive.
    When("a.create", [&] { Find("a").SetActive(false); });
    When("a.enable", [&] { Find("a").SetActive(false); });
    LoadFamily();
    EXPECT_THAT(Trace::Take(), ElementsAre("a.create", "b.create", "off.create"));

    Find("a").SetActive(true);
    Step();
    // "b" is missing because its parent is inactive again before its turn comes, and there is no
    // start as nothing is left active for the frame.
    EXPECT_THAT(Trace::Take(), ElementsAre("a.enable", "a.disable"));
}

TEST_F(SceneObjectsTest, WhatAHookOrAnInvokableThrowsIsLoggedAndTheRestGoesOn)
{
    // The exception leaves the start hook of "a", and "b", whose turn comes after, must still
    // start. The second load throws from a method called by QML instead.
    When("a.start", [] { throw InvalidOperationError("broken start"); });
    LoadFamily();
    EXPECT_THAT(Trace::Take(), testing::Contains("b.start"));
    Load(R"(HookProbe { id: probe } Component.onCompleted: probe.Fail())");
    EXPECT_THAT(Log().TakeExceptions(), ElementsAre(HasSubstr("broken start"), HasSubstr("failed on request")));
}

TEST_F(SceneObjectsTest, AuthoredValuesAreInPlaceAtCreation)
{
    std::string wordAtCreation;
    // Read inside the create hook, since a look after the load couldn't tell a value set in time
    // from one set late.
    When("top.create", [&] { wordAtCreation = Find<HookProbe>().m_word; });
    // The probe refers to panels written after it, so references forward in the text must be
    // resolved too.
    Load(R"(objectName: "top"; activeFocusOnTab: true
            HookProbe { m_word: "світ"; words: ["x", "y"]; currentMood: HookProbe.Cross; mainPanel: two
                        m_panels: [one, two] }
            Panel { id: one; objectName: "one" }
            Panel { id: two; objectName: "two"; depth: Layer.Dialog })");

    const auto& probe = Find<HookProbe>();
    EXPECT_EQ(wordAtCreation, "світ");
    EXPECT_THAT(probe.Words, ElementsAre("x", "y"));
    EXPECT_EQ(probe.CurrentMood, HookProbe::Mood::Cross);
    EXPECT_EQ(probe.MainPanel->Name(), "two");
    EXPECT_THAT(probe.m_panels, ElementsAre(&Find<Panel>("one"), &Find<Panel>("two")));
}

TEST_F(SceneObjectsTest, AComponentBelongsToTheObjectThatItIsWrittenIn)
{
    // The default alias sends what is written in Page to its inner object. The probes must still
    // count as components of "page", where they are written, and keep their order.
    Load(R"(component Page: SceneObject { default property alias content: inner.data
                                          children: SceneObject { id: inner; objectName: "inner" } }
            Page { objectName: "page"; HookProbe { m_word: "first" } HookProbe { m_word: "second" } })");
    const auto probes = Find("page").FindComponents<HookProbe>();
    ASSERT_EQ(probes.size(), 2U);
    EXPECT_EQ(probes[0]->m_word, "first");
}

TEST_F(SceneObjectsTest, FindsByClassOrInterface)
{
    LoadFamily();
    SceneObject& top = *Find("a").Parent();
    EXPECT_EQ(top.FindComponent<IMarked>(), nullptr);
    // The search begins with the object itself and goes down, while FindComponent looks at that
    // object only. Inactive objects are left out unless asked for, which makes 2 or 3 probes here.
    EXPECT_EQ(top.FindInChildren<IMarked>(), &Find<HookProbe>("a"));
    EXPECT_EQ(top.FindAllInChildren<IMarked>().size(), 2U);
    EXPECT_EQ(top.FindAllInChildren<IMarked>(Inactive::Include).size(), 3U);
    EXPECT_THAT(Find("b").FindAllInParents<HookProbe>(), ElementsAre(&Find<HookProbe>("b"), &Find<HookProbe>("a")));
    EXPECT_EQ(top.FindChild("a/off"), &Find("off"));
    // The plain Item between "a" and "b" is no step of the path.
    EXPECT_EQ(Scene::Instance().Find("a/b"), &Find("b"));
    EXPECT_EQ(Scene::Instance().Find("off"), nullptr);
}

TEST_F(SceneObjectsTest, DestructionWaitsForTheEndOfTheFrameOrItsDelay)
{
    LoadFamily();
    Trace::Take();
    const Ref<SceneObject> a = &Find("a");
    // A Ref may also be held through an interface. It turns false once its target is destroyed,
    // not when destruction is asked for.
    const Ref<IMarked> probe = &Find<HookProbe>("b");
    HookProbe::SetInstance(&Find<HookProbe>("a"));

    Find<HookProbe>("b").Destroy();
    a->Destroy(1s);
    EXPECT_TRUE(probe);
    // 900 ms is short of the one second delay, so only the probe of "b" goes. The next 200 ms pass
    // the mark and take "a" with everything below it.
    Step(900ms);
    EXPECT_FALSE(probe);
    EXPECT_THAT(Trace::Take(), ElementsAre("b.disable", "b.destroy"));
    Step(200ms);
    // "off" was never enabled, so it is destroyed without a disable.
    EXPECT_THAT(Trace::Take(), ElementsAre("a.disable", "a.destroy", "off.destroy"));
    EXPECT_EQ(HookProbe::Instance(), nullptr);
    EXPECT_THROW(a->Name(), InvalidOperationError);
}

TEST_F(SceneObjectsTest, AnObjectMayDestroyItselfAtOnceInsideItsOwnHook)
{
    LoadFamily();
    const Ref<SceneObject> a = &Find("a");
    Event<> event;
    // The probe of "b" owns this listener, so destroying "a" with its children must also silence
    // the event.
    event.Add(&Find<HookProbe>("b"), [] { FAIL() << "a destroyed component was called"; });
    Find<HookProbe>("a").m_tracesFrames = true;
    When("a.update", [&] {
        a->DestroyNow();
        EXPECT_FALSE(a);
        event.Raise();
    });
    Trace::Take();
    Step();
    // The late hook of "a" no longer runs, although the frame had only reached its update.
    EXPECT_THAT(Trace::Take(),
                ElementsAre("a.update", "a.disable", "a.destroy", "b.disable", "b.destroy", "off.destroy"));
}

TEST_F(SceneObjectsTest, TasksEndWithDeactivationButNotWithDisabling)
{
    LoadFamily();
    int frames = 0;
    auto& probe = Find<HookProbe>("b");
    const TaskHandle task = probe.StartTask(CountFrames(&frames));
    // Disabling the component alone doesn't stop its task, so the count still goes up in the next
    // frame.
    probe.SetEnabled(false);
    Step();
    EXPECT_EQ(frames, 1);

    Find("a").SetActive(false);
    EXPECT_FALSE(task.IsRunning());
    // A task started on an inactive object doesn't run, and its handle says so. After reactivation
    // a new one can be started.
    EXPECT_FALSE(probe.StartTask(CountFrames(&frames)).IsRunning());
    Find("a").SetActive(true);
    EXPECT_TRUE(probe.StartTask(CountFrames(&frames)).IsRunning());
}

TEST_F(SceneObjectsTest, ATaskMayHideItsOwnObjectAndStillEndItsStep)
{
    LoadFamily();
    Event<> onHidden;
    int reports = 0;
    onHidden.Add(this, [&] { ++reports; });
    const auto held = std::make_shared<int>();
    const TaskHandle task = Find<HookProbe>("b").StartTask(HideItselfThenReport(&Find("b"), &onHidden, held));
    Trace::Take();
    Step();
    EXPECT_EQ(reports, 1);
    EXPECT_THAT(Trace::Take(), ElementsAre("b.disable"));
    EXPECT_FALSE(task.IsRunning());
    // Only the local pointer is left, so the task's frame and its copy of the argument are already
    // gone.
    EXPECT_EQ(held.use_count(), 1);
    // One more frame, in which the task would report a failure if it were resumed.
    Step();
}

TEST_F(SceneObjectsTest, ObjectsOfARepeaterLiveAndDieWithIt)
{
    // The Repeater makes and removes the row by itself, so the hooks must run without any call to
    // Instantiate or Destroy.
    SceneObject& top = Load(R"(property int rows: 0
                               Repeater { model: parent.rows; SceneObject { objectName: "row"; HookProbe {} } })");
    top.setProperty("rows", 1);
    Step();
    EXPECT_THAT(Trace::Take(), ElementsAre("row.create", "row.enable", "row.start"));
    top.setProperty("rows", 0);
    Step();
    EXPECT_THAT(Trace::Take(), ElementsAre("row.disable", "row.destroy"));
}

TEST_F(SceneObjectsTest, InstantiatesTemplatesAndDuplicatesTheirObjects)
{
    // The row is only a template until it is instantiated. Its width comes from the parent it is
    // given, 1280 / 2 = 640, and its height from the page it is written in, 720 / 10 = 72.
    SceneObject& top = Load(R"(id: page; objectName: "top"
        HookProbe { m_row: SceneObject { objectName: "row"; width: parent.width / 2; height: page.height / 10
                                         HookProbe {} } })");
    Trace::Take();
    auto& row = Instantiate<HookProbe>(Find<HookProbe>("top").m_row, top);
    EXPECT_THAT(Trace::Take(), ElementsAre("row.create", "row.enable"));
    EXPECT_EQ(row.Object().size(), QSizeF(640, 72));

    row.Object().SetLocalPosition({10, -20, 3});
    // The copy takes over the position set from code, not just the values written in the template.
    SceneObject& copy = Duplicate(row.Object(), top);
    EXPECT_EQ(copy.LocalPosition(), QVector3D(10, -20, 3));
    EXPECT_NE(copy.FindComponent<HookProbe>(), nullptr);
    copy.SetSiblingIndex(0);
    EXPECT_THAT(top.Children(), ElementsAre(&copy, &row.Object()));

    EXPECT_EQ(Duplicate(Instantiate("ProbedScene", top), top).Children().size(), 2U);
    // The row has no InputProbe, so asking for one is an error rather than a null result.
    EXPECT_THROW(Instantiate<InputProbe>(Find<HookProbe>("top").m_row, top), InvalidOperationError);
}

TEST_F(SceneObjectsTest, ADeferredScreenIsBuiltInItsWrittenPlaceOnlyWhenFirstAskedFor)
{
    SceneObject& top = Load(R"(id: page; objectName: "top"
        SceneObject { objectName: "before" }
        Deferred { name: "later"; SceneObject { objectName: "later"; width: page.width / 2; HookProbe {} } }
        SceneObject { objectName: "after" })");
    // The only probe is in the deferred part, so an empty trace shows that nothing of it was
    // created.
    EXPECT_THAT(Trace::Take(), IsEmpty());
    EXPECT_EQ(top.FindChild("later"), nullptr);
    ASSERT_NE(Deferred::Naming("later"), nullptr);
    EXPECT_FALSE(Deferred::Naming("later")->IsBuilt());
    std::vector<std::string> built;
    Deferred::OnBuilt().Add(this, [&](SceneObject& screen) { built.push_back(screen.Name()); });

    EXPECT_TRUE(Deferred::BuildNaming("later"));
    EXPECT_THAT(Trace::Take(), ElementsAre("later.create", "later.enable"));
    EXPECT_THAT(built, ElementsAre("later"));
    Step();
    EXPECT_THAT(Trace::Take(), ElementsAre("later.start"));
    SceneObject* later = top.FindChild("later");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->Path(), "top/later");
    // The page's id is still within reach when the screen is built after the load: 1280 / 2 = 640.
    EXPECT_EQ(later->width(), 640);
    std::vector<std::string> order;
    for (const SceneObject* child : top.Children()) {
        // The Deferred is itself among the children, so it is left out to compare the places of
        // the screens alone.
        if (!qobject_cast<const Deferred*>(child))
            order.push_back(child->Name());
    }
    EXPECT_THAT(order, ElementsAre("before", "later", "after"));

    // Asking again succeeds but builds nothing: the same object is returned and the event isn't
    // raised a second time. An unknown name gives false and no exception.
    EXPECT_TRUE(Deferred::BuildNaming("later"));
    EXPECT_EQ(&Deferred::Naming("later")->Build(), later);
    EXPECT_THAT(built, ElementsAre("later"));
    EXPECT_FALSE(Deferred::BuildNaming("unknown"));
}

TEST_F(SceneObjectsTest, ADeferredScreenNamedByItsTypeIsCompiledOnlyAsItIsBuiltAndComesBackAsWrittenAfterALetGo)
{
    // A type that does not exist yet loads: nothing of it is compiled before it is asked for.
    SceneObject& top = Load(R"(objectName: "top"
        SceneObject { objectName: "before" }
        Deferred { name: "later"; screen: "LaterProbe"; values: ({ note: "written" }) }
        Deferred { name: "missing"; screen: "MissingScreen" }
        SceneObject { objectName: "after" })");
    EXPECT_EQ(top.FindChild("later"), nullptr);
    std::vector<std::string> notesAtCreation;
    // Reads the note in the create hook, when the screen can already be found under its parent, to
    // show that the written values are set before creation.
    Runtime::Get<Trace>().OnLine.Add(this, [&](const std::string& line) {
        if (line == "later.create")
            notesAtCreation.push_back(top.FindChild("later")->property("note").toString().toStdString());
    });

    for (int building = 0; building < 2; ++building) {
        SCOPED_TRACE(building == 0 ? "first build" : "built again after a let-go");
        // Drops the lines that letting go of the previous build has traced.
        Trace::Take();
        EXPECT_TRUE(Deferred::BuildNaming("later"));
        EXPECT_THAT(Trace::Take(), ElementsAre("later.create", "later.enable"));
        SceneObject* later = top.FindChild("later");
        ASSERT_NE(later, nullptr);
        EXPECT_EQ(later->property("note"), "written");
        std::vector<std::string> order;
        for (const SceneObject* child : top.Children()) {
            if (!qobject_cast<const Deferred*>(child))
                order.push_back(child->Name());
        }
        EXPECT_THAT(order, ElementsAre("before", "later", "after"));

        // Changed so that the second round can tell a new build with the written values from the
        // old object brought back.
        later->setProperty("note", "changed");
        Deferred::Naming("later")->LetGo();
        Step();
        EXPECT_EQ(top.FindChild("later"), nullptr);
    }
    EXPECT_THAT(notesAtCreation, ElementsAre("written", "written"));

    // The unknown type surfaces only now, as an exception, and leaves the Deferred unbuilt.
    EXPECT_THROW(Deferred::BuildNaming("missing"), ArgumentError);
    EXPECT_FALSE(Deferred::Naming("missing")->IsBuilt());
}

TEST_F(SceneObjectsTest, ADeferredScreenThatIsNotTheOneNamedIsNotBuilt)
{
    // Three mismatches: a screen written in place under another name, a type whose object is named
    // "later" instead of "expected", and a value for a property that the type doesn't have.
    for (const char* standIn : {
             R"(Deferred { name: "expected"; SceneObject { objectName: "other"; HookProbe {} } })",
             R"(Deferred { name: "expected"; screen: "LaterProbe" })",
             R"(Deferred { name: "later"; screen: "LaterProbe"; values: ({ unknown: 1 }) })",
         }) {
        SCOPED_TRACE(standIn);
        SceneObject& top = Load(standIn);
        const std::string name = Deferred::Naming("expected") ? "expected" : "later";
        EXPECT_THROW(Deferred::BuildNaming(name), InvalidOperationError);
        // Gives a rejected screen the frame it may need to disappear before the children are
        // checked.
        Step();
        EXPECT_EQ(top.FindChild("other"), nullptr);
        EXPECT_EQ(top.FindChild("later"), nullptr);
        EXPECT_FALSE(Deferred::Naming(name)->IsBuilt());
    }
}

TEST_F(SceneObjectsTest, NamedMessagesReachActiveObjects)
{
    LoadFamily();
    Trace::Take();
    // "off" can be the argument of the message, but being inactive it doesn't receive it.
    BroadcastMessage("Meet", QVariant::fromValue<QObject*>(&Find<HookProbe>("off")));
    EXPECT_TRUE(SendMessage(Find("b"), "Greet", "hello"));
    EXPECT_THAT(Trace::Take(), ElementsAre("a.meets off", "b.meets off", "b.hello"));

    // A property can be set by message too, under its name with "set_" in front.
    EXPECT_TRUE(SendMessage(Find("a"), "set_m_word", "new"));
    EXPECT_EQ(Find<HookProbe>("a").m_word, "new");
    // A message that nobody takes returns false in silence, and is logged as an error only when a
    // receiver is required.
    EXPECT_FALSE(SendMessage(Find("a"), "Unknown"));
    EXPECT_THAT(Log().Lines(LogSeverity::Error), IsEmpty());
    EXPECT_FALSE(SendMessage(Find("a"), "Unknown", {}, Receiver::Required));
    EXPECT_THAT(Log().Lines(LogSeverity::Error), ElementsAre(HasSubstr("Unknown")));
}

TEST_F(SceneObjectsTest, ReloadingReplacesTheSceneButForItsSurvivors)
{
    LoadScene("ProbedScene");
    Scene& scene = Scene::Instance();
    const Ref<SceneObject> lasting = &Find("lasting");
    scene.KeepAcrossLoads(*lasting);
    scene.OnUnloaded.Add(this, [] { Runtime::Get<Trace>().lines.emplace_back("unloaded"); });
    Trace::Take();

    scene.Reload();
    // Reload only asks for the change, and the scene is replaced in the next frame.
    EXPECT_THAT(Trace::Take(), IsEmpty());
    Step(1s);
    // The old objects are gone before the unloaded event, and the new ones come after it. The
    // survivor has no line at all: it is neither destroyed nor created a second time.
    EXPECT_THAT(Trace::Take(),
                ElementsAre("passing.disable", "passing.destroy", "unloaded", "passing.create", "passing.enable"));
    // The new scene counts from its own load, so the second that led up to it isn't included.
    EXPECT_EQ(scene.TimeSinceLoad(), 0s);

    scene.Reload();
    Rotate();
    // One probe of the survivor and one of the new "passing" object, so a reload leaves no second
    // "lasting" behind.
    EXPECT_EQ(scene.FindAll<HookProbe>().size(), 2U);
    // The survivor still follows the root's size, and its template can still be instantiated,
    // after the scene it came from has been replaced.
    EXPECT_EQ(lasting->width(), 720);
    EXPECT_EQ(Instantiate(lasting->FindComponent<HookProbe>()->m_row, *lasting).Name(), "row");

    EXPECT_THROW(scene.Load("NoSuchScene"), ArgumentError);
    // Load takes the name of a scene and refuses QML text. Both errors are thrown by the call
    // itself, not in a later frame.
    EXPECT_THROW(scene.Load("Panel {} //"), ArgumentError);
}

} // namespace
} // namespace orbisk::test
