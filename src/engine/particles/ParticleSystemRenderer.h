#pragma once

#include <memory>

#include "engine/Ref.h"
#include "engine/render/Renderer.h"

namespace zorbel {

class ParticleSystem;

/// Draws the ParticleSystem on the same object as camera-facing quads with its material. The material's
/// shader picks the blending: "ParticleAdditive" adds light (sparks, flames), anything else blends by alpha
/// (smoke, dust); its "_Color" tints and its "_MainTex", when set, textures the quads (a soft round sprite
/// otherwise). Culling sees the particles' box, so "seen by a camera" works as for meshes.
class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderer();
    ParticleSystemRenderer(const ParticleSystemRenderer& other);

    /// A box-only mesh (no triangles) that follows the particles, so the RenderSystem culls this renderer
    /// like any other; the particle batcher draws the quads in its place.
    const std::shared_ptr<Mesh>& drawnMesh() const override;
    /// The system drawn, found on first use.
    ParticleSystem* particleSystem() const;
    /// Refits the culling box around the live particles (called after each simulation step).
    void RefreshBounds();
    /// Set aside on a system that is still stopped and empty, with nothing come to watch it: there is
    /// nothing to refit.
    bool Resting() const;

    void Awake() override;

private:
    std::shared_ptr<Mesh> m_boundsMesh;
    friend class ParticleSimulation;
    bool m_settled = false; // the box was fitted once the system stopped empty
    mutable Ref<ParticleSystem> m_system;
    const ParticleSystem* m_restingOn = nullptr; // the system while set aside; cleared if the system goes
};

} // namespace zorbel
