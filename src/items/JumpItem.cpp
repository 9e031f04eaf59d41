/*
 * Plays the rider's pick effect, broadcasts the charge and then destroys the pickup.
 */
#include "items/JumpItem.h"

#include "core/Hermes.h"
#include "engine/GameObject.h"
#include "items/RiderEffectsOf.h"
#include "rider/IPlayerEffects.h"

namespace zorbel {

void JumpItem::OnTriggerEnter(Collider& other) {
    // Destruction may be pending when a second collider arrives, which must not pay twice.
    if (gameObject()->IsDestroying()) return;
    IPlayerEffects* effects = RiderEffectsOf(other);
    if (!effects) return;
    effects->CallAction(PlayerParticlesActions::PickJump, false);
    Hermes::Broadcast(HermesEvent::JumpPickUp, value);
    Destroy(gameObject());
}

} // namespace zorbel
