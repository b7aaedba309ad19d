/*
 * Compares floats with a tolerance and rounds doubles with halves going to the even neighbour.
 */
#include "platform/numeric/rounding.h"

#include <algorithm>
#include <cmath>

namespace orbisk {

bool Approximately(float left, float right)
{
    constexpr float RELATIVE_TOLERANCE = 1e-6f;
    constexpr float SMALLEST_TOLERANCE = 8 * std::numeric_limits<float>::denorm_min();
    const float tolerance = RELATIVE_TOLERANCE * std::max(std::abs(left), std::abs(right));
    // The exact test is needed for equal infinities, whose difference is NaN.
    return left == right || std::abs(left - right) < std::max(tolerance, SMALLEST_TOLERANCE);
}

double RoundHalfToEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // With 2 decimals, 0.125 becomes 12.5, then 12, then 0.12.
    return std::nearbyint(value * scale) / scale;
}

int RoundToInt(double value)
{
    return SaturatingCast<int>(std::nearbyint(value));
}

} // namespace orbisk
