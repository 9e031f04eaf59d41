#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace zorbel {

/// Something drawn: a material (shared between renderers until one asks for its own copy), and whether any
/// camera saw it in the last frame. Renderers join the engine's RenderSystem when they wake; a subclass that
/// overrides Awake calls Renderer::Awake.
class Renderer : public Component {
public:
    /// The material shared with other renderers; editing it changes them all.
    const std::shared_ptr<Material>& sharedMaterial() const { return m_sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> material) {
        m_sharedMaterial = std::move(material);
        m_ownsMaterial = false;
    }
    /// This renderer's own material: made from the shared one on first use, so edits touch only this
    /// renderer.
    Material& material();
    bool hasOwnMaterial() const { return m_ownsMaterial; }

    /// Seen by at least one camera in the last rendered frame (computed with or without a window).
    bool isVisible() const { return m_isVisible; }
    /// The mesh this renderer draws; null when it has none.
    virtual const std::shared_ptr<Mesh>& drawnMesh() const;
    /// World-space box around the drawn mesh (a zero-sized box at the object when there is none).
    Bounds bounds() const { return BoundsOf(drawnMesh()); }
    /// Merged into a static batch: still culled one by one (visibility stays per renderer), drawn as part of
    /// the combined mesh.
    bool isStaticBatched() const { return m_staticBatched; }

    /// The sorting layer drawn in (SortingLayer, "Default" unless set) and the order within it: a lower layer
    /// or order draws first, whatever the material.
    const std::string& sortingLayerName() const { return m_sortingLayerName; }
    /// An unknown layer name is logged and draws in "Default".
    void SetSortingLayerName(const std::string& name);
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    /// Layer and order as one number for the draw list.
    std::int64_t sortingKey() const {
        return (static_cast<std::int64_t>(m_sortingLayerValue) << 32) + m_sortingOrder;
    }

    void Awake() override;
    /// A renderer that is off (or on an inactive object) leaves the culling loop until it is on again.
    void OnEnable() override;
    void OnDisable() override;

protected:
    Renderer() = default;
    Renderer(const Renderer& other);

    /// Idle: nothing to draw for now. Culling sets an idle renderer aside (it counts as not visible) until
    /// it has something again, unless something on its object watches its visibility.
    void SetIdle(bool idle);
    bool idle() const { return m_idle; }
    /// Known to the RenderSystem (it woke), which hears of every component destroyed from then on.
    bool inRenderSystem() const { return m_cullOrder != 0; }

private:
    friend class RenderSystem;
    // bounds() for a mesh the caller has already looked up.
    const Bounds& BoundsOf(const std::shared_ptr<Mesh>& mesh) const;
    friend class StaticBatcher;

    std::shared_ptr<Material> m_sharedMaterial;
    bool m_ownsMaterial = false;
    bool m_isVisible = false;
    // Culling skips a renderer that is provably out of every camera's reach until the cameras (and the world
    // around them) have travelled this far: see RenderSystem::Render.
    double m_sleepUntil = 0.0;
    int m_sleepSlot = -1;     // place in the RenderSystem's heap of sleepers, -1 while awake
    double m_turnUntil = 0.0; // and, outside a view, the turn at which it could come into view
    int m_turnSlot = -1;
    bool m_cullListed = false;     // culled (awake or asleep); off while the renderer is disabled or idle
    bool m_idle = false;           // SetIdle(true) and set aside
    std::uint64_t m_cullOrder = 0; // registration order: the awake list is kept in it
    bool m_staticBatched = false;
    std::string m_sortingLayerName = "Default";
    int m_sortingLayerValue = 0;
    int m_sortingOrder = 0;
    // The mesh's bounds, kept until the mesh or its version changes: walking every vertex each frame is
    // what made culling dear.
    // Held, not watched: while it is held no other mesh can take its address, so a pointer check tells it.
    mutable std::shared_ptr<Mesh> m_boundsMesh;
    mutable std::uint32_t m_boundsVersion = 0;
    mutable std::uint64_t m_worldStamp = 0;
    mutable Bounds m_worldBounds;
    mutable Bounds m_localBounds;
};

} // namespace zorbel
