/*
 * Turns a touched pad into extra speed that is held by a timer routine and then drained by Update.
 * The two halves meet in m_boostOn: while it is set the speed stands still, and once HoldBoost
 * clears it the fade begins. Update does nothing outside play, so the fade waits there too.
 */
#include "rider/PlayerBoost.h"

#include <algorithm>

#include "core/Game.h"
#include "core/Hermes.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "rider/ItemBoost.h"

namespace zorbel {

void PlayerBoost::FindParts() {
    m_partsFound = true;
    m_effects.Find(gameObject());
    m_animation.Find(gameObject());
}

void PlayerBoost::Start() {
    FindParts();
}

void PlayerBoost::OnTriggerEnter(Collider& other) {
    if (const auto* pad = other.GetComponentInParent<ItemBoost>()) Boost(*pad);
}

void PlayerBoost::Boost(const ItemBoost& pad) {
    if (!m_partsFound) FindParts();
    // The inner max keeps a negative maxBoostSpeed from putting the upper bound below the lower
    // one, which std::clamp does not allow.
    m_speed = std::clamp(pad.boostSpeed, 0.0f, std::max(0.0f, maxBoostSpeed));
    if (IPlayerEffects* effects = m_effects.Get()) {
        effects->CallAction(PlayerParticlesActions::PickBoost, false);
        effects->CallAction(PlayerParticlesActions::BoostFire, false);
    }
    Hermes::Broadcast(HermesEvent::BoostPickUp);
    // A second pad starts its own timer; whichever ends first lets the speed fade.
    StartRoutine(HoldBoost(pad.duration));
}

Routine PlayerBoost::HoldBoost(float duration) {
    m_boostOn = true;
    co_await WaitForSeconds(duration);
    m_boostOn = false;
    if (IPlayerEffects* effects = m_effects.Get())
        effects->CallAction(PlayerParticlesActions::BoostFire, true);
}

void PlayerBoost::Update() {
    if (!Game::isPlaying()) return;
    if (IRiderAnimation* animation = m_animation.Get()) animation->SetBoostOn(m_boostOn);
    // At the default rate of 100, a pad speed of 50 is gone half a second after the hold ends.
    if (m_boostOn) return;
    m_speed -= deAcelerationBoostSpeed * Time::deltaTime();
    m_speed = std::clamp(m_speed, 0.0f, std::max(0.0f, maxBoostSpeed));
}

} // namespace zorbel
