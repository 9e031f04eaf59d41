#pragma once

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"

namespace zorbel {

class Camera;
class ICameraRider;
class Rigidbody;

/// The race camera: chases the rider from behind and above, placed and aimed after every frame from the
/// rider's pose. The framing (distance, height, look-ahead) is smoothed; it pulls back under throttle, rolls
/// a little with the steering, and takes other framings in flight, in camera zones and during a teleport. Its
/// object carries the Camera, a Rigidbody without gravity and a collider, so that it enters camera zones.
class CameraPlayerFollow : public Component {
public:
    /// The race's follow camera; null when there is none.
    static constexpr InstanceSlot<CameraPlayerFollow> instance{};

    // Normal framing: distance behind, height above and look-ahead distance.
    float distance = 8.0f;
    float height = 7.0f;
    float offsetLookAt = 10.0f;
    /// Smoothing rate of the framing, normal and in zones.
    float crouchDamp = 5.0f;
    /// Steering roll: rate, and degrees per unit of steer.
    float rollDamp = 5.0f;
    float rollAngle = 5.0f;
    /// Smoothing rate of the look-ahead direction.
    float forwardDamp = 8.0f;
    /// How far the aim point rises at full speed.
    float targetOffsetUp = 1.0f;
    /// Speed (as authored, before the speed scale) at which the aim point is fully raised.
    float maxSpeed = 300.0f;
    // Torque range mapped onto the throttle pull-back.
    float minTorque = 0.0f;
    float maxTorque = 2000.0f;
    /// Pull-back at full torque, and its smoothing rate.
    float distanceTorqueOffset = 5.0f;
    float distanceTorqueDamp = 2.0f;
    // Flight framing and its smoothing rate.
    float jumpDistance = 8.0f;
    float jumpHeight = 7.0f;
    float jumpOffsetLookAt = 10.0f;
    float jumpDamp = 15.0f;
    /// Nose-up pitch in flight beyond which the flight framing is used.
    float jumpMaxAngle = 35.0f;
    /// Progress per second of the teleport blend.
    float teleportSpeed = 3.0f;
    // Framing at the start of a teleport, and its smoothing rate.
    float teleportDistance = 8.0f;
    float teleportHeight = 7.0f;
    float teleportOffset = 10.0f;
    float teleportDamp = 8.0f;
    /// Where the teleport blend starts; below 0 the pure teleport framing holds for a while.
    float teleportStartTime = -0.5f;

    /// Inside a zone that sets the framing.
    bool IsCameraCrouch = false;
    /// In a zone, look along the rider's heading flattened onto the horizontal plane.
    bool ProjectFowawrd = true;

    /// A teleport is being blended out.
    bool IsTeleporet() const { return m_isTeleport; }
    /// True starts the teleport blend from its start.
    void SetIsTeleporet(bool value);
    bool Follow() const { return m_isFollow; }
    /// Whether the camera follows the rider; either way the camera's body stops.
    void SetFollow(bool value);
    /// The camera this component places.
    Camera* GetMainCamera() const { return m_camera.Get(); }

    /// The smoothed framing, for the race display and tests.
    float CurrentDistance() const { return m_distance; }
    float CurrentHeight() const { return m_hegiht; }
    float CurrentOffsetLookAt() const { return m_offsetLookAt; }
    float CurrentDistanceTorqueOffset() const { return m_distanceTorqueOffset; }
    bool IsFlyingAndCrouchCamera() const { return m_isFlyingAndCrouchCamera; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision&) override { StopBody(); }
    void OnCollisionStay(const Collision&) override { StopBody(); }
    void OnCollisionExit(const Collision&) override { StopBody(); }

private:
    ICameraRider* Rider() const;
    void StopBody();
    void LevelDone();

    float m_distance = 0.0f;
    float m_hegiht = 0.0f;
    float m_offsetLookAt = 0.0f;
    float m_crouchDistance = 0.0f;
    float m_crouchHeight = 0.0f;
    float m_crouchOffsetLookAt = 0.0f;
    Vector3 m_forward;
    float m_distanceTorqueOffset = 0.0f;
    bool m_isFlyingAndCrouchCamera = false;
    float m_teleportTime = 0.0f;
    bool m_isTeleport = false;
    bool m_isFollow = true;

    Ref<Camera> m_camera;
    Ref<Rigidbody> m_body;
    Ref<Component> m_riderOwner;
    ICameraRider* m_rider = nullptr;
};

} // namespace zorbel
