/*
 * Moves one effect object between its place on the vehicle and the scene root as it plays and
 * stops. Initialize must run first, since Play and Stop do nothing until it has found the particle
 * system.
 */
#include "traffic/EnemyParticleElement.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/particles/ParticleSystem.h"

namespace zorbel {

void EnemyParticleElement::Initialize() {
    m_isPlay = false;
    GameObject* effect = particle.Get();
    m_particle = effect ? effect->GetComponentInChildren<ParticleSystem>(true) : nullptr;
    if (!effect || !m_particle) {
        m_particle = nullptr;
        m_transform = nullptr;
        return;
    }
    m_transform = effect->transform();
    m_parentTransform = effect->transform()->parent();
    // Keeps the local pose, not the world pose, so the original offset applies again once Play
    // restores the parent.
    effect->transform()->SetParent(nullptr, false);
    m_particle->Stop(true);
}

void EnemyParticleElement::Play() {
    if (IsInert()) return;
    m_isPlay = true;
    m_particle->Play(true);
    // A parent destroyed meanwhile leaves the effect where it is rather than at the origin of nothing.
    if (Transform* parent = m_parentTransform.Get()) m_transform->SetParent(parent, false);
    OnPlay();
}

void EnemyParticleElement::Stop() {
    if (IsInert() || !m_isPlay) return;
    m_transform->SetParent(nullptr, false);
    m_isPlay = false;
    m_particle->Stop(true);
    OnStop();
}

} // namespace zorbel
