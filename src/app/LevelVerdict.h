#pragma once

#include <string>
#include <vector>

namespace zorbel {

/// What the autopilot's runs of one level showed, beside the level's own limits and goals.
struct LevelSummary {
    std::string level;
    int maxTime = 0;
    float minTime = 0.0f;
    int minCombo = 0;
    int minCoins = 0;
    /// Runs with the first motorcycle riding to finish, and how many of them finished.
    int runs = 0;
    int finished = 0;
    /// Median race time of the finished runs (0 when none finished).
    float medianTime = 0.0f;
    /// The best the goal-seeking runs reached (every run counts): combos, coins and the fastest finish
    /// (0 when none finished).
    int bestCombo = 0;
    int bestCoins = 0;
    float bestTime = 0.0f;

    float FinishRate() const {
        return runs > 0 ? static_cast<float>(finished) / static_cast<float>(runs) : 0.0f;
    }
};

/// The rules a level must pass to ship: the autopilot finishes it on most seeds with the first motorcycle,
/// its time limit leaves room over the autopilot's median, and each of its three skulls is within the reach
/// of the autopilot chasing it.
class LevelVerdict {
public:
    LevelVerdict() = delete;

    /// Least slack the time limit leaves over the median finishing time.
    static constexpr float MIN_SLACK = 0.15f;

    /// Every reason the level fails, each a sentence naming the figures; empty when it passes.
    static std::vector<std::string> Reasons(const LevelSummary& summary);
};

} // namespace zorbel
