#pragma once

#include <cstdint>

namespace zorbel {

enum class DeviceTier : std::int32_t { High = 0, Low = 1 };

/// How capable the device is; every device counts as high tier.
class PerformanceUtility {
public:
    static DeviceTier GetDeviceTier() { return DeviceTier::High; }
};

} // namespace zorbel
