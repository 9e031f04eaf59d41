#include "items/powers/NitroBoost.h"

#include "engine/Routine.h"
#include "engine/Transform.h"
#include "items/powers/PowerEffect.h"
#include "rider/Player.h"
#include "rider/PlayerEngine.h"

namespace zorbel {

void NitroBoost::Awake() {
    MakeParticle();
    Boost::Awake();
}

void NitroBoost::MakeParticle() {
    m_particles.clear();
    m_instanceParticle = particle ? GameObject::Instantiate(*particle) : nullptr;
    if (GameObject* effect = m_instanceParticle.Get()) {
        effect->SetName("nitro-power-flame");
        for (PowerEffect* system : effect->GetComponentsInChildren<PowerEffect>(true))
            m_particles.emplace_back(system);
    }
    StopParticles();
}

void NitroBoost::StopParticles() {
    for (const Ref<PowerEffect>& system : m_particles)
        if (system) system->Stop();
}

void NitroBoost::DetachParticle() {
    if (GameObject* effect = m_instanceParticle.Get()) effect->transform()->SetParent(nullptr, true);
}

void NitroBoost::OnEnable() {
    Player* rider = Player::instance;
    if (!rider) {
        // Nothing to push: the power ends at once.
        SetEnabled(false);
        return;
    }
    // A new scene removed the effect with the old rider.
    if (!m_instanceParticle && particle) MakeParticle();
    if (PlayerEngine* engine = rider->GetPlayerEngine()) engine->SetNitroPower(this);
    m_rider = rider;
    StartRoutine(Power());
}

void NitroBoost::OnDisable() {
    Boost::OnDisable();
    // However the power ends (its time is up, or it is ended early), the rider stops being pushed and the
    // flame goes out; a rider that left with its scene is not touched.
    if (Player* rider = m_rider.Get(); rider && rider->NitroBoost()) rider->SetNitroBoost(false);
    m_rider = nullptr;
    DetachParticle();
    StopParticles();
}

Routine NitroBoost::Power() {
    Player* rider = m_rider.Get();
    rider->SetNitroBoost(true);
    if (GameObject* effect = m_instanceParticle.Get()) {
        effect->transform()->SetParent(rider->transform(), false);
        for (const Ref<PowerEffect>& system : m_particles)
            if (system) system->Play();
    }
    co_await WaitForSeconds(duration);
    SetEnabled(false);
}

} // namespace zorbel
