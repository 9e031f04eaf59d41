#pragma once

#include <cstdint>

namespace zorbel {

/// One upgrade level of a motorcycle's shield.
struct ShieldElement {
    int32_t upgradeCost = 0;
    /// Fraction of every damage that is absorbed, 0 to 1.
    float shield = 0.0f;

    bool operator==(const ShieldElement&) const = default;
};

} // namespace zorbel
