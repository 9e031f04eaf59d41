#include <gtest/gtest.h>

#include "scoring/results/StatsGoals.h"

namespace zorbel::resultstest {
namespace {

// The page's check marks must agree with the skulls stored at the finish: a time skull needs a time under
// the goal, a coin skull at least the goal's coins (any run when it is negative), a combo skull at least
// the goal's combos.
TEST(StatsGoals, EachGoalIsMetByTheSameRuleAsItsStoredSkull) {
    struct Case {
        float time;
        std::uint64_t coins;
        int combos;
        int minCoins;
        bool timeMet, coinsMet, combosMet;
        int skulls;
    };
    // Goals: 90 s, `minCoins` coins, 20 combos.
    const Case cases[] = {
        {83.45f, 150, 30, 100, true, true, true, 3},
        {89.99f, 100, 20, 100, true, true, true, 3}, // coins and combos exactly at their goals count
        {90.0f, 150, 30, 100, false, true, true, 2}, // a time exactly at the goal does not
        {90.01f, 99, 19, 100, false, false, false, 0},
        {120.0f, 0, 0, -1, false, true, false, 1}, // a negative coin goal is always met
        {120.0f, 0, 0, 0, false, true, false, 1},
        {0.0f, 150, 30, 100, false, true, true, 0}, // no race time: checks for what is known, no skull
    };
    Level level;
    level.minTime = 90.0f;
    level.minCombo = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.time << " s, " << c.coins << " coins, " << c.combos << " combos");
        level.minCoins = c.minCoins;
        StatsGoals::Run run;
        run.time = c.time;
        run.hasCoins = run.hasCombos = true;
        run.coins = c.coins;
        run.combos = c.combos;
        const StatsGoals::Result r = StatsGoals::Evaluate(level, run);
        EXPECT_EQ(r.time, c.timeMet);
        EXPECT_EQ(r.coins, c.coinsMet);
        EXPECT_EQ(r.combos, c.combosMet);
        EXPECT_EQ(r.skullCount, c.skulls);
    }
}

TEST(StatsGoals, APartOfTheRunNotFoundMeetsNoGoal) {
    Level level;
    level.minTime = 90.0f;
    level.minCoins = -1; // met by any run that has coins at all
    StatsGoals::Run run;
    run.time = 60.0f;
    const StatsGoals::Result r = StatsGoals::Evaluate(level, run);
    EXPECT_TRUE(r.time);
    EXPECT_FALSE(r.coins);
    EXPECT_FALSE(r.combos);
    EXPECT_EQ(r.skullCount, 1);
}

TEST(StatsGoals, TheBonusIsPaidPerGoalMet) {
    EXPECT_EQ(StatsGoals::Bonus(100, 0), 0u);
    EXPECT_EQ(StatsGoals::Bonus(100, 2), 200u);
    EXPECT_EQ(StatsGoals::Bonus(4000000000u, 3), 12000000000u); // no 32-bit wrap
}

} // namespace
} // namespace zorbel::resultstest
