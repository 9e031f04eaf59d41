#pragma once

#include <cstdint>
#include <string>

namespace zorbel {

/// The free-coins offer: a watched sponsor card pays 2000 coins, then the offer rests for ten minutes. The
/// rest is kept in the progress record as two tick counts (StartTicksRewardCoins, EndTicksRewardCoins), both
/// 0 in a new record, so a new player is offered the coins at once.
class RewardMoeny {
public:
    RewardMoeny() = delete;

    static constexpr std::uint64_t REWARD_COINS = 2000;
    static constexpr std::int64_t WAIT_SECONDS = 10 * 60;
    static constexpr const char* PROMPT_SCENE = "Prompt-FreeCoins";

    /// The rest is over.
    static bool CompletedTime();
    /// What is left of the rest, as "mm:ss" (both two digits), less this frame's real time.
    static std::string GetTime();
    /// Moves the rest's start to now, as the pages that show it do each frame, so that the time left counts
    /// down. A clock set back never makes the rest longer than ten minutes from now.
    static void Refresh();
    /// Pays the reward: the coins, a new rest of ten minutes, and a save.
    static void Pay();
};

} // namespace zorbel
