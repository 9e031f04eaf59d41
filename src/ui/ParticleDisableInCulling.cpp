/*
 * Plays or pauses the object's particle system as its visibility changes, fetching it anew on each
 * call; an object without one is left alone.
 */
#include "ui/ParticleDisableInCulling.h"

#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace zorbel {

void ParticleDisableInCulling::Awake() {
    if (ParticleSystem* particles = GetComponent<ParticleSystem>()) particles->Play(true);
}

void ParticleDisableInCulling::OnBecameVisible() {
    if (ParticleSystem* particles = GetComponent<ParticleSystem>()) particles->Play(true);
}

void ParticleDisableInCulling::OnBecameInvisible() {
    if (ParticleSystem* particles = GetComponent<ParticleSystem>()) particles->Pause(true);
}

} // namespace zorbel
