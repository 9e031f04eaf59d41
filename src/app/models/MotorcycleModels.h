#pragma once

#include "app/models/Model.h"
#include "app/models/ModelLook.h"
#include "engine/math/Color.h"
#include "rider/SkinPalette.h"

namespace zorbel {

/// The player's ten motorcycles, numbered as the garage numbers them (0 Max ... 9 Panigale). Each faces +z
/// with its wheels on the ground at y = 0, about 2.1 m long. Parts: "Vehicle" (frame and bodywork),
/// "Comand" (fork and bars, at the steering head) with "FrontWheel" under it, "BackWheel", "Headlight",
/// "TailLight", "Seat" (no mesh: where the rider's hips go) and "Exhaust" (no mesh: where the exhaust ends).
class MotorcycleModels {
public:
    static constexpr int MOTORCYCLE_COUNT = 10;

    /// One of the ten motorcycles; an unknown number is logged and built as 0. At night the lamps glow.
    static Model Motorcycle(int model, const ModelLook& look = {});
    /// A motorcycle with a rider seated on it (the rider's parts under "Seat").
    static Model MotorcycleWithRider(int model, int character, const Color& outfit, const Color& helmet,
                                     const ModelLook& look = {});
    /// The player's: the same shapes with the paint, accent, frame, rim and seat faces white and their slot
    /// (SkinPalette) in their texture coordinates, for a paint to colour.
    static Model PaintableMotorcycle(int model, const ModelLook& look = {});
    /// A paintable motorcycle with a paintable rider on it.
    static Model PaintableMotorcycleWithRider(int model, int character, const ModelLook& look = {});
    /// A motorcycle's factory paint, in the palette's slots.
    static SkinPalette DefaultPaint(int model);
    static const char* Name(int model);
    /// Radius of the front or the back wheel, for turning them with the speed.
    static float WheelRadius(int model, bool front);
};

} // namespace zorbel
