/*
 * Checks how filter conditions are evaluated against a container, edited in a list, and applied to
 * a set of items. A condition joins a field flag, a comparison and a value; a list of them holds
 * only if all of them hold, and evaluation stops at the first that fails. The container answers
 * for its own fields and hands custom and complex flags to overridable methods, while the filter
 * keeps its last result until it is run or given new items.
 */
#include "core/containers/container_envelope.h"
#include "core/filters/default_filter.h"
#include "platform/errors.h"
#include "support/runtime_test.h"

namespace orbisk::qel3 {
namespace {

using namespace testing;
using Flag = FilterFlagType;
using enum ComparisonType;
using FiltersTest = test::RuntimeTest;

// Returns a shared pointer because the filter test compares items by pointer, not by name.
std::shared_ptr<ContainerEnvelope> Named(std::string name)
{
    auto container = Make<ContainerEnvelope>();
    container->SetName(std::move(name));
    return container;
}

TEST_F(FiltersTest, AContainerComparesEachOfItsFields)
{
    const DateTime created(2020, 1, 1), modified(2021, 1, 1);
    const auto container = Named("atlas");
    // The UUID and the owner's login are taken from the last path segments of these URLs, here
    // "ab12" and "ann".
    container->SetURL("https://host/containers/ab12/");
    container->SetOwner("https://host/users/ann/");
    container->SetCreated(created);
    container->SetLastModified(modified);
    container->SetType(ContainerType::Goods);

    // Contains looks for the condition's text in the field, ContainedBy for the field in the text:
    // "atlas" contains "tla" but is not contained by it. Names are case-sensitive, a date's kind
    // does not affect equality, and a type matches by number or by enum value. The strict and the
    // negated date comparisons are tested on both sides of the equal case.
    const std::pair<ConditionItemInfo, bool> rows[] = {
        {{Flag::ContainerName, Equal, "Atlas"}, false},
        {{Flag::ContainerName, ComparisonType::Contains, "tla"}, true},
        {{Flag::ContainerName, ContainedBy, "tla"}, false},
        {{Flag::ContainerUUID, ContainedBy, "ab12,cd34"}, true},
        {{Flag::OwnerLogin, NotEqual, "ann"}, false},
        {{Flag::CreatedDate, Equal, created.WithKind(DateTimeKind::Utc)}, true},
        {{Flag::CreatedDate, Less, modified}, true},
        {{Flag::CreatedDate, Less, created}, false},
        {{Flag::CreatedDate, NotLess, created}, true},
        {{Flag::CreatedDate, NotLess, modified}, false},
        {{Flag::ModifiedDate, Greater, created}, true},
        {{Flag::ModifiedDate, Greater, modified}, false},
        {{Flag::ModifiedDate, NotGreater, modified}, true},
        {{Flag::ModifiedDate, NotGreater, created}, false},
        {{Flag::ContainerType, Equal, 23}, true},
        {{Flag::ContainerType, NotEqual, ContainerType::Goods}, false},
        {{Flag::Custom3, Equal, nullptr}, true},
    };
    for (const auto& [condition, holds] : rows)
        EXPECT_EQ(container->Check({condition}), holds) << condition.ToString();
}

// Errors depend on the order of conditions. In the last check the name already fails, so the
// unknown flag 77 after it is not evaluated and the result is false instead of an exception.
TEST_F(FiltersTest, ABadConditionThrowsUnlessAnEarlierOneHasFailed)
{
    const auto container = Named("atlas");
    EXPECT_THROW(container->Check({{Flag::ContainerName, Greater, "a"}}), InvalidOperationError);
    EXPECT_THROW(container->Check({{Flag{77}, Equal, "a"}}), InvalidOperationError);
    EXPECT_THROW(container->Check({{Flag::Complex1, Complex, "a"}}), InvalidCastError);
    EXPECT_THROW(container->Check({{Flag::Complex9, Complex, ComplexCondition()}}), NotImplementedError);
    EXPECT_FALSE(container->Check({{Flag::ContainerName, Equal, "other"}, {Flag{77}, Equal, "a"}}));
}

TEST_F(FiltersTest, OwnTestsAreToldTheirNumber)
{
    // Each override compares the number it is told with its data: Custom9 holding 9 passes,
    // Complex2 holding two nested conditions passes, and Custom1 holding 9 fails.
    struct Picky : ContainerEnvelope {
        bool CheckCustom(int number, const ConditionItemInfo& item) const override
        {
            return number == item.m_data.Get<int>();
        }
        bool CheckComplex(int number, const ComplexCondition& nested) const override
        {
            return number == nested.Count();
        }
    };
    const ConditionItemInfo ninth{Flag::Custom9, Equal, 9};
    EXPECT_TRUE(Picky().Check({ninth, {Flag::Complex2, Complex, ComplexCondition{ninth, ninth}}}));
    EXPECT_FALSE(Picky().Check({{Flag::Custom1, Equal, 9}}));
}

// Copies of a condition match the original, while a newly built one with the same text does not;
// with null data a newly built one does match. Removing a condition takes out one copy, so one of
// the two added here remains.
TEST_F(FiltersTest, ConditionsAreRemovedByIdentityOrByKind)
{
    const ConditionItemInfo named{Flag::ContainerName, Equal, "x"};
    ComplexCondition conditions{named, named, {Flag::OwnerLogin, NotEqual, nullptr}, {Flag::OwnerLogin, Equal, "c"}};
    EXPECT_FALSE(conditions.Remove({Flag::ContainerName, Equal, "x"}));
    EXPECT_TRUE(conditions.Contains({Flag::OwnerLogin, NotEqual, nullptr}));
    EXPECT_TRUE(conditions.Remove(named));
    conditions.Remove(Flag::OwnerLogin, Equal);
    EXPECT_EQ(conditions.ToString(), "Condition: ContainerName Equal x AND Condition: OwnerLogin NotEqual null");

    conditions.Add({Flag::ContainerName, NotEqual, "y"});
    conditions.Add({Flag{77}, Equal, ContainerType::Goods});
    // Without a comparison, every condition on the flag goes, both the Equal and the NotEqual one.
    // The unnamed flag is then printed as its number.
    conditions.Remove(Flag::ContainerName);
    EXPECT_EQ(conditions.ToString(), "Condition: OwnerLogin NotEqual null AND Condition: 77 Equal Goods");
}

TEST_F(FiltersTest, AFilterAppliesChangedConditionsWhenItRunsAgain)
{
    const std::vector items{Named("map one"), Named("book"), Named("map two")};
    DefaultFilter<ContainerEnvelope> filter;
    filter.Init(items);
    filter.Condition().Add({Flag::ContainerName, ComparisonType::Contains, "map"});
    // Editing the condition does not touch the last result, so all three items still count until
    // Filter runs. Init applies the present condition at once, which is why "book" gives 0 of 1.
    EXPECT_EQ(filter.FilteredCount(), 3);

    filter.Filter();
    EXPECT_THAT(filter.FilteredItems(), ElementsAre(items[0], items[2]));
    filter.Init({items[1]});
    EXPECT_EQ(filter.TotalCount(), 1);
    EXPECT_EQ(filter.FilteredCount(), 0);
}

} // namespace
} // namespace orbisk::qel3
