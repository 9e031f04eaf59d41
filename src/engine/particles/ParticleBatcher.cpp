/*
 * Rebuilds the particle vertices of a frame's views from the items that culling left in them.
 * Gather has the simulation step first, maps an item's mesh back to its particle renderer and
 * appends that system's quads to the batch of the item's material. The renderers' own items then
 * leave the view. Batches are reused from frame to frame, so they are emptied first, filled from
 * the front and trimmed last.
 */
#include "engine/particles/ParticleBatcher.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"

namespace zorbel {

namespace {

using Vertex = RenderFrame::ParticleVertex;

// Writes four corners per live particle, going round from bottom left through top left. For a
// local-space system the matrix moves the centres alone, so the object's scale spreads the quads
// without enlarging them.
void AppendQuads(const ParticleSystem& system, const Vector3& right, const Vector3& up,
                 std::vector<Vertex>& out) {
    const std::size_t count = static_cast<std::size_t>(system.particleCount());
    if (count == 0) return;
    const bool local = system.main().simulationSpace == ParticleSystemSimulationSpace::Local;
    const Matrix4x4 toWorld = local ? system.transform()->localToWorldMatrix() : Matrix4x4::identity;
    const std::vector<Vector3>& positions = system.positions();
    const std::vector<float>& sizes = system.sizes();
    const std::vector<float>& rotations = system.rotations();
    const std::vector<Color>& colors = system.colors();
    const std::size_t first = out.size();
    out.resize(first + count * 4); // within capacity once warm
    Vertex* v = out.data() + first;
    for (std::size_t i = 0; i < count; ++i, v += 4) {
        const Vector3 centre = local ? toWorld.MultiplyPoint3x4(positions[i]) : positions[i];
        const float half = sizes[i] * 0.5f;
        Vector3 r = right * half;
        Vector3 u = up * half;
        // Turns the quad within its own plane. At 90 degrees c is 0 and s is 1, so r becomes the
        // old u and u the old -r, a counter-clockwise turn. The new r waits in rr because u still
        // needs the old one.
        if (rotations[i] != 0.0f) {
            const float a = rotations[i] * Mathf::Deg2Rad;
            const float c = std::cos(a), s = std::sin(a);
            const Vector3 rr = r * c + u * s;
            u = u * c - r * s;
            r = rr;
        }
        const Color& colour = colors[i];
        v[0] = {centre - r - u, colour, Vector2(0.0f, 0.0f)};
        v[1] = {centre - r + u, colour, Vector2(0.0f, 1.0f)};
        v[2] = {centre + r + u, colour, Vector2(1.0f, 1.0f)};
        v[3] = {centre + r - u, colour, Vector2(1.0f, 0.0f)};
    }
}

} // namespace

void ParticleBatcher::Gather(RenderFrame& frame) {
    ParticleSimulation* simulation = Engine::Current().FindSystem<ParticleSimulation>();
    if (!simulation || !simulation->hasRenderers()) {
        for (RenderFrame::View& view : frame.views)
            view.particles.clear();
        return;
    }
    simulation->UpdateIfNeeded();
    for (RenderFrame::View& view : frame.views) {
        for (RenderFrame::ParticleBatch& batch : view.particles)
            batch.vertices.clear(); // kept for their memory
        // Batches below this index belong to this frame; those from it on are emptied leftovers,
        // free to be taken over.
        std::size_t used = 0;
        // The camera's right and up in the world: the first two rows of the view matrix.
        const Vector3 right(view.view(0, 0), view.view(0, 1), view.view(0, 2));
        const Vector3 up(view.view(1, 0), view.view(1, 1), view.view(1, 2));
        bool stripped = false;
        for (const RenderFrame::Item& item : view.items) {
            ParticleSystemRenderer* renderer = simulation->RendererOfBoundsMesh(item.mesh.get());
            if (!renderer) continue;
            stripped = true;
            const ParticleSystem* system = renderer->particleSystem();
            if (!system || system->particleCount() == 0) continue;
            // Searching the filled part alone keeps a leftover batch with the same material from
            // being matched before it is claimed.
            auto batch = std::find_if(
                view.particles.begin(), view.particles.begin() + static_cast<long>(used),
                [&](const RenderFrame::ParticleBatch& b) { return b.material == item.material; });
            if (batch == view.particles.begin() + static_cast<long>(used)) {
                if (used == view.particles.size()) view.particles.emplace_back();
                batch = view.particles.begin() + static_cast<long>(used++);
                batch->material = item.material;
            }
            AppendQuads(*system, right, up, batch->vertices);
        }
        view.particles.resize(used);
        // Set even when a system had no particles to draw, so its box is still removed from the
        // items.
        if (stripped)
            std::erase_if(view.items, [simulation](const RenderFrame::Item& item) {
                return simulation->RendererOfBoundsMesh(item.mesh.get()) != nullptr;
            });
    }
}

} // namespace zorbel
