#include "services/RewardMoeny.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/Time.h"
#include "progress/GamePrefs.h"
#include "services/ServicesClock.h"

namespace zorbel {

namespace {

constexpr std::int64_t WAIT_TICKS = RewardMoeny::WAIT_SECONDS * ServicesClock::TICKS_PER_SECOND;

} // namespace

bool RewardMoeny::CompletedTime() {
    return GamePrefs::StartTicksRewardCoins() >= GamePrefs::EndTicksRewardCoins();
}

std::string RewardMoeny::GetTime() {
    const std::int64_t start = GamePrefs::StartTicksRewardCoins();
    const std::int64_t end = GamePrefs::EndTicksRewardCoins();
    // Differences of stored ticks may overflow when the record holds nonsense: worked out in double.
    double left = (static_cast<double>(end) - static_cast<double>(start)) / ServicesClock::TICKS_PER_SECOND -
                  static_cast<double>(Time::unscaledDeltaTime());
    left = std::clamp(left, 0.0, static_cast<double>(WAIT_SECONDS));
    const int whole = static_cast<int>(std::floor(left));
    char text[16];
    std::snprintf(text, sizeof(text), "%02d:%02d", whole / 60, whole % 60);
    return text;
}

void RewardMoeny::Refresh() {
    if (CompletedTime()) return;
    const std::int64_t now = ServicesClock::NowTicks();
    GamePrefs::SetStartTicksRewardCoins(now);
    // With the clock set back, the end lies further than one rest away: no rest is longer than ten minutes.
    const std::int64_t end = GamePrefs::EndTicksRewardCoins();
    if (now < std::numeric_limits<std::int64_t>::max() - WAIT_TICKS && end > now + WAIT_TICKS)
        GamePrefs::SetEndTicksRewardCoins(now + WAIT_TICKS);
}

void RewardMoeny::Pay() {
    const std::int64_t now = ServicesClock::NowTicks();
    GamePrefs::SetStartTicksRewardCoins(now);
    GamePrefs::SetEndTicksRewardCoins(now + WAIT_TICKS);
    const std::uint64_t money = GamePrefs::Money();
    const std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    GamePrefs::SetMoney(money > most - REWARD_COINS ? most : money + REWARD_COINS);
    GamePrefs::ForceSave();
}

} // namespace zorbel
