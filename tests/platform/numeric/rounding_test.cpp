/*
 * Checks rounding with ties to even, saturation at the int limits, and a float comparison whose
 * tolerance grows with the operands.
 */
#include "platform/numeric/rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orbisk::test {
namespace {

TEST(Rounding, HalvesGoToEvenAndExtremesSaturate)
{
    const std::pair<double, int> cases[] = {{0.5, 0},          {1.5, 2},           {2.5, 2},         {-3.5, -4},
                                            {1e30, INT32_MAX}, {-1e30, INT32_MIN}, {std::nan(""), 0}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(RoundToInt(value), expected) << value;
    // 0.125 is exact in binary, so this is a true tie between 0.12 and 0.13.
    EXPECT_EQ(RoundHalfToEven(0.125, 2), 0.12);
}

TEST(Rounding, ApproximatelyIsRelative)
{
    // Relative to their size these differ by 5e-7, which passes; the 1e-5 below does not.
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Approximately(0, 0));
    EXPECT_FALSE(Approximately(1, 1.00001f));
    EXPECT_FALSE(Approximately(0, 1e-20f));
}

} // namespace
} // namespace orbisk::test
