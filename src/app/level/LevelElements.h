#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace zorbel {

/// One kind of vehicle and its weight in the draw of a level's traffic ("sedan", "truck", ...).
struct TrafficWeight {
    std::string kind;
    float weight = 1.0f;

    bool operator==(const TrafficWeight&) const = default;
};

/// The traffic from a point of the road on: how busy, and which vehicles (an empty mix keeps the world's).
struct TrafficStretch {
    float distance = 0.0f;
    /// Times the world's number of vehicles on the road at once.
    float density = 1.0f;
    std::vector<TrafficWeight> mix;

    bool operator==(const TrafficStretch&) const = default;
};

/// A level's own traffic over its world's table: the start's density and mix, a speed offset, and the
/// stretches where it changes (each a trigger across the road that hands the spawner its new settings).
struct LevelTraffic {
    float density = 1.0f;
    /// Added to every vehicle's top speed, metres per second.
    float speedOffset = 0.0f;
    std::vector<TrafficWeight> mix;
    std::vector<TrafficStretch> changes;

    bool IsDefault() const { return *this == LevelTraffic{}; }
    bool operator==(const LevelTraffic&) const = default;
};

/// A jump ramp across the road: it launches the rider into a flight over a gap, retuning the jump while the
/// rider is over it, with drops beside and beyond the flight that kill a rider who lands off the road.
struct RampDefinition {
    float distance = 0.0f;
    /// Launch speed upward while over the ramp, metres per second.
    float launch = 11.0f;
    /// How fast the launch speed fades once the take-off is over, metres per second squared.
    float deAcceleration = 20.0f;

    bool operator==(const RampDefinition&) const = default;
};

/// A fast zone: a stretch of boost pads on every lane, announced by the HUD's poster where it begins and
/// where it ends.
struct FastZoneDefinition {
    float distance = 0.0f;
    float length = 200.0f;

    bool operator==(const FastZoneDefinition&) const = default;
};

/// The ambient effects a level can carry around the rider.
enum class AmbientKind { Sand = 0, Spray = 1, Snow = 2, Rain = 3, Birds = 4 };

std::string_view AmbientKindName(AmbientKind kind);
std::optional<AmbientKind> AmbientKindFromName(std::string_view name);

/// One ambient effect and how strongly it emits (1 as designed).
struct AmbientDefinition {
    AmbientKind kind = AmbientKind::Sand;
    float intensity = 1.0f;

    bool operator==(const AmbientDefinition&) const = default;
};

/// A stretch of a night road whose ambient light the rider's way through steers toward `color` (street
/// lights, a dark underpass).
struct NightZoneDefinition {
    float distance = 0.0f;
    float length = 300.0f;
    Color color = Color::white;

    bool operator==(const NightZoneDefinition&) const = default;
};

} // namespace zorbel
