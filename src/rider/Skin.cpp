/*
 * Swaps renderers' meshes for copies in this skin's colours, painting a part the first time it is
 * met and reusing it afterwards.
 */
#include "rider/Skin.h"

#include "engine/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace zorbel {

void Skin::Paint(const std::vector<Ref<MeshRenderer>>& renderers) const {
    for (const Ref<MeshRenderer>& r : renderers) {
        MeshRenderer* renderer = r.Get();
        MeshFilter* filter = renderer ? renderer->GetComponent<MeshFilter>() : nullptr;
        if (!filter || !filter->mesh) continue;
        // The name alone picks the painted copy, so different parts need different mesh names, and
        // a later palette change doesn't reach parts already painted.
        std::shared_ptr<Mesh>& painted = (*m_painted)[filter->mesh->name()];
        if (!painted) painted = palette.Paint(*filter->mesh);
        filter->mesh = painted;
    }
}

} // namespace zorbel
