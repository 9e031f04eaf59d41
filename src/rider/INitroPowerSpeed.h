#pragma once

namespace zorbel {

/// The nitro power's speed numbers, read by the speed model while a race runs.
class INitroPowerSpeed {
public:
    virtual ~INitroPowerSpeed() = default;
    /// Growth of the power speed per second while the power is on.
    virtual float acceleration() const = 0;
    /// Fall of the power speed per second once it is off.
    virtual float deAcceleration() const = 0;
    /// Cap of the power speed.
    virtual float maxSpeed() const = 0;
};

} // namespace zorbel
