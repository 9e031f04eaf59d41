#pragma once

#include "core/RaceState.h"

namespace zorbel {

/// Per-race flags read by the achievement checks at level end. They belong to the race: every race starts
/// with them clear, and Reset clears them again.
class GoogleStats {
    struct BreakPressedTag;
    struct NitroPressedTag;
    struct CrashEdgeTag;
    struct CrashTag;

public:
    static constexpr RaceValue<bool, BreakPressedTag> breakPressed{false};
    static constexpr RaceValue<bool, NitroPressedTag> nitroPressed{false};
    static constexpr RaceValue<bool, CrashEdgeTag> crashEdge{false};
    static constexpr RaceValue<bool, CrashTag> crash{false};

    /// Clears the four flags.
    static void Reset();
};

} // namespace zorbel
