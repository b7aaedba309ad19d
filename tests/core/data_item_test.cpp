/*
 * Drives loadable items through their loads against a fake server that holds requests until the
 * test answers, drops or refuses them. Events and caller callbacks write short words into one
 * list, and Heard() drains it, so an expectation covers just what happened since the previous
 * drain and the order of calls matters. The tests first cover a number fetched from a container,
 * then a payload whose loads are ended by hand, and last a state that merges an offline and an
 * online source of one number. Cache tests share stored text by name between items.
 */
#include "core/cache/cache_helper.h"
#include "core/loading/data_item_state.h"
#include "core/loading/downloadable_json_object.h"
#include "core/loading/preparer.h"
#include "core/service/container_requests.h"
#include "platform/errors.h"
#include "support/core/core_test.h"

namespace orbisk::test {
namespace {

using namespace qel3;
using testing::ElementsAre;
using testing::IsEmpty;

// Virtual inheritance lets a class that reaches IDownloadable<INumber> by several virtual paths
// hold one copy of it, so events and load state are not split between two.
class INumber : public virtual IDownloadable<INumber> {
public:
    virtual int Value() const = 0;
};

/// Loads the container of its name, whose whole body is a number.
class Number : public DataItem<INumber>, public virtual INumber {
public:
    explicit Number(std::string name = "n") : m_name(std::move(name)) {}

    int Value() const override { return m_value; }

    // Asks the checker before the reader, so a name that was never stored gives false and leaves
    // the value as it was.
    bool LoadCache(const CachingToolsSet& tools) override
    {
        // Recorded before the early return, so a test can tell which thread ran the method whether
        // or not the name was stored.
        cacheThread = std::this_thread::get_id();
        if (!tools.checker(m_name))
            return false;
        m_value = std::stoi(tools.reader(m_name));
        // Comes after the parsing because std::stoi throws on text without a number; the item is
        // then not marked as loaded from the cache.
        SetIsCacheLoaded(true);
        return true;
    }

    // Writes decimal text under the item's own name, which is the form LoadCache parses: 42 is
    // stored as "42" and read back as 42.
    void StoreCache(const CachingToolsSet& tools) override { tools.writer(m_name, std::to_string(m_value)); }

    std::thread::id cacheThread;

private:
    // Only sends the request; the outcome arrives later in DoOnLoaded. The name "n" leads to the
    // target "containers/n/".
    void DoLoad() override { Send(ContainerRequests::Get(m_name)); }

    void DoOnLoaded(const HttpRequestPtr&, const HttpResponsePtr& response) override
    {
        // The body is parsed only on success, so a 404 keeps the previous value. If parsing or the
        // cast throws, SetIsReady below is not reached, and the base still has to end the load as
        // failed.
        if (IsSuccess(response))
            m_value = As<int>(ParseJson(response->Text()));
        SetIsReady(IsSuccess(response));
    }

    const std::string m_name;
    int m_value = 0;
};

class LoadingTest : public CoreTest {
protected:
    // The text is captured by value because the callback may run long after the argument is gone.
    // Binding it to the fixture gives the callback an owner.
    template <class T>
    Callback<T&> Note(std::string text)
    {
        return {this, [this, text] { m_heard.push_back(text); }};
    }

    // Must be called before the load under test, or its "started" is missed. Progress is noted
    // without the item, since one word per change is enough to check the order.
    template <class T>
    void Listen(IDownloadable<T>& item)
    {
        item.OnLoadingStarted.Add(Note<T>("started"));
        item.OnLoaded.Add(Note<T>("loaded"));
        item.OnLoadingFailed.Add(Note<T>("failed"));
        item.OnLoadingProgress.Add(this, [this] { m_heard.emplace_back("progress"); });
    }

    template <class T>
    void LoadAs(IDownloadable<T>& item, const std::string& caller)
    {
        item.Load(Note<T>(caller + " ok"), Note<T>(caller + " failed"));
    }

    // Returns the list and leaves an empty one, so what one expectation has seen cannot satisfy
    // the next.
    std::vector<std::string> Heard() { return std::exchange(m_heard, {}); }

private:
    std::vector<std::string> m_heard;
};

class DataItemTest : public LoadingTest {
protected:
    // Dereferencing the item here is valid because default member initializers run before the
    // constructor body, even for a member declared further down.
    DataItemTest() { Listen(*item); }

