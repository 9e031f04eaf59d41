/*
 * Sets a flag on the shield found from the entering collider and clears it on exit; a collider
 * without a shield changes nothing.
 */
#include "items/DisableKillZone.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "rider/PlayerShield.h"

namespace zorbel {

void DisableKillZone::OnTriggerEnter(Collider& other) {
    if (auto* shield = other.GetComponentInParent<PlayerShield>()) shield->DisableKillZone = true;
}

void DisableKillZone::OnTriggerExit(Collider& other) {
    if (auto* shield = other.GetComponentInParent<PlayerShield>()) shield->DisableKillZone = false;
}

} // namespace zorbel
