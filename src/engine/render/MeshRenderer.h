#pragma once

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace zorbel {

/// Draws the mesh of the MeshFilter on the same object with its material.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) : Renderer(other) {}

    /// The MeshFilter's mesh; null when the object has no filter or the filter no mesh.
    const std::shared_ptr<Mesh>& drawnMesh() const override;

private:
    friend class RenderSystem;
    // Found on first use and looked up again if it goes away: culling reads it for every renderer every
    // frame, so it is a plain pointer, kept once the RenderSystem knows this renderer (it then clears it
    // when the filter is destroyed).
    mutable MeshFilter* m_filter = nullptr;
};

} // namespace zorbel
