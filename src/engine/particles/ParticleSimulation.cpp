/*
 * Advances particles one frame in a fixed order: systems step, renderers that are not resting
 * refit their boxes, and collision hooks run last, outside both loops. Hits passed to
 * QueueCollision wait in m_hits until that final stage. The registration lists and the mesh map
 * hold plain pointers, so ComponentDestroyed must run before a registered component's memory goes.
 * Queued hits hold Refs instead and are checked again on delivery.
 */
#include "engine/particles/ParticleSimulation.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/HookGuard.h"
#include "engine/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"

namespace zorbel {

void ParticleSimulation::Register(ParticleSystem* system) {
    if (std::find(m_systems.begin(), m_systems.end(), system) == m_systems.end()) m_systems.push_back(system);
}

void ParticleSimulation::Register(ParticleSystemRenderer* renderer) {
    if (std::find(m_renderers.begin(), m_renderers.end(), renderer) != m_renderers.end()) return;
    m_renderers.push_back(renderer);
    // Keyed by the mesh's address: the renderer must keep the same drawn mesh while registered, or
    // the erase in ComponentDestroyed misses this entry.
    m_byBoundsMesh[renderer->drawnMesh().get()] = renderer;
}

ParticleSystemRenderer* ParticleSimulation::RendererOfBoundsMesh(const Mesh* mesh) const {
    const auto found = m_byBoundsMesh.find(mesh);
    return found == m_byBoundsMesh.end() ? nullptr : found->second;
}

void ParticleSimulation::ComponentDestroyed(Component& component) {
    if (auto* system = dynamic_cast<ParticleSystem*>(&component)) {
        std::erase(m_systems, system);
        // Renderers remember the system they rest on by plain pointer, which would dangle once it
        // is gone.
        for (ParticleSystemRenderer* renderer : m_renderers)
            if (renderer->m_restingOn == system) renderer->m_restingOn = nullptr;
    } else if (auto* renderer = dynamic_cast<ParticleSystemRenderer*>(&component)) {
        std::erase(m_renderers, renderer);
        m_byBoundsMesh.erase(renderer->drawnMesh().get());
    }
}

void ParticleSimulation::UpdateIfNeeded() {
    const std::uint64_t frame = Time::frameCount();
    if (frame == m_steppedFrame) return;
    // Marked before any work, so a hook that calls back in here returns at once instead of
    // stepping twice.
    m_steppedFrame = frame;
    // Indexes, not iterators: nothing is called back during the steps, but stay safe if that changes.
    for (std::size_t i = 0; i < m_systems.size(); ++i) {
        ParticleSystem* system = m_systems[i];
        // Most systems of a race sit stopped (a vehicle's brake lights, sparks, explosions): nothing to step.
        if (!system->isPlaying() || !system->isActiveAndEnabled() || system->IsDestroying()) continue;
        system->Step(system->FrameDelta());
    }
    for (ParticleSystemRenderer* renderer : m_renderers)
        if (!renderer->Resting() && renderer->isActiveAndEnabled()) renderer->RefreshBounds();
    DispatchCollisions();
}

void ParticleSimulation::QueueCollision(ParticleSystem& system, GameObject& object) {
    m_hits.push_back({&system, &object});
}

void ParticleSimulation::DispatchCollisions() {
    if (m_hits.empty()) return;
    // The hooks may make particles collide again (a Simulate call): those wait for the next frame.
    std::swap(m_hits, m_dispatching);
    // Hooks may add or destroy components, so each receiver's list is copied as Refs before the
    // first call.
    std::vector<Ref<Component>> targets;
    const auto tell = [&targets](GameObject& receiver, GameObject& other) {
        targets.clear();
        for (const auto& c : receiver.components())
            targets.emplace_back(c.get());
        for (const Ref<Component>& ref : targets) {
            Component* c = ref.Get();
            if (!c || c->IsDestroying() || !c->isActiveAndEnabled()) continue;
            Guarded(c, "OnParticleCollision", [&] { c->OnParticleCollision(other); });
            if (!receiver.activeInHierarchy()) break;
        }
    };
    for (const Hit& hit : m_dispatching) {
        ParticleSystem* system = hit.system.Get();
        GameObject* object = hit.object.Get();
        if (!system || !object) continue; // destroyed by an earlier hook
        GameObject& emitter = *system->gameObject();
        tell(*object, emitter); // the object hit learns which emitter hit it
        // The first round of hooks may have destroyed either side, so both are looked up again. A
        // system that hits its own object is told once, not twice.
        if (hit.system.Get() && hit.object.Get() && object != &emitter) tell(emitter, *object);
    }
    // Must end empty: the next swap hands this vector to m_hits, and leftovers would be delivered
    // again.
    m_dispatching.clear();
}

} // namespace zorbel
