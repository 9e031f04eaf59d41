#pragma once

#include <cstdint>
#include <string>

namespace zorbel {

/// A helmet of the garage: the model the rider wears and the extra health it gives.
struct Helmet {
    /// Name of the helmet's model template; the helmet manager resolves it when it dresses the rider.
    std::string model;
    /// Percent points of extra health (25 gives a start health of 1.25).
    float bonus = 0.25f;
    int32_t price = 500;

    bool operator==(const Helmet&) const = default;
};

} // namespace zorbel
