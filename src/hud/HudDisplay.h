#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace zorbel {

/// The race HUD's display conventions, one place for every element that shows a figure.
class HudDisplay {
public:
    HudDisplay() = delete;

    /// Rider speed to the figure the speedometer shows (one unit in the last place below 1.5).
    static constexpr float SPEED_FACTOR = 1.4999999f;
    /// Odometer kilometres per unit of speed and second, before the half the odometer takes of it.
    static constexpr float ODOMETER_FACTOR = 0.0014999999f;
    /// Kilometres shown per world unit along the road.
    static constexpr float DISTANCE_FACTOR = 0.0014999999f;
    /// The remaining distance is redrawn only for changes above this many kilometres.
    static constexpr float DISTANCE_REDRAW = 0.09f;

    /// The speed the speedometer shows: the display speed cut to a whole number (20 gives 29).
    static int DisplaySpeed(float riderSpeed) { return static_cast<int>(riderSpeed * SPEED_FACTOR); }
    /// The odometer's kilometres for one frame at `riderSpeed`.
    static float OdometerIncrement(float riderSpeed, float dt) {
        return riderSpeed * ODOMETER_FACTOR * dt * 0.5f;
    }

    /// A health bar's colour: `half` strictly between the two thresholds, `high` strictly below the lower
    /// one, the bar's own colour otherwise (so exactly 0.3 or 0.5 keeps it).
    static Color HealthColor(float health, const Color& normal, const Color& half, const Color& high,
                             float halfDamage, float highDamage) {
        if (highDamage < health && health < halfDamage) return half;
        if (health < highDamage) return high;
        return normal;
    }
    /// The helmet bar's fill: the health above 1 while a helmet adds any, else empty.
    static float HelmetFill(float health, float helmetBonus) {
        return helmetBonus > 0.0f ? health - 1.0f : 0.0f;
    }

    /// The bonus multiplier's tint, from `start` at 0 to `end` at 10 and beyond.
    static Color BonusColor(int multiplier, const Color& start, const Color& end) {
        return Color::Lerp(start, end, static_cast<float>(multiplier) / 10.0f);
    }
    /// The bonus multiplier's text scale: a tenth of the multiplier above the start scale, capped at `end`.
    static float BonusScale(int multiplier, float start, float end) {
        return Mathf::Clamp(static_cast<float>(multiplier) / 10.0f + start, start, end);
    }
};

} // namespace zorbel
