#pragma once

#include "engine/Component.h"

namespace zorbel {

/// A camera zone placed by the level designer: a trigger volume that gives the race camera its own field of
/// view while the camera is inside it.
class CrouchCameraFOV : public Component {
public:
    float FOV = 90.0f;
    /// Rate at which the field of view moves toward FOV.
    float damp = 4.0f;
};

} // namespace zorbel
