/*
 * Scales a tilt by sensitivity, then applies a gain and a limit.
 */
#include "controls/TiltSteering.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace zorbel {

float TiltSteering::Factor(float sensibility) {
    if (!std::isfinite(sensibility)) sensibility = DEFAULT_SENSIBILITY;
    return Mathf::Clamp(sensibility, MIN_SENSIBILITY, MAX_SENSIBILITY) / DEFAULT_SENSIBILITY;
}

float TiltSteering::SteerScaled(float x) {
    if (!std::isfinite(x)) return 0.0f; // a broken reading steers straight on
    // The zone is tested after scaling: a tilt of 0.1 at sensitivity 6 becomes 0.2, takes the edge
    // gain and steers 0.7.
    const float steer = x * (std::fabs(x) < CENTRE_ZONE ? CENTRE_GAIN : EDGE_GAIN);
    return Mathf::Clamp(steer, -MAX_STEER, MAX_STEER);
}

float TiltSteering::Steer(float a, float sensibility) {
    return SteerScaled(a * Factor(sensibility));
}

} // namespace zorbel
