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
    /// Metres out to which the "Detail" layer is drawn: past it a pickup's shadow is a few pixels, and each
    /// costs a software rasteriser a draw of its own.
    static constexpr float DETAIL_DISTANCE = 45.0f;

    /// A new template object; its tunables may be changed before it is instantiated.
    static GameObject* Create();
};

} // namespace zorbel