    std::shared_ptr<Number> item = Make<Number>();
};

// Three calls during one load produce a single request, and one answer serves them all. The item's
// events come before the callers' callbacks, which follow in the order the callers joined.
TEST_F(DataItemTest, CallersJoinOneLoadAndHearOnlyItsEnd)
{
    LoadAs(*item, "a");
    LoadAs(*item, "b");
    item->Load();
    EXPECT_TRUE(item->IsLoading());
    EXPECT_THAT(Server().Targets(), ElementsAre("containers/n/"));

    Server().Answer("7");
    EXPECT_THAT(Heard(), ElementsAre("started", "progress", "loaded", "a ok", "b ok"));
    EXPECT_EQ(item->Value(), 7);
    EXPECT_EQ(item->Progress01(), 1);

    // Loading a ready item makes it not ready until the new answer. This time a progress event
    // precedes "started", because the finished load before it had left the progress at 1.
    LoadAs(*item, "c");
    EXPECT_FALSE(item->IsReady());
    Server().Answer("gone", 404);
    EXPECT_THAT(Heard(), ElementsAre("progress", "started", "failed", "c failed"));
    EXPECT_TRUE(Log().Contains("REST error ((DataItem request)) on request"));
    EXPECT_FALSE(item->IsLoading());
}

// No answer is given here: the failure is heard before LoadAs returns. Code that starts a load
// must therefore be prepared for its callbacks to run inside the call, and Abort afterwards finds
// nothing to stop.
TEST_F(DataItemTest, ARefusalByTheGateEndsTheLoadInsideTheCall)
{
    Server().inMaintenance = true;
    LoadAs(*item, "a");
    EXPECT_THAT(Heard(), ElementsAre("started", "failed", "a failed"));
    EXPECT_FALSE(item->Abort());
}

// The parsing error leaves through Answer, yet the callers have already been told of the failure.
// An item left loading would swallow the second Load, which is why the state is checked again at
// the end.
TEST_F(DataItemTest, AnUnreadableAnswerFailsTheLoad)
{
    LoadAs(*item, "a");
    EXPECT_THROW(Server().Answer("<html>"), FormatError);
    EXPECT_THAT(Heard(), ElementsAre("started", "failed", "a failed"));

    item->Load();
    // This body is valid JSON but an array, so it passes the parser and fails in the cast to int
    // instead.
    EXPECT_THROW(Server().Answer("[ ]\n"), InvalidCastError);
    EXPECT_TRUE(Log().Contains("Container not found: "));
    EXPECT_FALSE(item->IsLoading());
}

// Neither "failed" nor a callback of "a" follows the abort. The answer "1" belongs to the aborted
// request and must not end the load of "b", so nothing but the two starts is heard until "2"
// arrives.
TEST_F(DataItemTest, AnAbortIsSilentAndItsLateAnswerDoesNotEndTheNextLoad)
{
    LoadAs(*item, "a");
    EXPECT_TRUE(item->Abort());
    EXPECT_FALSE(item->IsLoading());

    LoadAs(*item, "b");
    Server().Answer("1");
    EXPECT_THAT(Heard(), ElementsAre("started", "started"));

    Server().Answer("2");
    EXPECT_THAT(Heard(), ElementsAre("progress", "loaded", "b ok"));
    EXPECT_EQ(item->Value(), 2);
    EXPECT_FALSE(item->Abort());
}

TEST_F(DataItemTest, AnAbortStopsTheTransferAndLetsTheItemGo)
{
    // Sends the request for real, so that the abort has a transfer to stop; the other tests only
    // need requests that wait for an answer.
    struct SendingAuth : FakeAuth {
        void Accept(const HttpRequestPtr& request) override
        {
            request->SetUri(Uri("http://127.0.0.1:9/"));
            request->Send();
        }
    };
    const auto auth = Make<SendingAuth>();
    Runtime::Provide<IAuth>(auth);

    item->Load();
    item->Abort();
    EXPECT_EQ(auth->SentRequests().at(0).request->State(), HttpRequestState::Aborted);

    // Takes the fixture's only strong reference away. The wait is needed because the transfer may
    // let go of the item a little later than Abort returns.
    const std::weak_ptr<Number> weak = std::exchange(item, nullptr);
    EXPECT_TRUE(RunUntil([&] { return weak.expired(); }));
}

TEST_F(DataItemTest, ARetryFromAnEndHandlerKeepsItsCallbacks)
{
    // The failure callback starts a new load while the failed one is still being wound up.
    // Clearing the callback list after running it would lose "retry ok".
    item->Load({}, {this, [this] { LoadAs(*item, "retry"); }});
    Server().Answer("", 500);
    Server().Answer("3");
    EXPECT_THAT(Heard(), ElementsAre("started", "failed", "started", "progress", "loaded", "retry ok"));
}

// A second Dispose has no effect, and an answer after it is not heard. Even a query such as
// IsReady throws from then on, so holders of a disposed item cannot go on polling it.
TEST_F(DataItemTest, DisposalEndsEverythingSilently)
{
    LoadAs(*item, "a");
    item->Dispose();
    item->Dispose();
    EXPECT_TRUE(Server().SentRequests().at(0).request->IsDisposed());
    Server().Answer("1");

    EXPECT_THAT(Heard(), ElementsAre("started"));
    EXPECT_THROW(item->IsReady(), ObjectDisposedError);
    EXPECT_THROW(item->Load(), ObjectDisposedError);
}

TEST_F(DataItemTest, AListenerMayGiveTheLoadUpAtItsStart)
{
    // Added after the fixture's own listener, so "started" is noted first. The abort happens
    // before the request goes out, which is why the server sees no target at all.
    item->OnLoadingStarted.Add(this, [](INumber& started) { started.Abort(); });
    LoadAs(*item, "a");
    EXPECT_THAT(Server().Targets(), IsEmpty());
    EXPECT_THAT(Heard(), ElementsAre("started"));
}

// After the reset only the running load keeps the item alive. Its callbacks still run, and the
// reference is gone as soon as Answer returns, without a further step of the main loop.
TEST_F(DataItemTest, ALoadHoldsItsItemUntilItEndsAndNoLonger)
{
    const std::weak_ptr<Number> weak = item;
    LoadAs(*item, "a");
    item.reset();
    Server().Answer("1");
    EXPECT_THAT(Heard(), ElementsAre("started", "progress", "loaded", "a ok"));
    EXPECT_TRUE(weak.expired());
}

TEST_F(DataItemTest, TheCacheOutlivesARestartAndLoadsOffTheMainThread)
{
    const auto tools = CacheHelper::GetCachingToolsSet("numbers");
    item->Load();
    Server().Answer("42");
    item->StoreCacheAsync(tools);
    // The restart comes straight after the asynchronous store, so closing the runtime must not
    // lose a write that is still under way.
    RestartRuntime();

    std::map<std::string, bool> outcomes;
    const auto loadCache = [&](const std::string& name) {
        auto number = Make<Number>(name);
        number->LoadCacheAsync(CacheHelper::GetCachingToolsSet("numbers"),
                               {this, [&outcomes, name](const CacheLoadingFinishedArgs& args) {
                                    EXPECT_TRUE(MainLoop::Instance().IsMainThread());
                                    outcomes[name] = args.IsSuccess;
                                }});
        return number;
    };
    // Both pointers are kept so that the items live until their outcomes arrive and can be
    // inspected afterwards.
    const auto stored = loadCache("n");
    const auto missing = loadCache("other");
    ASSERT_TRUE(RunUntil([&] { return outcomes.size() == 2; }));

    EXPECT_EQ(outcomes, (std::map<std::string, bool>{{"n", true}, {"other", false}}));
    EXPECT_EQ(stored->Value(), 42);
    EXPECT_TRUE(stored->IsCacheLoaded());
    EXPECT_NE(stored->cacheThread, std::this_thread::get_id());
    // Number overrides only loading and storing; clearing falls to an inherited version that
    // throws.
    EXPECT_THROW(stored->ClearCache(tools), NotImplementedError);
}

// Counts its loads and never ends one by itself. SetIsReady is made public so that the test
// decides when and how a load ends.
class Quest : public QEL3DownloadableJsonObject<Quest> {
public:
    using QEL3DownloadableJsonObject::SetIsReady;

