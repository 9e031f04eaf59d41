#pragma once

namespace zorbel {

class GameObject;

/// Builds the race camera's template: the camera tagged "MainCamera" on the "Camera" layer, a body without
/// gravity and a small collider (so that it enters camera zones), the follow and the field of view. The rider
/// manager instantiates it when the race scene starts.
class RaceCameraTemplate {
public:
    /// Radius of the camera's collider.
    static constexpr float COLLIDER_RADIUS = 0.5f;

    /// A new template object; its tunables may be changed before it is instantiated.
    static GameObject* Create();
};

} // namespace zorbel
