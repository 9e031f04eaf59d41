#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace zorbel {

class Camera;
class CameraPlayerFollow;
class ICameraRider;

/// Animates the race camera's field of view with the engine's torque band, nitro, brake, jump, camera zones
/// and the teleport, so that speed is felt. Sits on the camera's object.
class CameraFov : public Component {
public:
    /// The field of view while coasting (not accelerating).
    static constexpr float IDLE_FOV = 70.0f;

    float minFOV = 90.0f;
    float nitroFOV = 110.0f;
    float jumpFOV = 75.0f;
    float breakFOV = 70.0f;
    float teleportFOV = 160.0f;
    /// Rate toward a wider view under throttle and nitro.
    float dampFOV = 4.0f;
    /// Rate toward a narrower view under throttle, and while coasting.
    float deacelerationDampFOV = 5.0f;
    float breakDamp = 4.0f;
    float jumpDamp = 4.0f;
    float teleportDamp = 10.0f;

    /// Inside a zone that sets the field of view.
    bool IsCameraCrouch = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    ICameraRider* Rider() const;
    bool Teleporting() const;

    float m_crouchFOV = 0.0f;
    float m_crouchDamp = 0.0f;

    Ref<Camera> m_camera;
    Ref<CameraPlayerFollow> m_follow;
    Ref<Component> m_riderOwner;
    ICameraRider* m_rider = nullptr;
};

} // namespace zorbel
