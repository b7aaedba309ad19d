#pragma once

namespace orbisk {

/// The two's-complement sum: it wraps around where `+` would overflow.
constexpr int WrappingAdd(int left, int right)
{
    return static_cast<int>(static_cast<unsigned>(left) + static_cast<unsigned>(right));
}

} // namespace orbisk
