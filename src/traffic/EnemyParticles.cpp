/*
 * Runs a vehicle's effect slots by action. CallAction starts a slot and a timed routine that stops
 * it, with m_stops holding one routine handle for each slot at the same index. Awake prepares the
 * slots before OnEnable or a caller can use them.
 */
#include "traffic/EnemyParticles.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace zorbel {

void EnemyParticles::Awake() {
    for (EnemyParticleElement& slot : particles)
        slot.Initialize();
    m_stops.assign(particles.size(), RoutineHandle{});
}

void EnemyParticles::OnEnable() {
    StopAll();
}

void EnemyParticles::OnDestroy() {
    // Stopped or carried off by a crash, the effect objects live outside the vehicle: they go with it.
    for (EnemyParticleElement& slot : particles) {
        Transform* effect = slot.m_transform.Get();
        if (effect && !effect->IsChildOf(*transform())) Object::Destroy(effect->gameObject());
    }
}

// Plays the first free slot with the action. With two such slots, a second call during the first
// effect plays the other, and a third gets null.
GameObject* EnemyParticles::CallAction(EnemyParticlesAction action) {
    for (std::size_t i = 0; i < particles.size(); ++i) {
        EnemyParticleElement& slot = particles[i];
        if (slot.action != action || slot.IsInert() || slot.IsPlaying()) continue;
        slot.Play();
        if (m_stops.size() < particles.size()) m_stops.resize(particles.size());
        // A timer left from an earlier play would cut this one short: with a duration of 1 s, a
        // slot stopped at 0.3 s and replayed at 0.5 s would end at 1.0 s instead of 1.5 s.
        StopRoutine(m_stops[i]);
        m_stops[i] = StartRoutine(StopAfter(i, slot.duration));
        return slot.particle.Get();
    }
    return nullptr;
}

Routine EnemyParticles::StopAfter(std::size_t index, float seconds) {
    co_await WaitForSeconds(seconds);
    // The index is checked after the wait, as the list may have shrunk meanwhile.
    if (index < particles.size()) particles[index].Stop();
}

void EnemyParticles::Stop(EnemyParticlesAction action) {
    for (EnemyParticleElement& slot : particles)
        if (slot.action == action) slot.Stop();
}

void EnemyParticles::StopAll() {
    for (EnemyParticleElement& slot : particles)
        slot.Stop();
}

bool EnemyParticles::IsPlaying(EnemyParticlesAction action) const {
    for (const EnemyParticleElement& slot : particles)
        if (slot.action == action && slot.IsPlaying()) return true;
    return false;
}

void EnemyParticles::AddEvent(EnemyParticlesAction action, Delegate<> callback, EventPartycleType type) {
    for (EnemyParticleElement& slot : particles) {
        if (slot.action != action) continue;
        (type == EventPartycleType::OnPlay ? slot.OnPlay : slot.OnStop).Add(callback);
    }
}

void EnemyParticles::RemoveEvent(EnemyParticlesAction action, const Delegate<>& callback,
                                 EventPartycleType type) {
    for (EnemyParticleElement& slot : particles) {
        if (slot.action != action) continue;
        (type == EventPartycleType::OnPlay ? slot.OnPlay : slot.OnStop).Remove(callback);
    }
}

} // namespace zorbel
