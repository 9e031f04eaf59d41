/*
 * Each entry by the rider applies the shared state and then flips it, so consecutive zones
 * alternate.
 */
#include "flow/DisableAmbient.h"

#include "engine/physics/Collider.h"
#include "flow/AmbientManager.h"
#include "rider/Player.h"

namespace zorbel {

void DisableAmbient::Awake() {
    s_state = true;
}

void DisableAmbient::OnTriggerEnter(Collider& other) {
    if (!other.GetComponentInParent<Player>()) return;
    if (AmbientManager* ambient = AmbientManager::instance) {
        if (s_state)
            ambient->DisableAmbient();
        else
            ambient->EnableAmbient();
    }
    // Flipped even when there is no manager, which keeps the pairs in step.
    s_state = !s_state;
}

} // namespace zorbel
