/*
 * Chases the rider by choosing a target framing, easing the current framing toward it, and
 * building the camera's position and aim from the result. LateUpdate does this work; the triggers,
 * the teleport setter and SetFollow only change the state it reads. Start must find the rider
 * first, since without one LateUpdate leaves the camera where it is.
 */
#include "camera/CameraPlayerFollow.h"

#include "camera/CrouchCamera.h"
#include "camera/ICameraRider.h"
#include "camera/PlayerCameraRider.h"
#include "core/Hermes.h"
#include "core/LevelFlow.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "rider/SpeedScale.h"

namespace zorbel {

namespace {

struct Framing {
    float distance;
    float height;
    float offsetLookAt;
};

Framing Lerp(const Framing& from, const Framing& to, float t) {
    return {Mathf::Lerp(from.distance, to.distance, t), Mathf::Lerp(from.height, to.height, t),
            Mathf::Lerp(from.offsetLookAt, to.offsetLookAt, t)};
}

} // namespace

void CameraPlayerFollow::Awake() {
    instance = this;
    m_camera = GetComponent<Camera>();
    m_body = GetComponent<Rigidbody>();
    Keep(Hermes::Subscribe(HermesEvent::LevelDone,
                           Hermes::Callback::From<&CameraPlayerFollow::LevelDone>(this)));
}

void CameraPlayerFollow::OnDestroy() {
    // A camera that has since taken the slot keeps it.
    if (instance == this) instance = nullptr;
}

void CameraPlayerFollow::Start() {
    m_rider = PlayerCameraRider::Find(m_riderOwner);
    if (!m_rider) Log::Warning("CameraPlayerFollow: no rider to follow");
    if (!m_camera) Log::Warning("CameraPlayerFollow: no camera on the object");
    if (m_body) m_body->SetUseGravity(false);
    IsCameraCrouch = false;
    SetFollow(true);
    ProjectFowawrd = true;
    // The zone framing starts as the normal one, so setting the public IsCameraCrouch before any
    // zone was entered changes no distance or height.
    m_crouchDistance = distance;
    m_crouchHeight = height;
    m_crouchOffsetLookAt = offsetLookAt;
    if (m_camera) m_camera->SetFarClipPlane(LevelFlow::Current().CurrentLevel().cameraClipingDistance);
    // Placed at once, so the first drawn frame already sees the rider.
    LateUpdate();
}

ICameraRider* CameraPlayerFollow::Rider() const {
    // The raw rider pointer is used only while its owning component lives.
    return m_riderOwner.Get() ? m_rider : nullptr;
}

void CameraPlayerFollow::SetIsTeleporet(bool value) {
    m_isTeleport = value;
    // Restarting the time here lets a second teleport during a running blend begin again from the
    // teleport framing.
    if (value) m_teleportTime = teleportStartTime;
}

void CameraPlayerFollow::SetFollow(bool value) {
    m_isFollow = value;
    StopBody();
}

void CameraPlayerFollow::StopBody() {
    if (!m_body) return;
    m_body->SetVelocity(Vector3::zero);
    m_body->SetAngularVelocity(Vector3::zero);
}

void CameraPlayerFollow::LevelDone() {
    // A kinematic body is no longer moved by forces or collisions; LateUpdate still places the
    // camera.
    if (m_body) m_body->SetIsKinematic(true);
}

void CameraPlayerFollow::LateUpdate() {
    if (!m_isFollow) {
        // Repeated every frame, so a push from physics can't make the held camera drift.
        StopBody();
        return;
    }
    ICameraRider* rider = Rider();
    if (!rider) return;

    const float dt = Time::deltaTime();
    const Transform& riderTransform = *m_riderOwner->transform();
    const Vector3 position = riderTransform.position();
    const Vector3 forward = riderTransform.forward();
    const Vector3 up = riderTransform.up();
    const Vector3 euler = riderTransform.eulerAngles();

    m_forward = Vector3::Lerp(m_forward, forward, dt * forwardDamp);
    Vector3 lookForward = m_forward;
    if (IsCameraCrouch && ProjectFowawrd)
        lookForward = Vector3::Lerp(forward, Vector3::ProjectOnPlane(forward, Vector3::up), dt * crouchDamp);

    // Off the throttle the torque counts as 0, which lets the pull-back ease away.
    const float torque = rider->Accelerate() ? rider->Torque() : 0.0f;

    const Framing normal{distance, height, offsetLookAt};
    Framing target = normal;
    float rate = crouchDamp;
    if (m_isTeleport) {
        m_teleportTime += dt * teleportSpeed;
        // The clamp holds the pure teleport framing while the time is below 0. With the defaults,
        // -0.5 at speed 3, that lasts about 0.17 s and the whole blend about 0.5 s.
        target =
            Lerp({teleportDistance, teleportHeight, teleportOffset}, normal, Mathf::Clamp01(m_teleportTime));
        rate = teleportDamp;
        if (m_teleportTime > 1.0f) m_isTeleport = false;
    }
    const bool flying = rider->IsFlying();
    // Nose up reads as a pitch just under 360; folded, the climb is a plain angle (a steep dive counts too).
    const float pitch = euler.x > 180.0f ? 360.0f - euler.x : euler.x;
    // Flight framing wins over both teleport and zone. The flag latches it: a pitch of 320 folds
    // to 40, passes the limit of 35, and the framing then holds until landing even if the nose
    // drops.
    if ((flying && pitch > jumpMaxAngle) || m_isFlyingAndCrouchCamera) {
        target = {jumpDistance, jumpHeight, jumpOffsetLookAt};
        rate = jumpDamp;
        m_isFlyingAndCrouchCamera = true;
    } else if (IsCameraCrouch) {
        // Only the framing changes here; the rate stays that of the zone, or of a teleport still
        // running.
        target = {m_crouchDistance, m_crouchHeight, m_crouchOffsetLookAt};
    }
    // Cleared after the choice above, so the landing frame still uses the flight framing.
    if (!flying) m_isFlyingAndCrouchCamera = false;

    m_distance = Mathf::Lerp(m_distance, target.distance, dt * rate);
    m_hegiht = Mathf::Lerp(m_hegiht, target.height, dt * rate);
    m_offsetLookAt = Mathf::Lerp(m_offsetLookAt, target.offsetLookAt, dt * rate);

    const float speedFactor = Mathf::InverseLerp(0.0f, maxSpeed * SPEED_SCALE, rider->Speed());
    const float torqueFactor = Mathf::InverseLerp(minTorque, maxTorque, torque);
    // With the default range of 0 to 2000, a torque of 500 gives a factor of 0.25 and a pull-back
    // target of 1.25.
    m_distanceTorqueOffset =
        Mathf::Lerp(m_distanceTorqueOffset, torqueFactor * distanceTorqueOffset, dt * distanceTorqueDamp);

    const Vector3 aimPoint = position + lookForward * m_offsetLookAt + up * (speedFactor * targetOffsetUp);
    // Uses the rider's heading unsmoothed, so the camera stays straight behind while the look
    // direction may lag in turns.
    const Vector3 basePosition = position - forward * m_distance + up * m_hegiht;
    const Quaternion aim = Quaternion::LookRotation((aimPoint - basePosition).normalized());

    // The pull-back moves the camera along the rider's heading without changing where it looks.
    const Vector3 cameraPosition = basePosition - forward * m_distanceTorqueOffset;
    Vector3 cameraEuler = aim.eulerAngles();
    if (!m_isTeleport)
        cameraEuler.z = euler.z + Mathf::LerpAngle(cameraEuler.z, -rollAngle * rider->Steer(), dt * rollDamp);
    transform()->SetPositionAndRotation(cameraPosition, Quaternion::Euler(cameraEuler));
}

void CameraPlayerFollow::OnTriggerEnter(Collider& other) {
    const auto* zone = other.GetComponent<CrouchCamera>();
    if (!zone) return;
    IsCameraCrouch = true;
    m_crouchDistance = zone->distance;
    m_crouchHeight = zone->height;
    m_crouchOffsetLookAt = zone->offsetLookAt;
    // A zone with disableFollow set freezes the camera where it is until the zone is left.
    SetFollow(!zone->disableFollow);
    ProjectFowawrd = zone->projectOffsetForward;
}

void CameraPlayerFollow::OnTriggerExit(Collider& other) {
    // Colliders that are not camera zones must not end the zone's framing or restart a held
    // camera.
    if (!other.GetComponent<CrouchCamera>()) return;
    IsCameraCrouch = false;
    SetFollow(true);
}

} // namespace zorbel
