/*
 * Eases the camera's field of view toward one target picked each frame from the rider's state, the
 * camera zone and the teleport. The trigger callbacks only store the zone's values; Update reads
 * them and is the place where the view moves after Start.
 */
#include "camera/CameraFov.h"

#include "camera/CameraPlayerFollow.h"
#include "camera/CrouchCameraFOV.h"
#include "camera/ICameraRider.h"
#include "camera/PlayerCameraRider.h"
#include "core/Game.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace zorbel {

void CameraFov::Start() {
    m_camera = GetComponent<Camera>();
    m_follow = GetComponent<CameraPlayerFollow>();
    if (!m_follow) m_follow = CameraPlayerFollow::instance.Get();
    m_rider = PlayerCameraRider::Find(m_riderOwner);
    if (!m_camera) {
        Log::Warning("CameraFov: no camera on the object");
        return;
    }
    m_camera->SetFieldOfView(minFOV);
}

ICameraRider* CameraFov::Rider() const {
    // m_rider is a raw pointer, so it is handed out only while the component that owns it is
    // alive.
    return m_riderOwner.Get() ? m_rider : nullptr;
}

bool CameraFov::Teleporting() const {
    return m_follow && m_follow->IsTeleporet();
}

void CameraFov::Update() {
    if (!Game::isPlaying() || !m_camera) return;
    ICameraRider* rider = Rider();
    if (!rider) return;

    const float current = m_camera->fieldOfView();
    // Each later rule that applies wins over the ones before it.
    float target = IDLE_FOV;
    float rate = deacelerationDampFOV;
    if (rider->Accelerate()) {
        target = rider->TorqueFOV();
        // The band's view may be wider or narrower than the current one, and each direction has
        // its own rate.
        rate = target >= current ? dampFOV : deacelerationDampFOV;
    }
    if (rider->Nitro()) {
        target = nitroFOV;
        rate = dampFOV;
    }
    if (rider->Brake()) {
        target = breakFOV;
        rate = breakDamp;
    }
    if (rider->Jump()) {
        target = jumpFOV;
        rate = jumpDamp;
    }
    if (IsCameraCrouch) {
        target = m_crouchFOV;
        rate = m_crouchDamp;
    }
    if (Teleporting()) {
        target = teleportFOV;
        rate = teleportDamp;
    }
    // Covers a share of the remaining gap: from 70 toward 110 at rate 4 and a 1/60 s frame, the
    // view moves about 2.7 degrees.
    m_camera->SetFieldOfView(Mathf::Lerp(current, target, rate * Time::deltaTime()));
}

void CameraFov::OnTriggerEnter(Collider& other) {
    const auto* zone = other.GetComponent<CrouchCameraFOV>();
    if (!zone) return;
    IsCameraCrouch = true;
    m_crouchFOV = zone->FOV;
    m_crouchDamp = zone->damp;
}

void CameraFov::OnTriggerExit(Collider&) {
    // Leaving any volume ends the zone's field of view.
    IsCameraCrouch = false;
}

} // namespace zorbel
