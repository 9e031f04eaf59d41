#pragma once

namespace zorbel {

class Player;

/// The rider the control layouts write to: the race's rider, unless the autopilot rides it. The autopilot
/// writes the same inputs itself, so while it holds them the layouts only show (their bars and counters
/// follow the race) and write nothing.
class ControlTarget {
public:
    ControlTarget() = delete;

    /// The rider to write to, or null (no rider, or the autopilot's).
    static Player* Rider();
    /// The autopilot holds the rider's inputs.
    static bool HandsOff();
};

} // namespace zorbel
