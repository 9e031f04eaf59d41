#pragma once

#include <cstdint>
#include <limits>

#include "core/RaceState.h"

namespace zorbel {

/// The odometer's running state in a race.
struct OdometerState {
    double km = 0.0;
    float stored = 0.0f; // what we last read or wrote in the record
    int ship = -1;
    bool loaded = false;
    std::uint64_t frame = std::numeric_limits<std::uint64_t>::max();
};

/// The selected motorcycle's odometer during a race. The record keeps kilometres in single precision, where
/// a frame's thousandth of a kilometre stops adding up after some thousands of kilometres; the race keeps the
/// running total in double precision and stores its nearest float, so the odometer counts for the life of a
/// motorcycle. It advances once a frame however many displays show it.
class Odometer {
    struct StateTag;

public:
    Odometer() = delete;

    /// Adds this frame's distance at `riderSpeed` (once per frame), stores it, and returns the kilometres.
    static double Advance(float riderSpeed, float dt);
    /// The kilometres as they stand, without advancing.
    static double Km();

private:
    static OdometerState* Sync();
    static constexpr RaceValue<OdometerState, StateTag> s_state{};
};

} // namespace zorbel
