#include "engine/render/MeshRenderer.h"

#include "engine/GameObject.h"

namespace zorbel {

const std::shared_ptr<Mesh>& MeshRenderer::drawnMesh() const {
    static const std::shared_ptr<Mesh> none;
    MeshFilter* filter = m_filter.Get();
    if (!filter || filter->IsDestroying()) {
        filter = gameObject() ? gameObject()->GetComponent<MeshFilter>() : nullptr;
        m_filter = filter;
    }
    return filter ? filter->mesh : none;
}

} // namespace zorbel
