#pragma once

#include <string>
#include <vector>

#include "app/models/Model.h"
#include "app/models/ModelLook.h"
#include "engine/math/Color.h"

namespace zorbel {

/// The kinds of traffic vehicle the road can carry.
enum class TrafficKind { Sedan = 0, Hatch = 1, Van = 2, Truck = 3, Bus = 4, Motorcycle = 5 };

/// Traffic vehicles, facing +z with their wheels on the ground at y = 0. Four-wheelers have the parts "Body",
/// "WheelFrontLeft", "WheelFrontRight", "WheelBackLeft", "WheelBackRight" (each centred on its axle),
/// "HeadlightLeft", "HeadlightRight", "TailLightLeft", "TailLightRight" (also the brake lights); the bus adds
/// "Windows". A traffic motorcycle carries its rider and has the motorcycle's parts.
class TrafficModels {
public:
    static constexpr int KIND_COUNT = 6;
    static constexpr int PAINT_COUNT = 8;

    /// One vehicle in one of the paint colours (any number, wrapped); at night its lamps glow.
    static Model Vehicle(TrafficKind kind, int paint, const ModelLook& look = {});
    /// A vehicle made to be painted by its materials: what the paint colours is drawn in white in the parts
    /// PaintParts names ("Paint" on four-wheelers, the rider's "Body" and "Helmet" on a motorcycle), so one
    /// template takes any paint through a material colour. `variant` picks a motorcycle's shape and rider.
    static Model PaintableVehicle(TrafficKind kind, int variant = 0, const ModelLook& look = {});
    static std::vector<std::string> PaintParts(TrafficKind kind);
    /// The body colour of a paint number (wrapped into 0 .. PAINT_COUNT - 1).
    static Color Paint(int paint);
};

} // namespace zorbel