    int SerializatorVersion() const override { return 0; }
    int loads = 0;

private:
    void DoLoad() override { ++loads; }
};

using DownloadablePayloadTest = LoadingTest;

// Unlike the number item, this one does not take in a second caller: "b" is heard neither now nor
// later. The repeated SetIsReady(false) finds no load to end and stays silent.
TEST_F(DownloadablePayloadTest, DropsCallbacksGivenDuringALoadAndEndsOnce)
{
    const auto quest = Make<Quest>(R"({"sv": 0})");
    Listen(*quest);
    LoadAs(*quest, "a");
    LoadAs(*quest, "b");
    quest->SetIsReady(false);
    quest->SetIsReady(false);
    EXPECT_THAT(Heard(), ElementsAre("started", "failed", "a failed"));

    LoadAs(*quest, "c");
    // With the load aborted, SetIsReady(true) still makes the payload ready and moves the
    // progress, but reports no "loaded" and calls nobody back.
    EXPECT_TRUE(quest->Abort());
    quest->SetIsReady(true);
    EXPECT_THAT(Heard(), ElementsAre("started", "progress"));
    EXPECT_TRUE(quest->IsReady());
}

TEST_F(DownloadablePayloadTest, APreparerReportsOneOutcomeEvenAfterItIsGone)
{
    const auto quest = Make<Quest>();
    // The Preparer is a temporary that is destroyed when the lambda returns, so the pending
    // outcome must not depend on it. "a" and "b" share one load, while "d" finds the quest ready
    // and needs no further answer.
    const auto prepare = [&](const std::string& name) {
        return Preparer(quest).Prepare(Note<Quest>(name + " ok"), Note<Quest>(name + " failed"));
    };
    EXPECT_TRUE(prepare("a"));
    EXPECT_TRUE(prepare("b"));
    EXPECT_EQ(quest->loads, 1);
    quest->SetIsReady(false);

    prepare("c");
    quest->SetIsReady(true);
    prepare("d");
    EXPECT_THAT(Heard(), ElementsAre("a failed", "b failed", "c ok", "d ok"));
    // Leftover handlers would fire again at a later load, so the preparers have to unhook both
    // once the outcome is known.
    EXPECT_EQ(quest->OnLoaded.Count() + quest->OnLoadingFailed.Count(), 0U);

    // A call without a failure callback is refused and does not use the preparer up. The next call
    // is accepted, and after it the same object refuses every other.
    Preparer once(quest);
    EXPECT_FALSE(once.Prepare(Note<Quest>("no"), {}));
    EXPECT_TRUE(once.Prepare(Note<Quest>("yes"), Note<Quest>("no")));
    EXPECT_FALSE(once.Prepare(Note<Quest>("no"), Note<Quest>("no")));
    EXPECT_THAT(Heard(), ElementsAre("yes"));
}

// Adapts either kind of state to INumber. The value comes from whichever source is current at the
// time of the call, so it can change without an event.
template <class Base>
class NumberState : public Base, public virtual INumber {
public:
    using Base::Base;
    int Value() const override { return this->Current().Value(); }
};

class DataItemStateTest : public LoadingTest {
protected:
    DataItemStateTest() { Listen(*state); }

