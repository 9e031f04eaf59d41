#pragma once

#include "engine/Component.h"

namespace zorbel {

/// A camera zone placed by the level designer: a trigger volume that gives the follow camera its own framing
/// while the camera is inside it.
class CrouchCamera : public Component {
public:
    float distance = 8.0f;
    float height = 7.0f;
    float offsetLookAt = 10.0f;
    /// The camera stays where it is while inside the zone.
    bool disableFollow = false;
    /// The camera looks along the rider's heading flattened onto the horizontal plane.
    bool projectOffsetForward = false;
};

} // namespace zorbel
