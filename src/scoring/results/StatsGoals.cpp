#include "scoring/results/StatsGoals.h"

#include <algorithm>

namespace zorbel {

bool StatsGoals::TimeMet(float time, float minTime) {
    // Under the goal, as the time skull stored at the finish needs: a check mark always means a skull.
    return time != 0.0f && time < minTime;
}

bool StatsGoals::CoinsMet(std::uint64_t coins, int minCoins) {
    return minCoins < 0 || coins >= static_cast<std::uint64_t>(minCoins);
}

bool StatsGoals::CombosMet(int combos, int minCombo) {
    return combos >= minCombo;
}

StatsGoals::Result StatsGoals::Evaluate(const Level& level, const Run& run) {
    Result r;
    r.time = TimeMet(run.time, level.minTime);
    r.coins = run.hasCoins && CoinsMet(run.coins, level.minCoins);
    r.combos = run.hasCombos && CombosMet(run.combos, level.minCombo);
    // Without a race time the page counts no skull at all, whatever the counters say.
    if (run.time != 0.0f) r.skullCount = int(r.time) + int(r.coins) + int(r.combos);
    return r;
}

std::uint64_t StatsGoals::Bonus(std::uint32_t extraMoneyBySkull, int skullCount) {
    return std::uint64_t(extraMoneyBySkull) * std::uint64_t(std::clamp(skullCount, 0, 3));
}

} // namespace zorbel