    // Leaves the state on offline data: the online request gets no answer, and the offline one
    // delivers 1. It also drains the list, so callers start with nothing heard.
    void FallBackToOffline()
    {
        LoadAs(*state, "a");
        Server().Drop("online");
        Server().AnswerTo("offline", "1");
        EXPECT_THAT(Heard(), ElementsAre("loaded", "a ok"));
    }

    std::shared_ptr<Number> offline = Make<Number>("offline");
    std::shared_ptr<Number> online = Make<Number>("online");
    // Declared after both sources because members are initialized in order and this initializer
    // reads them.
    std::shared_ptr<INumber> state = Make<NumberState<DataItemState<INumber>>>(offline, online);
};

// Each return of the connection starts another online attempt. The first is dropped and the state
// stays ready with 1; the second brings 2, which replaces the value without events. Losing the
// connection later does not bring the offline value back.
TEST_F(DataItemStateTest, ShowsTheOfflineSourceUntilTheOnlineOneSilentlyReplacesIt)
{
    FallBackToOffline();
    EXPECT_EQ(state->Value(), 1);

    Server().SetReachable(true);
    Server().Drop("online");
    Server().SetReachable(true);
    EXPECT_TRUE(state->IsReady());
    EXPECT_EQ(state->Value(), 1);

    Server().AnswerTo("online", "2");
    EXPECT_EQ(state->Value(), 2);
    Server().SetReachable(false);
    EXPECT_EQ(state->Value(), 2);
    EXPECT_THAT(Heard(), IsEmpty());

    // A caller who joins a reload that the source began by itself hears its end.
    online->Load();
    LoadAs(*state, "b");
    Server().Answer("3");
    EXPECT_THAT(Heard(), ElementsAre("loaded", "b ok"));
}

// A load fails only once both sources have failed. When just the online one fails and the offline
// one is ready, the load succeeds and the value goes back to the offline 1.
TEST_F(DataItemStateTest, EveryLoadEnds)
{
    LoadAs(*state, "a");
    Server().AnswerTo("online", "", 500);
    Server().AnswerTo("offline", "", 500);
    EXPECT_THAT(Heard(), ElementsAre("failed", "a failed"));

    LoadAs(*state, "b");
    Server().AnswerTo("offline", "1");
    EXPECT_THAT(Heard(), ElementsAre("loaded", "b ok"));

    // The online source fails while the offline one is ready already.
    online->Load();
    Server().Answer("2");
    LoadAs(*state, "c");
    Server().AnswerTo("online", "", 500);
    EXPECT_THAT(Heard(), ElementsAre("loaded", "c ok"));
    EXPECT_EQ(state->Value(), 1);
}

// The connection is lost while requests are open, but an answer that still comes in ends the load
// with the online value.
TEST_F(DataItemStateTest, AnOnlineAnswerCountsEvenIfAnotherRequestGotNone)
{
    LoadAs(*state, "a");
    Server().SetReachable(false);
    Server().Answer("2");
    EXPECT_THAT(Heard(), ElementsAre("loaded", "a ok"));
    EXPECT_EQ(state->Value(), 2);
}

TEST_F(DataItemStateTest, AbortStopsTheSourceAndDisposalTakesBoth)
{
    LoadAs(*state, "a");
    EXPECT_TRUE(state->Abort());
    EXPECT_FALSE(online->IsLoading());
    // This text is no JSON and would throw if it were parsed, so passing this line shows that the
    // aborted request no longer reaches the item.
    Server().Answer("stale");

    LoadAs(*state, "b");
    Server().Answer("2");
    EXPECT_THAT(Heard(), ElementsAre("loaded", "b ok"));

    state->Dispose();
    EXPECT_TRUE(online->IsDisposed() && offline->IsDisposed());
    // A state still subscribed to the connection would touch its disposed sources here.
    Server().SetReachable(false);
}

TEST_F(DataItemStateTest, CachedOnlineDataCountsAsPresent)
{
    const auto tools = CacheHelper::GetCachingToolsSet("numbers");
    const auto cachable = Make<NumberState<DataItemCachableState<INumber>>>(offline, online);
    // The online source is not ready yet, so nothing is written. Storing its initial 0 would later
    // pass for real data.
    cachable->StoreCache(tools);
    EXPECT_FALSE(cachable->LoadCache(tools)) << "a source that is not ready must not be stored";

    // Puts the text where the online item looks for it, under its own name, as if an earlier run
    // had stored it.
    tools.writer("online", "5");
    EXPECT_TRUE(cachable->LoadCache(tools));
    Server().SetReachable(false);
    EXPECT_EQ(cachable->Value(), 5);
    // The plain state shares both sources but takes no account of cached data, so it still shows
    // the offline 0.
    EXPECT_EQ(state->Value(), 0);

    offline->Load();
    // Reaches the offline source as well, even though the cached online value is the one being
    // shown.
    EXPECT_TRUE(cachable->Abort());
    EXPECT_FALSE(offline->IsLoading());
}

} // namespace
} // namespace orbisk::test
