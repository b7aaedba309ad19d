#pragma once

#include <concepts>
#include <limits>

namespace orbisk {

/// Equal to within one part in a million, which is what survives a few operations in single precision.
bool Approximately(float left, float right);

/// Halves go to the even neighbour: 0.5 is 0, 1.5 and 2.5 are 2.
double RoundHalfToEven(double value, int decimals = 0);

/// Truncates; a value beyond T's range gives the nearest limit, and NaN gives 0.
template <std::integral T>
constexpr T SaturatingCast(double value)
{
    using Limits = std::numeric_limits<T>;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return value == value ? static_cast<T>(value) : T{};
}

/// Rounds half to even, and saturates.
int RoundToInt(double value);

} // namespace orbisk
