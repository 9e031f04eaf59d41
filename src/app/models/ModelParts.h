#pragma once

#include <memory>
#include <string>

#include "app/models/ModelLook.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace zorbel {

/// Small meshes that several model families share: wheels and lamps, and the see-through ones drawn with
/// PartBlend: soft contact shadows, pools of light and glows (their vertices carry the fading alpha).
class ModelParts {
public:
    /// A wheel centred on its axle (the x axis): tyre, a rim in the `hub` colour and a dark hub cap, showing
    /// on both sides.
    static std::shared_ptr<Mesh> Wheel(const std::string& name, float radius, float width, const Color& hub,
                                       int segments = 10);
    /// A lamp lens: a small box centred on its origin, over-bright at night.
    static std::shared_ptr<Mesh> Lamp(const std::string& name, const Vector3& size, const Color& color,
                                      const ModelLook& look);
    /// A round lamp facing +z, centred on its origin.
    static std::shared_ptr<Mesh> RoundLamp(const std::string& name, float radius, float depth,
                                           const Color& color, const ModelLook& look);
    /// A soft contact shadow lying at y = 0, facing up: a rounded patch `halfSize` (x, z) across at full
    /// `strength`, fading to nothing over `soft` metres beyond.
    static std::shared_ptr<Mesh> ShadowBlob(const std::string& name, const Vector2& halfSize, float soft,
                                            float strength = 1.0f);
    /// A pool of light lying at y = 0 ahead (+z) of its origin: `nearWidth` wide there, `farWidth` at
    /// `length`, brightest near its middle, fading out at its far end and its sides.
    static std::shared_ptr<Mesh> LightPool(const std::string& name, float nearWidth, float farWidth,
                                           float length, const Color& color);
    /// A round pool of light lying at y = 0, brightest at its centre.
    static std::shared_ptr<Mesh> RoundPool(const std::string& name, float radius, const Color& color);
    /// A round glow of `radius` facing -z and +z, brightest in the middle; `crossed` adds one facing along
    /// x and one facing up, so it reads from any side.
    static std::shared_ptr<Mesh> Halo(const std::string& name, float radius, const Color& color,
                                      bool crossed);
};

} // namespace zorbel
