#pragma once

#include <cstdint>

#include "core/Level.h"

namespace zorbel {

/// The results page's arithmetic: which of a level's three goals a finished run met, how many skulls that
/// makes and what the page pays for them. A part of the run the page could not find counts as not met.
class StatsGoals {
public:
    StatsGoals() = delete;

    /// What the page knows of the run; a part it has no source for is left out.
    struct Run {
        float time = 0.0f; // seconds raced; 0 when the race clock never ran
        bool hasCoins = false;
        std::uint64_t coins = 0;
        bool hasCombos = false;
        int combos = 0;
    };
    /// The goals met and the skulls they make.
    struct Result {
        bool time = false;
        bool coins = false;
        bool combos = false;
        int skullCount = 0;
    };

    /// The time goal: a run with a time, finished in less than the level's `minTime`.
    static bool TimeMet(float time, float minTime);
    /// The coin goal: at least `minCoins` coins, or any run when the goal is negative.
    static bool CoinsMet(std::uint64_t coins, int minCoins);
    static bool CombosMet(int combos, int minCombo);
    static Result Evaluate(const Level& level, const Run& run);
    /// The coins paid for `skullCount` goals at `extraMoneyBySkull` each.
    static std::uint64_t Bonus(std::uint32_t extraMoneyBySkull, int skullCount);
};

} // namespace zorbel
