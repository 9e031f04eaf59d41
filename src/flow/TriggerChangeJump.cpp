/*
 * Gives a rider that enters the zone's own jump values, remembers it in m_jump, and puts the old
 * values back through Restore on exit, death or disabling.
 */
#include "flow/TriggerChangeJump.h"

#include "core/Hermes.h"
#include "engine/physics/Collider.h"
#include "rider/PlayerJump.h"

namespace zorbel {

void TriggerChangeJump::Awake() {
    Keep(Hermes::Subscribe<DeathCause>(
        HermesEvent::PlayerDied,
        Hermes::CallbackT<DeathCause>::From<&TriggerChangeJump::OnPlayerDied>(this)));
}

void TriggerChangeJump::OnTriggerEnter(Collider& other) {
    PlayerJump* jump = other.GetComponentInParent<PlayerJump>();
    if (!jump) return;
    m_jump = jump;
    jump->ReplaceRow(maxSpeed, chargeTime, dischargeTime, deAcceleration);
}

void TriggerChangeJump::OnTriggerExit(Collider& other) {
    // Only the remembered rider's exit counts; another one leaving must not end the change.
    if (PlayerJump* jump = other.GetComponentInParent<PlayerJump>(); jump && jump == m_jump.Get()) Restore();
}

void TriggerChangeJump::OnDisable() {
    Restore();
}

void TriggerChangeJump::OnPlayerDied(DeathCause) {
    Restore();
}

void TriggerChangeJump::Restore() {
    if (PlayerJump* jump = m_jump.Get()) jump->RestoreRow();
    // Forgetting the rider makes a repeated call harmless, such as a disable after an exit.
    m_jump = nullptr;
}

} // namespace zorbel
