#pragma once

namespace zorbel {

/// Per-race flags read by the achievement checks at level end; cleared when a race starts.
class GoogleStats {
public:
    static inline bool breakPressed = false;
    static inline bool nitroPressed = false;
    static inline bool crashEdge = false;
    static inline bool crash = false;

    /// Clears the four flags.
    static void Reset();
};

} // namespace zorbel
