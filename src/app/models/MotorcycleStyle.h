#pragma once

#include "app/models/ModelPalette.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "rider/SkinPalette.h"

namespace zorbel {

/// What makes one of the player's motorcycles look unlike the others: its kind of bodywork, its proportions
/// and its factory paint. Shared by the motorcycle builders.
struct MotorcycleStyle {
    enum class Body { Sport, Scooter, Dirt, Chopper, Tourer, Cafe, Naked };

    const char* name;
    Body body;
    float wheelbase;
    float frontRadius, backRadius;
    float frontTyre, backTyre; // tyre widths
    float seatHeight;          // top of the seat, where the rider's hips rest
    float seatZ;
    Color paint, accent, frame, seat;
    Color rims;

    /// The ten, by model number; an unknown number is logged and gives the first.
    static const MotorcycleStyle& Of(int model);
    /// The factory paint as a palette: paint, accent, frame, rims and seat in their slots.
    SkinPalette Palette() const;
};

/// Key points of one motorcycle, in the model's frame.
struct MotorcycleLayout {
    Vector3 frontAxle, backAxle, seat, grip, head;
    float engineZ, engineLength, engineY;

    static MotorcycleLayout Of(const MotorcycleStyle& style);
};

} // namespace zorbel
