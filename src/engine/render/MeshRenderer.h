#pragma once

#include "engine/Ref.h"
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
    mutable Ref<MeshFilter> m_filter; // found on first use; looked up again if it goes away
};

} // namespace zorbel
