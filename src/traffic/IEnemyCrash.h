#pragma once

namespace zorbel {

/// What a vehicle's movement needs from its crash component: whether it is wrecked and whether a camera sees
/// it. The crash component implements it; a vehicle without one counts its own renderers.
class IEnemyCrash {
public:
    virtual ~IEnemyCrash() = default;
    /// The vehicle is wrecked: it no longer drives itself.
    virtual bool IsDead() const = 0;
    /// Any of the vehicle's mesh renderers is seen by a camera.
    virtual bool IsVisible() const = 0;
};

} // namespace zorbel
