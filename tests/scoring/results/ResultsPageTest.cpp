#include "ResultsFixture.h"

#include <algorithm>
#include <vector>

#include "engine/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "progress/SkullType.h"
#include "scoring/results/StatsAnimationCoins.h"
#include "scoring/results/StatsCheck.h"
#include "scoring/results/StatsSkull.h"
#include "scoring/results/StatsUpdateText.h"
#include "ui/FButton.h"
#include "ui/text/AtlasText.h"

namespace zorbel::resultstest {
namespace {

std::string Looks(const StatsUI& ui) {
    std::string out;
    for (const Ref<StatsSkull>& skull : {ui.coinSkull, ui.timeSkull, ui.comboSkull}) {
        switch (skull->look()) {
        case StatsSkull::Look::Off:
            out += '-';
            break;
        case StatsSkull::Look::On:
            out += 'o';
            break;
        case StatsSkull::Look::Gold:
            out += 'G';
            break;
        }
    }
    return out;
}

std::string Checks(const StatsUI& ui) {
    std::string out;
    for (const Ref<StatsCheck>& check : {ui.timeCheck, ui.coinCheck, ui.comboCheck})
        out += check->shown() ? 'v' : '-';
    return out;
}

bool Has(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST_F(ResultsTest, TheStartShowsTheRunAndItsGoalsAwardsTheComboSkullAndSaves) {
    Finish(83.45f, 150, 30);
    StatsUI* ui = ShowPage();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->time->text, "1:23.4");
    EXPECT_EQ(ui->maxCombo->text, "30");
    EXPECT_EQ(ui->timeObjective->text, "1:30.0");
    EXPECT_EQ(ui->coinObjective->text, "100");
    EXPECT_EQ(ui->comboObjective->text, "20");
    EXPECT_EQ(ui->moneyText->GetComponent<AtlasText>()->text, "0");
    // The total before this run, counted up to the real one by the timeline.
    EXPECT_EQ(ui->totalMoneyText->GetComponent<AtlasText>()->text, "5.000");
    EXPECT_EQ(Checks(*ui), "vvv");
    EXPECT_EQ(ui->skullCount(), 3);

    EXPECT_TRUE(GamePrefs::GetLevelSkull(LEVEL, SkullType::Combo));
    EXPECT_TRUE(GamePrefs::GetLevelSkull(LEVEL, SkullType::Coin)); // the coin counter's, at the finish
    EXPECT_TRUE(GamePrefs::LastSkullCombo());
    EXPECT_EQ(GamePrefs::GetLevelBestCombo(LEVEL), 30);
    EXPECT_EQ(ui->countSkull->text, std::to_string(GamePrefs::Skulls()));
    EXPECT_EQ(GamePrefs::Money(), MONEY_BEFORE + 150 + 300);
    EXPECT_TRUE(Has(services.calls, "Win Canyon01 3"));
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"MuteSFX", "LevelMusic 0", "StopMusic"}));
    EXPECT_EQ(Game::Status(), GameStatus::LevelDone);
    for (const Ref<GameObject>& label : {ui->extramoneySkullA, ui->extramoneySkullB, ui->extramoneySkullC})
        EXPECT_FALSE(label->activeSelf());
    EXPECT_FALSE(ui->perfect->activeSelf());
    EXPECT_TRUE(ui->nextLevelButton->activeSelf());
    EXPECT_EQ(Looks(*ui), "---");
}

// What a run earns: the check marks say which goals were met, the skull models light by how many (coin,
// then time, then combo), and each goal pays its bonus. At the end of the timeline the total shown is the
// total stored.
struct EarnCase {
    const char* name;
    float time;
    int coins, combos, minCoins;
    const char* checks; // time, coins, combos
    int skulls;
    const char* looks; // coin, time and combo models: - off, o lit, G gold
};
void PrintTo(const EarnCase& c, std::ostream* os) {
    *os << c.name;
}
class EarningsTest : public ResultsTest, public ::testing::WithParamInterface<EarnCase> {};

