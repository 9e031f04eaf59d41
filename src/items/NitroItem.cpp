/*
 * Plays the rider's nitro effect, broadcasts the charge and then destroys the can.
 */
#include "items/NitroItem.h"

#include "core/Hermes.h"
#include "engine/GameObject.h"
#include "items/RiderEffectsOf.h"
#include "rider/IPlayerEffects.h"

namespace zorbel {

void NitroItem::OnTriggerEnter(Collider& other) {
    // A can already being destroyed must not charge the gauge again for another collider.
    if (gameObject()->IsDestroying()) return;
    IPlayerEffects* effects = RiderEffectsOf(other);
    if (!effects) return;
    effects->CallAction(PlayerParticlesActions::PickNitro, false);
    Hermes::Broadcast(HermesEvent::NitroPickUp, value);
    Destroy(gameObject());
}

} // namespace zorbel
