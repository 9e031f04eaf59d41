/*
 * Applies one layer and order to up to two renderers at start.
 */
#include "ui/SortingLayerSelector.h"

#include "engine/GameObject.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/MeshRenderer.h"

namespace zorbel {

void SortingLayerSelector::Start() {
    // The casts give the braced list a single element type; a missing component arrives as null.
    for (Renderer* renderer : {static_cast<Renderer*>(GetComponent<MeshRenderer>()),
                               static_cast<Renderer*>(GetComponent<ParticleSystemRenderer>())}) {
        if (!renderer) continue;
        renderer->SetSortingLayerName(sortingLayer);
        renderer->SetSortingOrder(sortingLayerOrder);
    }
}

} // namespace zorbel
