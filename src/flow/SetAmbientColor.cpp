/*
 * Blends the ambient light toward the zone's colour on each physics step the rider is inside, and
 * sets it exactly on exit; both handlers ignore day levels and other colliders.
 */
#include "flow/SetAmbientColor.h"

#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderSettings.h"
#include "flow/LevelManager.h"
#include "rider/Player.h"

namespace zorbel {

namespace {
bool RiderOnNightLevel(Collider& other) {
    return LevelManager::CurrentLevel().isNight && other.GetComponentInParent<Player>();
}
} // namespace

void SetAmbientColor::OnTriggerStay(Collider& other) {
    if (!RiderOnNightLevel(other)) return;
    const Color from = RenderSettings::ambientLight();
    // With damp 5 and a 0.02 s step, t is 0.1, a tenth of the remaining gap; the clamp stops
    // overshoot.
    const float t = Mathf::Clamp01(damp * Time::fixedDeltaTime());
    RenderSettings::SetAmbientLight(Color(Mathf::Lerp(from.r, color.r, t), Mathf::Lerp(from.g, color.g, t),
                                          Mathf::Lerp(from.b, color.b, t), Mathf::Lerp(from.a, color.a, t)));
}

void SetAmbientColor::OnTriggerExit(Collider& other) {
    if (RiderOnNightLevel(other)) RenderSettings::SetAmbientLight(color);
}

} // namespace zorbel
