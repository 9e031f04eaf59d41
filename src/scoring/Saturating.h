#pragma once

#include <concepts>
#include <limits>

namespace zorbel {

/// Sums and differences of counts (coins, skulls) that stop at the ends of their type instead of wrapping
/// round: a full purse stays full, a short one reads as empty.
class Saturating {
public:
    Saturating() = delete;

    template <std::unsigned_integral T>
    static constexpr T Add(T a, T b) {
        return a > std::numeric_limits<T>::max() - b ? std::numeric_limits<T>::max() : T(a + b);
    }
    template <std::unsigned_integral T>
    static constexpr T Sub(T a, T b) {
        return a > b ? T(a - b) : T(0);
    }
};

} // namespace zorbel
