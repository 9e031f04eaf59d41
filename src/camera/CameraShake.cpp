/*
 * Shakes the camera with sums of sine waves whose strength eases toward a target set by speed and
 * nitro. It adds to the pose it finds, so it must run after the camera has been placed for the
 * frame; otherwise the offsets would pile up.
 */
#include "camera/CameraShake.h"

#include <cmath>

#include "camera/ICameraRider.h"
#include "camera/PlayerCameraRider.h"
#include "core/Game.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace zorbel {

void CameraShake::Start() {
    m_rider = PlayerCameraRider::Find(m_riderOwner);
}

ICameraRider* CameraShake::Rider() const {
    return m_riderOwner.Get() ? m_rider : nullptr;
}

void CameraShake::LateUpdate() {
    ICameraRider* rider = Rider();
    float target = 0.0f;
    if (rider && Game::isPlaying()) {
        target = Mathf::InverseLerp(shakeFromSpeed, fullShakeSpeed, rider->Speed());
        // Nitro counts as at least half speed: a share of 0.2 is raised to 0.5 before scaling.
        if (rider->Nitro()) target = nitroShake * Mathf::Max(target, 0.5f);
    }
    const float dt = Time::deltaTime();
    // The clamp keeps a long frame from overshooting the target.
    m_strength = Mathf::Lerp(m_strength, target, Mathf::Clamp01(damp * dt));
    m_time += dt;
    if (m_strength <= 1e-4f) return;
    // Incommensurate frequencies, so the motion never visibly repeats.
    const float t = m_time;
    // The weights sum to 1, so the offset stays within one reach.
    const float side = std::sin(t * 71.0f) * 0.6f + std::sin(t * 43.0f + 1.3f) * 0.4f;
    const float up = std::sin(t * 83.0f + 0.7f) * 0.55f + std::sin(t * 37.0f + 2.1f) * 0.45f;
    const float roll = std::sin(t * 29.0f + 0.4f);
    Transform* t0 = transform();
    const float reach = amplitude * m_strength;
    t0->SetPosition(t0->position() + t0->right() * (side * reach) + t0->up() * (up * reach));
    t0->SetRotation(t0->rotation() * Quaternion::Euler(0.0f, 0.0f, roll * rollDegrees * m_strength));
}

} // namespace zorbel
