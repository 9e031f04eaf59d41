/*
 * Searches upward from the entering collider for a Player, so a collider on a rider's child object
 * also counts.
 */
#include "items/KillZone.h"

#include "core/Hermes.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "rider/Player.h"

namespace zorbel {

void KillZone::OnTriggerEnter(Collider& other) {
    if (other.GetComponentInParent<Player>()) Hermes::Broadcast(HermesEvent::KillZoneEntered);
}

} // namespace zorbel
