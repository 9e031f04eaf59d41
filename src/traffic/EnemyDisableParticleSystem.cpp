/*
 * Stops the particle system when its object leaves the view and starts it again on return, but
 * only if m_isPlaying recorded it as running.
 */
#include "traffic/EnemyDisableParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace zorbel {

void EnemyDisableParticleSystem::Awake() {
    m_particleSystem = GetComponent<ParticleSystem>();
    m_isPlaying = m_particleSystem && m_particleSystem->isPlaying();
}

void EnemyDisableParticleSystem::OnBecameInvisible() {
    ParticleSystem* system = m_particleSystem.Get();
    if (!system) return;
    // Read before Stop, because OnBecameVisible decides by this value.
    m_isPlaying = system->isPlaying();
    if (m_isPlaying) system->Stop();
}

void EnemyDisableParticleSystem::OnBecameVisible() {
    ParticleSystem* system = m_particleSystem.Get();
    if (!system) return;
    if (m_isPlaying) system->Play();
    m_isPlaying = system->isPlaying();
}

} // namespace zorbel
