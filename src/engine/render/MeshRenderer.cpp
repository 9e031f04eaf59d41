#include "engine/render/MeshRenderer.h"

#include "engine/GameObject.h"

namespace zorbel {

const std::shared_ptr<Mesh>& MeshRenderer::drawnMesh() const {
    static const std::shared_ptr<Mesh> none;
    MeshFilter* filter = m_filter;
    if (!filter || filter->IsDestroying()) {
        filter = gameObject() ? gameObject()->GetComponent<MeshFilter>() : nullptr;
        // Kept only once the RenderSystem, which clears it when the filter goes, knows this renderer.
        m_filter = inRenderSystem() ? filter : nullptr;
    }
    return filter ? filter->mesh : none;
}

} // namespace zorbel
