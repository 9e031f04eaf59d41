#pragma once

namespace zorbel {

/// The current nitro upgrade row as the speed model needs it. MaxSpeed is already multiplied by SPEED_SCALE.
class IPlayerNitroSpeed {
public:
    virtual ~IPlayerNitroSpeed() = default;
    virtual float Acceleration() const = 0;
    virtual float MaxSpeed() const = 0;
    virtual float Deceleration() const = 0;
};

} // namespace zorbel
