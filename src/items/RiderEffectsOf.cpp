/*
 * Climbs from the collider's object to its root and returns the first IPlayerEffects component
 * found, passing over components already being destroyed.
 */
#include "items/RiderEffectsOf.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "rider/IPlayerEffects.h"

namespace zorbel {

IPlayerEffects* RiderEffectsOf(const Collider& collider) {
    for (const Transform* t = collider.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (auto* effects = dynamic_cast<IPlayerEffects*>(c.get()); effects && !c->IsDestroying())
                return effects;
    return nullptr;
}

} // namespace zorbel
