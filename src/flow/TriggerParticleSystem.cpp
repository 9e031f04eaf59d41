/*
 * Collects the particle systems below the listed objects in Awake, then plays them when a collider
 * belonging to a Player enters and stops them when one leaves.
 */
#include "flow/TriggerParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "rider/Player.h"

namespace zorbel {

void TriggerParticleSystem::Awake() {
    m_particles.clear();
    for (const Ref<GameObject>& holder : particles)
        if (GameObject* go = holder.Get())
            for (ParticleSystem* s : go->GetComponentsInChildren<ParticleSystem>(true)) {
                // Stopped at once, so the effects wait for the rider's entry.
                s->Stop(false);
                m_particles.emplace_back(s);
            }
}

void TriggerParticleSystem::OnTriggerEnter(Collider& other) {
    if (!other.GetComponentInParent<Player>()) return;
    // References are resolved at each event, and one that yields null is skipped.
    for (const Ref<ParticleSystem>& s : m_particles)
        if (ParticleSystem* system = s.Get()) system->Play(false);
}

void TriggerParticleSystem::OnTriggerExit(Collider& other) {
    if (!other.GetComponentInParent<Player>()) return;
    for (const Ref<ParticleSystem>& s : m_particles)
        if (ParticleSystem* system = s.Get()) system->Stop(false);
}

} // namespace zorbel
