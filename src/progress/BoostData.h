#pragma once

#include <cstdint>

namespace zorbel {

/// One pre-race power slot: which power, whether it is filled, how many uses.
struct BoostData {
    std::int32_t type = 0;
    bool isActive = false;
    std::int32_t count = 0;

    friend bool operator==(const BoostData&, const BoostData&) = default;
};

} // namespace zorbel
