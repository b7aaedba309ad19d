/*
 * Exercises a lazily made singleton, one-time disposal, a closed range and an indexed snapshot
 * with a cursor. The singleton case runs on the runtime fixture, because restarting the runtime is
 * what ends the instance; the others stand alone.
 */
#include "core/base/indexator.h"
#include "core/base/range.h"
#include "core/base/singleton.h"
#include "platform/errors.h"
#include "support/runtime_test.h"

#include <latch>

namespace orbisk::qel3 {
namespace {

using namespace testing;

class Announcer : public Singleton<Announcer> {
    // Asking for Instance() during construction must give back this very object, or the other text
    // is logged.
    void OnConstruct() override { LogInfo(&Instance() == this ? "constructed" : "constructed another"); }
    void OnDestruct() override { LogInfo("destructed"); }
};

using SingletonTest = test::RuntimeTest;

TEST_F(SingletonTest, IsMadeOnceOnFirstUseAndToldWhenTheScopeCloses)
{
    {
        // The latch lets four threads go together, so their first uses compete. It is declared
        // before the threads, which join at the end of the block while it still exists.
        std::latch start(4);
        std::vector<std::jthread> readers;
        for (int i = 0; i < 4; ++i) {
            readers.emplace_back([&] {
                start.arrive_and_wait();
                Announcer::Instance();
            });
        }
    }
    RestartRuntime();
    // The second restart finds no instance left, so "destructed" must not appear twice.
    RestartRuntime();
    EXPECT_THAT(Log().Lines(LogSeverity::Info), ElementsAre("constructed", "destructed"));
}

TEST(DisposableTest, ReleasesOnceEvenIfReenteredAndStaysUsableWhileItDoes)
{
    struct Reentrant : Disposable {
        void OnDispose() override
        {
            // Checked has to accept the object while its release is still running.
            ++Checked(releases);
            Dispose();
        }
        int releases = 0;
    } object;
    object.Dispose();
    object.Dispose();
    EXPECT_EQ(object.releases, 1);
    EXPECT_TRUE(object.IsDisposed());
}

TEST(RangeTest, IncludesBothEndsAndAnInvertedRangeFitsNowhere)
{
    const Range<int> range{3, 7};
    EXPECT_EQ(range.ToString(), "[3 - 7]");
    EXPECT_TRUE(range.ContainsValue(3) && range.ContainsValue(7));
    EXPECT_FALSE(range.ContainsValue(2) || range.ContainsValue(8));
    EXPECT_TRUE(range.ContainsRange(range) && range.IsInsideRange({1, 10}));
    EXPECT_FALSE(range.ContainsRange({1, 10}) || range.IsInsideRange({4, 10}));

    const Range<int> inverted{6, 4};
    // The range 6 to 4 is rejected both as the outer and as the inner one.
    EXPECT_FALSE(range.ContainsRange(inverted) || range.IsInsideRange(inverted) || inverted.IsInsideRange(range));
}

TEST(IndexatorTest, IsASnapshotWithCheckedAccess)
{
    std::set<int> owner{1, 2, 3, 4, 5};
    const Indexator<int> view(owner);
    owner.insert(6);
    EXPECT_THAT(view, ElementsAre(1, 2, 3, 4, 5));
    // The arguments are left, width, top and height: row 1 times width 3 plus column 1 is index 4,
    // which holds 5.
    EXPECT_EQ(view.Cell(1, 3, 1, 2), 5);

    EXPECT_THROW(view[5], OutOfRangeError);
    EXPECT_THROW(view[-1], OutOfRangeError);
    // Column 3 of row 0 and column -1 of row 1 would land on the valid indexes 3 and 2, so each
    // coordinate needs its own check. Column 2 of row 1 fits the grid, but its index 5 is past the
    // five values.
    for (const auto& [left, top] : {std::pair{3, 0}, {-1, 1}, {0, 2}, {2, 1}})
        EXPECT_THROW(view.Cell(left, 3, top, 2), OutOfRangeError) << left << ' ' << top;
}

TEST(IndexatorTest, WalksWithItsOwnCursorUntilDisposed)
{
    Indexator<bool> view({true, false});
    EXPECT_THROW(view.Current(), OutOfRangeError);
    EXPECT_TRUE(view.MoveNext() && view.Current());
    EXPECT_TRUE(view.MoveNext() && !view.Current());
    EXPECT_FALSE(view.MoveNext() || view.MoveNext());
    view.Reset();
    EXPECT_TRUE(view.MoveNext() && view.Current());

    view.Dispose();
    EXPECT_THAT([&] { view.Count(); }, ThrowsMessage<ObjectDisposedError>(StrEq("x_00001: object already disposed")));
    // Disposal is checked before the index, otherwise -1 would give OutOfRangeError.
    EXPECT_THROW(view[-1], ObjectDisposedError);
}

} // namespace
} // namespace orbisk::qel3
