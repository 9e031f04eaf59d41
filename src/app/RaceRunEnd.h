#pragma once

namespace zorbel {

/// What the simulator's runs read of a race's end beyond its pages.
class RaceRunEnd {
public:
    RaceRunEnd() = delete;

    /// The race is over and no page will say so: the rider fell into a drop (no page follows that death).
    static bool NoPageComes();
    /// Take-offs from the race's jump ramps so far.
    static int RampJumps();
};

} // namespace zorbel