TEST_P(EarningsTest, GoalsMetLightSkullsByCountAndPayTheirBonus) {
    const EarnCase& c = GetParam();
    flow.level.minCoins = c.minCoins;
    Finish(c.time, c.coins, c.combos);
    const std::uint64_t banked = GamePrefs::Money();
    EXPECT_EQ(banked, MONEY_BEFORE + std::uint64_t(c.coins));
    StatsUI* ui = ShowPage();
    EXPECT_EQ(Checks(*ui), c.checks);
    EXPECT_EQ(ui->skullCount(), c.skulls);
    EXPECT_EQ(GamePrefs::Money(), banked + std::uint64_t(c.skulls) * ui->extraMoneyBySkull);
    PlayTimeline();
    EXPECT_EQ(Looks(*ui), c.looks);
    const bool perfect = c.skulls == 3;
    EXPECT_EQ(ui->perfect->activeSelf(), perfect);
    EXPECT_EQ(ui->perfectEffect->playCount(), perfect ? 1 : 0);
    EXPECT_EQ(ui->totalMoneyText->currentNumber(), GamePrefs::Money());
    EXPECT_EQ(ui->coinRollEffect->playCount(), c.skulls);
    EXPECT_EQ(ui->moneyGhostText->text, std::to_string(c.coins));
    const Ref<GameObject> fires[] = {ui->coinSkullFire, ui->timeSkullFire, ui->comboSkullFire};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(fires[i]->activeSelf(), i < c.skulls) << i;
    for (const Ref<GameObject>& label : {ui->extramoneySkullA, ui->extramoneySkullB, ui->extramoneySkullC})
        EXPECT_FALSE(label->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Runs, EarningsTest,
    ::testing::Values(EarnCase{"AllThree", 83.45f, 150, 30, 100, "vvv", 3, "GGG"},
                      EarnCase{"CoinsAndCombosButSlow", 95.0f, 150, 30, 100, "-vv", 2, "oo-"},
                      EarnCase{"TimeOnly", 60.0f, 10, 3, 100, "v--", 1, "o--"},
                      // As the stored time skull: exactly the goal's time is not under it.
                      EarnCase{"ExactlyTheTimeGoal", 90.0f, 150, 30, 100, "-vv", 2, "oo-"},
                      EarnCase{"None", 120.0f, 50, 5, 100, "---", 0, "---"},
                      EarnCase{"NegativeCoinGoalAlwaysMet", 120.0f, 0, 5, -1, "-v-", 1, "o--"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultsTest, TheRunsCoinsCountUpThenFlyIntoTheTotal) {
    Finish(83.45f, 150, 30);
    StatsUI* ui = ShowPage();
    AtlasText* runText = ui->moneyText->GetComponent<AtlasText>();
    std::vector<std::uint64_t> runShown, totalShown;
    std::size_t mostCoinsInFlight = 0;
    for (int i = 0; i < int(3.0f / DT); ++i) {
        Frame();
        runShown.push_back(ui->moneyText->currentNumber());
        totalShown.push_back(ui->totalMoneyText->currentNumber());
        mostCoinsInFlight = std::max(mostCoinsInFlight, ui->animatedCoins->animatedObjects().size());
    }
    // Up to the run's coins, then down to nothing as they leave for the total, which rises by as much.
    EXPECT_EQ(*std::max_element(runShown.begin(), runShown.end()), 150u);
    EXPECT_EQ(runShown.back(), 0u);
    EXPECT_EQ(totalShown.front(), MONEY_BEFORE);
    EXPECT_EQ(totalShown.back(), MONEY_BEFORE + 150);
    EXPECT_TRUE(std::is_sorted(totalShown.begin(), totalShown.end()));
    EXPECT_GT(mostCoinsInFlight, 3u);
    // Once flown, the run's figure gives way to its still copy.
    EXPECT_FALSE(runText->enabled());
    EXPECT_TRUE(ui->moneyGhostText->gameObject()->activeInHierarchy());
    EXPECT_EQ(ui->moneyGhostText->text, "150");
}

// The page without parts of the race: what needs them is skipped, the rest still shows.
struct MissingCase {
    const char* name;
    bool stats, money, record;
    float time;
    const char* checks;
    int skulls;
    const char* timeText;
    const char* comboText;
};
void PrintTo(const MissingCase& c, std::ostream* os) {
    *os << c.name;
}
class MissingPartsTest : public ResultsTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingPartsTest, WhatThePageCannotFindItSkips) {
    const MissingCase& c = GetParam();
    if (!c.record) Object::DestroyImmediate(prefs->gameObject());
    if (c.stats) {
        MakeRider(c.money);
        if (money) money->AddMoney(150);
        stats->SetCombos(30);
    }
    Game::transcurrentTime = c.time;
    Hermes::Broadcast(HermesEvent::LevelDone);
    Frame();
    LogCapture log;
    StatsUI* ui = ShowPage();
    EXPECT_EQ(Checks(*ui), c.checks);
    EXPECT_EQ(ui->skullCount(), c.skulls);
    EXPECT_EQ(ui->time->text, c.timeText);
    EXPECT_EQ(ui->maxCombo->text, c.comboText);
    EXPECT_EQ(Has(services.calls, "Win Canyon01 " + std::to_string(c.skulls)), c.record);
    EXPECT_EQ(Game::Status(), GameStatus::LevelDone);
    if (!c.record) {
        EXPECT_FALSE(log.Contains(LogLevel::Error, "no progress record")); // nothing reached for one
        EXPECT_FALSE(ui->nextLevelButton->activeSelf());                   // can't tell whether it's open
        return;
    }
    EXPECT_EQ(GamePrefs::GetLevelSkull(LEVEL, SkullType::Combo), c.stats);
    const std::uint64_t bonus = std::uint64_t(c.skulls) * ui->extraMoneyBySkull;
    const std::uint64_t banked = c.money ? 150 : 0;
    EXPECT_EQ(GamePrefs::Money(), MONEY_BEFORE + banked + bonus);
    // The total starts from the total before the run: without the run's coins, from the stored one, never
    // from zero.
    EXPECT_EQ(ui->totalMoneyText->currentNumber(), MONEY_BEFORE);
    PlayTimeline();
    EXPECT_EQ(ui->totalMoneyText->currentNumber(), GamePrefs::Money());
}

INSTANTIATE_TEST_SUITE_P(
    Parts, MissingPartsTest,
    ::testing::Values(MissingCase{"NoRider", false, false, true, 83.45f, "v--", 1, "1:23.4", "-"},
                      MissingCase{"NoCoinCounter", true, false, true, 83.45f, "v-v", 2, "1:23.4", "30"},
                      MissingCase{"NoRaceTime", true, true, true, 0.0f, "-vv", 0, "-", "30"},
                      MissingCase{"NoProgressRecord", true, true, false, 83.45f, "vvv", 3, "1:23.4", "30"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zorbel::resultstest
