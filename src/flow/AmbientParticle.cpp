/*
 * Start launches an endless routine that plays the particle system, waits, stops it and waits
 * again, with a new random length for each wait.
 */
#include "flow/AmbientParticle.h"

#include "engine/GameObject.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"

namespace zorbel {

void AmbientParticle::Start() {
    m_system = GetComponent<ParticleSystem>();
    if (m_system) StartRoutine(Cycle());
}

Routine AmbientParticle::Cycle() {
    for (;;) {
        // Fetched anew after each wait, since the system may be gone by then.
        if (ParticleSystem* s = m_system.Get()) s->Play();
        co_await WaitForSeconds(Random::Range(minTime, maxTime));
        if (ParticleSystem* s = m_system.Get()) s->Stop();
        co_await WaitForSeconds(Random::Range(minTimeStop, maxTimeStop));
    }
}

} // namespace zorbel
