/*
 * While the system plays, each update sets its speed modifier from the rider's speed: at 20 with
 * an offset of 10, about 40.
 */
#include "flow/BirdParticle.h"

#include "engine/particles/ParticleSystem.h"
#include "rider/Player.h"

namespace zorbel {

void BirdParticle::Awake() {
    m_system = GetComponent<ParticleSystem>();
}

void BirdParticle::Update() {
    ParticleSystem* system = m_system.Get();
    const Player* rider = Player::instance;
    if (!system || !rider || !system->isPlaying()) return;
    system->velocityOverLifetime().speedModifier = offsetSpeed + rider->Speed() * 1.4999999f;
}

} // namespace zorbel
