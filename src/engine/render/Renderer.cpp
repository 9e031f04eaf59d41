#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"

namespace zorbel {

Renderer::Renderer(const Renderer& other)
    : Component(other), m_sharedMaterial(other.m_sharedMaterial),
      m_sortingLayerName(other.m_sortingLayerName), m_sortingLayerValue(other.m_sortingLayerValue),
      m_sortingOrder(other.m_sortingOrder) {
    // A copy starts on the shared material; its own copy is made on demand like any renderer's. It has not
    // been seen yet, and it is not part of the original's batch.
}

Material& Renderer::material() {
    if (!m_ownsMaterial) {
        m_sharedMaterial = m_sharedMaterial ? std::make_shared<Material>(*m_sharedMaterial)
                                            : std::make_shared<Material>("Default");
        m_ownsMaterial = true;
    }
    return *m_sharedMaterial;
}

const std::shared_ptr<Mesh>& Renderer::drawnMesh() const {
    static const std::shared_ptr<Mesh> none;
    return none;
}

const Bounds& Renderer::BoundsOf(const std::shared_ptr<Mesh>& mesh) const {
    const Transform* t = transform();
    if (!mesh) {
        m_worldBounds = Bounds(t->position(), Vector3::zero);
        m_worldStamp = 0; // not a mesh's box: the next mesh must be measured
        return m_worldBounds;
    }
    const bool sameMesh = m_boundsMesh.get() == mesh.get();
    const std::uint64_t stamp = t->changeStamp();
    if (!sameMesh || m_boundsVersion != mesh->version) {
        m_localBounds = mesh->bounds();
        m_boundsMesh = mesh;
        m_boundsVersion = mesh->version;
    } else if (stamp == m_worldStamp) {
        return m_worldBounds; // nothing moved: most of a level never does
    }
    m_worldStamp = stamp;
    // The box of a transformed box: the centre moves, each extent spreads over the rotated, scaled axes.
    const Matrix4x4& m = t->localToWorldMatrix();
    const Vector3 c = m.MultiplyPoint3x4(m_localBounds.center());
    const Vector3& e = m_localBounds.extents();
    Vector3 extents;
    for (int row = 0; row < 3; ++row)
        extents[row] = std::abs(m(row, 0)) * e.x + std::abs(m(row, 1)) * e.y + std::abs(m(row, 2)) * e.z;
    m_worldBounds = Bounds(c, extents * 2.0f);
    return m_worldBounds;
}

void Renderer::SetIdle(bool idle) {
    if (idle && gameObject()->watchesVisibility()) idle = false; // its watchers must go on hearing
    if (idle == m_idle) return;
    Engine::Current().GetSystem<RenderSystem>().SetIdle(this, idle);
}

void Renderer::Awake() {
    Engine::Current().GetSystem<RenderSystem>().Register(this);
}

void Renderer::OnEnable() {
    Engine::Current().GetSystem<RenderSystem>().Activated(this);
}

void Renderer::OnDisable() {
    Engine::Current().GetSystem<RenderSystem>().Deactivated(this);
}

void Renderer::SetSortingLayerName(const std::string& name) {
    const int value = SortingLayer::GetLayerValueFromName(name);
    if (value < 0) {
        Log::Warning(
            Log::Cat("No sorting layer named '", name, "' on ", gameObject()->name(), ": drawn in Default"));
        m_sortingLayerName = "Default";
        m_sortingLayerValue = 0;
        return;
    }
    m_sortingLayerName = name;
    m_sortingLayerValue = value;
}

} // namespace zorbel
