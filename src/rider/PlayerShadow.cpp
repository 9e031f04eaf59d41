/*
 * Blends a ground plane between the pose it had at start and an authored raised pose, using the
 * wheelie's magnitude as the blend factor. The pose recorded once in Start is what Update works
 * from, so frames do not build on one another and no drift accumulates.
 */
#include "rider/PlayerShadow.h"

#include "core/LevelFlow.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshRenderer.h"
#include "rider/PlayerWilly.h"

namespace zorbel {

void PlayerShadow::Start() {
    m_willy = GetComponentInParent<PlayerWilly>();
    MeshRenderer* plane = shadowPlane.Get();
    if (!plane) return;
    const bool night = LevelFlow::Current().CurrentLevel().isNight;
    if (const auto& material = night ? nightMaterial : dayMaterial) plane->SetSharedMaterial(material);
    const Transform* t = plane->transform();
    m_startScale = t->localScale();
    m_startPosition = t->localPosition();
    m_startRotation = t->localEulerAngles();
    // Set last, so Update stays idle when there was no plane at start and no resting pose was
    // recorded.
    m_started = true;
}

void PlayerShadow::Update() {
    MeshRenderer* plane = shadowPlane.Get();
    if (!plane || !m_started) return;
    const PlayerWilly* willy = m_willy.Get();
    const float lift = willy ? Mathf::Clamp01(willy->Magnitude()) : 0.0f;
    Transform* t = plane->transform();
    // Only z changes: a resting length of 2 with rescale 0.5 gives 1.25 at half lift.
    t->SetLocalScale({m_startScale.x, m_startScale.y, Mathf::Lerp(m_startScale.z, rescale, lift)});
    t->SetLocalPosition(m_startPosition +
                        Vector3::back * Mathf::Lerp(m_startPosition.z, positionOffsetZ, lift) +
                        Vector3::right * Mathf::Lerp(m_startPosition.x, positionOffsetX, lift));
    t->SetLocalEulerAngles(Vector3::Lerp(m_startRotation, rotation, lift));
}

void PlayerShadow::SetShadowActive(bool active) {
    if (MeshRenderer* plane = shadowPlane.Get()) plane->gameObject()->SetActive(active);
}

bool PlayerShadow::ShadowActive() const {
    const MeshRenderer* plane = shadowPlane.Get();
    return plane && plane->gameObject()->activeSelf();
}

} // namespace zorbel
