#include <gtest/gtest.h>

#include "app/LevelVerdict.h"

namespace zorbel {
namespace {

// A level the autopilot finishes on four seeds of five, in 100 s at the median, with every goal in reach.
LevelSummary Passing() {
    LevelSummary s;
    s.level = "Desert03";
    s.maxTime = 200;
    s.minTime = 90.0f;
    s.minCombo = 8;
    s.minCoins = 400;
    s.runs = 5;
    s.finished = 4;
    s.medianTime = 100.0f;
    s.bestCombo = 8;
    s.bestCoins = 400;
    s.bestTime = 89.9f;
    return s;
}

struct VerdictCase {
    const char* name;
    void (*change)(LevelSummary&);
    std::vector<std::string> reasons; // the start of each reason, in order
};

class LevelVerdictTest : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(LevelVerdictTest, GivesEveryReasonAndOnlyThose) {
    LevelSummary s = Passing();
    GetParam().change(s);
    const std::vector<std::string> reasons = LevelVerdict::Reasons(s);
    ASSERT_EQ(reasons.size(), GetParam().reasons.size()) << ::testing::PrintToString(reasons);
    for (std::size_t i = 0; i < reasons.size(); ++i)
        EXPECT_EQ(reasons[i].rfind(GetParam().reasons[i], 0), 0u) << reasons[i];
}

INSTANTIATE_TEST_SUITE_P(
    Summaries, LevelVerdictTest,
    ::testing::Values(VerdictCase{"Passes", [](LevelSummary&) {}, {}},
                      // Most seeds is more than half: three of five passes, half of four does not.
                      VerdictCase{"ThreeOfFiveFinish", [](LevelSummary& s) { s.finished = 3; }, {}},
                      VerdictCase{"HalfFinish",
                                  [](LevelSummary& s) { s.runs = 4, s.finished = 2; },
                                  {"finished on 2 of 4 seeds"}},
                      VerdictCase{"NoRun",
                                  [](LevelSummary& s) { s.runs = 0, s.finished = 0; },
                                  {"finished on 0 of 0 seeds"}},
                      // 15 % over the median is the least slack: 115 s passes over 100 s, 114 s does not.
                      VerdictCase{"SlackJustEnough", [](LevelSummary& s) { s.maxTime = 115; }, {}},
                      VerdictCase{"SlackShort",
                                  [](LevelSummary& s) { s.maxTime = 114; },
                                  {"maxTime 114 s leaves 14 % over the median finish of 100.0 s"}},
                      VerdictCase{"ComboOutOfReach",
                                  [](LevelSummary& s) { s.bestCombo = 7; },
                                  {"the combo skull is out of reach: minCombo 8, best combo 7"}},
                      VerdictCase{"CoinsOutOfReach",
                                  [](LevelSummary& s) { s.bestCoins = 399; },
                                  {"the coin skull is out of reach: minCoins 400, best coins 399"}},
                      // The stored time skull needs a finish under the goal: equal is not enough.
                      VerdictCase{"TimeEqualToTheGoal",
                                  [](LevelSummary& s) { s.bestTime = 90.0f; },
                                  {"the time skull is out of reach: minTime 90.0 s, best time 90.0 s"}},
                      VerdictCase{"NoFinishAtAll",
                                  [](LevelSummary& s) {
                                      s.finished = 0;
                                      s.medianTime = 0.0f;
                                      s.bestCombo = s.bestCoins = 0;
                                      s.bestTime = 0.0f;
                                  },
                                  {"finished on 0 of 5", "the combo skull", "the coin skull",
                                   "the time skull is out of reach: minTime 90.0 s, best time none"}}),
    [](const ::testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace zorbel
