/*
 * Holds the culling box of a particle system as a mesh of two vertices, the low and high corners.
 * Awake registers the renderer with ParticleSimulation; RefreshBounds then copies the system's
 * local bounds into the mesh and records whether the renderer can rest. Resting reads that record
 * back against the system's present state.
 */
#include "engine/particles/ParticleSystemRenderer.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Mesh.h"

namespace zorbel {

namespace {
std::shared_ptr<Mesh> MakeBoundsMesh() {
    auto mesh = std::make_shared<Mesh>("ParticleBounds");
    mesh->vertices = {Vector3::zero, Vector3::zero};
    return mesh;
}
} // namespace

ParticleSystemRenderer::ParticleSystemRenderer() : m_boundsMesh(MakeBoundsMesh()) {}

// The copy gets its own mesh, since a shared one would have both renderers overwriting the same
// corners; the cached system and settled state start afresh.
ParticleSystemRenderer::ParticleSystemRenderer(const ParticleSystemRenderer& other)
    : Renderer(other), m_boundsMesh(MakeBoundsMesh()) {}

const std::shared_ptr<Mesh>& ParticleSystemRenderer::drawnMesh() const {
    return m_boundsMesh;
}

ParticleSystem* ParticleSystemRenderer::particleSystem() const {
    if (!m_system && gameObject()) m_system = gameObject()->GetComponent<ParticleSystem>();
    return m_system.Get();
}

bool ParticleSystemRenderer::Resting() const {
    return m_restingOn && m_restingOn->isStopped() && m_restingOn->particleCount() == 0 &&
           !gameObject()->watchesVisibility();
}

void ParticleSystemRenderer::RefreshBounds() {
    const ParticleSystem* system = particleSystem();
    if (!system) return;
    // A stopped system with no particles left keeps its empty box until it plays again, and has nothing to
    // draw till then: culling may set it aside.
    const bool settled = system->isStopped() && system->particleCount() == 0;
    SetIdle(settled);
    // idle() is read back, so the pointer is set only if the renderer really became idle.
    m_restingOn = settled && idle() ? system : nullptr;
    if (settled) {
        // The first settled call goes on to fit the box; later ones stop here until an unsettled
        // call resets the flag.
        if (m_settled) return;
        m_settled = true;
    } else {
        m_settled = false;
    }
    const Bounds box = system->LocalBounds();
    const Vector3 lo = box.min();
    const Vector3 hi = box.max();
    if (m_boundsMesh->vertices[0] == lo && m_boundsMesh->vertices[1] == hi) return;
    m_boundsMesh->vertices[0] = lo;
    m_boundsMesh->vertices[1] = hi;
    // Moves only when a corner changed, so an equal version means an unchanged box.
    ++m_boundsMesh->version;
}

void ParticleSystemRenderer::Awake() {
    Renderer::Awake();
    Engine::Current().GetSystem<ParticleSimulation>().Register(this);
}

} // namespace zorbel
