/*
 * Starts, stops and scales one particle effect of the rider. Initialize records each system's rate
 * and limit, Play and Stop switch the systems on and off, and SetIntensity scales them in between.
 * The active flag ties these together: a second Play, or a Stop or SetIntensity while stopped,
 * does nothing.
 */
#include "rider/ParticleElement.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/particles/ParticleSystem.h"

namespace zorbel {

void ParticleElement::Initialize(bool racing) {
    m_systems.clear();
    m_isActive = false;
    GameObject* effect = particle.Get();
    if (!effect) return;
    if (racing) {
        m_parent = effect->transform()->parent();
        effect->transform()->SetParent(nullptr, true);
        effect->SetActive(false);
    }
    // These readings become the full-strength baseline of SetIntensity, so they must be taken
    // before any scaling.
    for (ParticleSystem* s : effect->GetComponentsInChildren<ParticleSystem>(true))
        m_systems.push_back({s, s->emission().rateOverTime, s->main().maxParticles});
}

void ParticleElement::Play() {
    if (m_isActive) return;
    GameObject* effect = particle.Get();
    if (!effect) return;
    if (Transform* parent = m_parent.Get(); parent && effect->transform()->parent() != parent) {
        const Vector3 local = effect->transform()->localPosition();
        const Quaternion rotation = effect->transform()->localRotation();
        effect->transform()->SetParent(parent, false);
        effect->transform()->SetLocalPosition(local);
        effect->transform()->SetLocalRotation(rotation);
    }
    effect->SetActive(true);
    for (const System& s : m_systems)
        if (ParticleSystem* system = s.system.Get()) system->Play(false);
    m_isActive = true;
}

void ParticleElement::Stop(bool detach) {
    if (!m_isActive) return;
    m_isActive = false;
    for (const System& s : m_systems)
        if (ParticleSystem* system = s.system.Get()) system->Stop(false);
    GameObject* effect = particle.Get();
    if (detach && effect && m_parent.Get()) {
        effect->transform()->SetParent(nullptr, true);
        effect->SetActive(false);
    }
}

void ParticleElement::SetIntensity(float k) {
    if (!m_isActive) return;
    // A speed ratio that is NaN or infinite counts as zero strength.
    k = std::clamp(std::isfinite(k) ? k : 0.0f, 0.0f, 1.0f);
    for (const System& s : m_systems)
        if (ParticleSystem* system = s.system.Get()) {
            // Scaling from the recorded values keeps repeated calls from compounding: a rate of 20
            // at k 0.5 gives 10 each time, and a limit of 15 rounds to 8.
            system->emission().rateOverTime = s.rate * k;
            system->main().maxParticles =
                static_cast<int>(std::lround(static_cast<float>(s.maxParticles) * k));
        }
}

} // namespace zorbel
