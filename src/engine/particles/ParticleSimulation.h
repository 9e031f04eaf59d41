#pragma once

#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/Engine.h"
#include "engine/Ref.h"

namespace zorbel {

class GameObject;
class Mesh;
class ParticleSystem;
class ParticleSystemRenderer;

/// The engine's particle update: once a frame, after LateUpdate, it steps every particle system whose
/// component is enabled on an active object, refits their renderers' culling boxes and then tells the
/// objects hit by particles (OnParticleCollision). Reach it with
/// `Engine::Current().GetSystem<ParticleSimulation>()`; systems and renderers join it when they wake.
class ParticleSimulation : public EngineSystem {
public:
    void Register(ParticleSystem* system);
    void Register(ParticleSystemRenderer* renderer);

    /// Steps everything unless this frame has been stepped already: the drawing calls it before gathering
    /// so that it draws this frame's particles whichever system the engine runs first.
    void UpdateIfNeeded();

    /// Live systems, in the order they woke.
    const std::vector<ParticleSystem*>& systems() const { return m_systems; }
    /// The renderer whose culling box is `mesh`, or null when it is no particle renderer's.
    ParticleSystemRenderer* RendererOfBoundsMesh(const Mesh* mesh) const;
    bool hasRenderers() const { return !m_renderers.empty(); }

    /// Particles of `system` hit `object`: both hear of it after this frame's step.
    void QueueCollision(ParticleSystem& system, GameObject& object);

    void Render() override { UpdateIfNeeded(); }
    void ComponentDestroyed(Component& component) override;

private:
    void DispatchCollisions();

    struct Hit {
        Ref<ParticleSystem> system;
        Ref<GameObject> object;
    };

    std::vector<ParticleSystem*> m_systems;
    std::vector<ParticleSystemRenderer*> m_renderers;
    std::unordered_map<const Mesh*, ParticleSystemRenderer*> m_byBoundsMesh;
    std::vector<Hit> m_hits;
    std::vector<Hit> m_dispatching; // kept for its memory
    std::uint64_t m_steppedFrame = std::numeric_limits<std::uint64_t>::max();
};

} // namespace zorbel
