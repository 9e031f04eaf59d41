#pragma once

namespace zorbel {

/// The tilt steering rule: the left-right acceleration scaled by the sensitivity, with a gentler gain near
/// the centre. The rider steers between full left (-1) and full right (1), so the result is held to that:
/// a phone shaken hard, or a sensor reading that is no number, never turns the rider faster than full lock.
class TiltSteering {
public:
    TiltSteering() = delete;

    /// |x| below this uses CENTRE_GAIN, at or above it EDGE_GAIN.
    static constexpr float CENTRE_ZONE = 0.125f;
    static constexpr float CENTRE_GAIN = 2.5f;
    static constexpr float EDGE_GAIN = 3.5f;
    /// Sensitivity range; the default 3 gives a factor of 1.
    static constexpr float MIN_SENSIBILITY = 1.0f;
    static constexpr float MAX_SENSIBILITY = 6.0f;
    static constexpr float DEFAULT_SENSIBILITY = 3.0f;
    /// The rider's steering range.
    static constexpr float MAX_STEER = 1.0f;

    /// The sensitivity factor: the clamped sensitivity over 3 (1/3 to 2); a sensitivity that is no number
    /// counts as the default.
    static float Factor(float sensibility);
    /// The steer for a left-right acceleration `a` (in g) at `sensibility`.
    static float Steer(float a, float sensibility);
    /// The steer for an already scaled tilt `x` (the stick's curve output).
    static float SteerScaled(float x);
};

} // namespace zorbel
