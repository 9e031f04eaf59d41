#pragma once

#include "road/RoadEdge.h"

namespace zorbel {

/// What the ground follower tells the rest of the rider: airborne or not, and which verge it is on.
class IPlayerGround {
public:
    virtual ~IPlayerGround() = default;
    virtual bool IsFlying() const = 0;
    virtual RoadEdge GetRoadEdge() const = 0;
};

} // namespace zorbel
