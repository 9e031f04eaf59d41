/*
 * Update watches for a rider object it has not dressed yet and hands it to Initialize, which
 * copies each effect template under the rider and collects the particle systems. DisableAmbient
 * and EnableAmbient then stop and play that collected list.
 */
#include "flow/AmbientManager.h"

#include "core/PerformanceUtility.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "rider/Player.h"

namespace zorbel {

void AmbientManager::Awake() {
    instance = this;
}

void AmbientManager::OnDestroy() {
    // Another manager may have taken the slot since, and must keep it.
    if (instance == this) instance = nullptr;
}

void AmbientManager::Update() {
    // The rider is made after the level: it is dressed the first frame it is there, and a resurrected or
    // replaced rider is dressed again.
    Player* rider = Player::instance;
    if (rider && rider->gameObject() != m_dressed.Get()) Initialize(rider->gameObject());
}

void AmbientManager::Initialize(GameObject* rider) {
    // Recorded before the early return, so a low-tier device or an empty list isn't tried again
    // every frame.
    m_dressed = rider;
    if (!rider || particles.empty() || PerformanceUtility::GetDeviceTier() == DeviceTier::Low) return;
    for (const AmbientElement& element : particles) {
        GameObject* source = element.particle.Get();
        if (!source) continue;
        GameObject* effect = GameObject::Instantiate(*source, rider->transform());
        effect->transform()->SetLocalPosition(Vector3::zero);
        effect->transform()->SetLocalRotation(Quaternion::identity);
        for (ParticleSystem* s : effect->GetComponentsInChildren<ParticleSystem>(true)) {
            s->emission().rateOverTimeMultiplier = element.intensity;
            // Added to the systems already listed, hence the check of each reference before it is
            // used.
            m_particleSystems.emplace_back(s);
        }
    }
}

void AmbientManager::DisableAmbient() {
    for (const Ref<ParticleSystem>& s : m_particleSystems)
        if (ParticleSystem* system = s.Get()) system->Stop(false);
}

void AmbientManager::EnableAmbient() {
    for (const Ref<ParticleSystem>& s : m_particleSystems)
        if (ParticleSystem* system = s.Get()) system->Play(false);
}

} // namespace zorbel
