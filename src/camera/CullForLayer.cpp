/*
 * Overwrites the draw distance of the masked layers once, at Start; later changes to the mask or
 * distance have no effect on the camera.
 */
#include "camera/CullForLayer.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"

namespace zorbel {

void CullForLayer::Start() {
    auto* camera = GetComponent<Camera>();
    if (!camera) {
        Log::Warning("CullForLayer: no camera on the object");
        return;
    }
    // Starting from the camera's current values keeps the distances of layers outside the mask.
    std::array<float, Camera::LAYER_COUNT> distances = camera->layerCullDistances();
    for (int i = 0; i < Camera::LAYER_COUNT; ++i)
        if (layer.Contains(i)) distances[static_cast<std::size_t>(i)] = distance;
    camera->SetLayerCullDistances(distances);
}

} // namespace zorbel
