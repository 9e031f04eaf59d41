#pragma once

#include <memory>
#include <string>

#include "app/models/ModelLook.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace zorbel {

/// Small meshes that several model families share: wheels and lamps.
class ModelParts {
public:
    /// A wheel centred on its axle (the x axis): tyre, and a hub that shows on both sides.
    static std::shared_ptr<Mesh> Wheel(const std::string& name, float radius, float width, const Color& hub,
                                       int segments = 10);
    /// A lamp lens: a small box centred on its origin, over-bright at night.
    static std::shared_ptr<Mesh> Lamp(const std::string& name, const Vector3& size, const Color& color,
                                      const ModelLook& look);
    /// A round lamp facing +z, centred on its origin.
    static std::shared_ptr<Mesh> RoundLamp(const std::string& name, float radius, float depth,
                                           const Color& color, const ModelLook& look);
};

} // namespace zorbel
