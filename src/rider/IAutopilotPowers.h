#pragma once

#include <cstdint>

namespace zorbel {

/// What the autopilot does with the powers its rider carries. The powers put one on the rider's object; the
/// autopilot calls it every frame it drives, and it decides whether traffic ahead is worth a power.
class IAutopilotPowers {
public:
    virtual ~IAutopilotPowers() = default;
    /// One driving frame; `lane` is the rail the autopilot rides toward.
    virtual void AutopilotFrame(int32_t lane) = 0;
};

} // namespace zorbel
