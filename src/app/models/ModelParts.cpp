#include "app/models/ModelParts.h"

#include <algorithm>
#include <cmath>

#include "app/models/MeshBuilder.h"
#include "app/models/ModelPalette.h"

namespace zorbel {

std::shared_ptr<Mesh> ModelParts::Wheel(const std::string& name, float radius, float width, const Color& hub,
                                        int segments) {
    MeshBuilder b;
    // Widen the polygon so its flats, not just its corners, sit one radius from the axle: the wheel then
    // rests on the ground exactly when the axle is one radius up.
    const float corner = radius / std::cos(3.14159265f / static_cast<float>(std::max(segments, 3)));
    b.CylinderX(Vector3::zero, corner, width, segments, ModelPalette::TYRE);
    b.CylinderX(Vector3::zero, radius * 0.55f, width + 0.03f, 6, hub);
    return b.Build(name);
}

std::shared_ptr<Mesh> ModelParts::Lamp(const std::string& name, const Vector3& size, const Color& color,
                                       const ModelLook& look) {
    MeshBuilder b;
    b.Box(Vector3::zero, size, ModelPalette::Light(color, look));
    return b.Build(name);
}

std::shared_ptr<Mesh> ModelParts::RoundLamp(const std::string& name, float radius, float depth,
                                            const Color& color, const ModelLook& look) {
    MeshBuilder b;
    b.CylinderZ(Vector3::zero, radius, depth, 8, ModelPalette::Light(color, look));
    return b.Build(name);
}

} // namespace zorbel
