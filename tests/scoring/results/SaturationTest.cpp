#include "ResultsFixture.h"

#include <climits>
#include <cstdint>
#include <limits>

#include "progress/SkullType.h"
#include "scoring/results/StatsUpdateText.h"
#include "ui/text/AtlasText.h"

namespace zorbel::resultstest {
namespace {

constexpr std::uint64_t MOST = std::numeric_limits<std::uint64_t>::max();

// Coins and skulls stop at the most their counts hold; nothing wraps round to a few coins or to a negative
// count of skulls.
class SaturationTest : public ResultsTest {};

TEST_F(SaturationTest, ARecordFullOfCoinsStaysFullThroughTheBankTheBonusAndTheCount) {
    struct Case {
        const char* name;
        std::uint64_t before;
    };
    for (const Case& c : {Case{"the run fills it", MOST - 150}, Case{"the run overflows it", MOST - 50},
                          Case{"the bonus overflows it", MOST - 200}}) {
        SCOPED_TRACE(c.name);
        GamePrefs::SetMoney(c.before);
        Finish(83.45f, 150, 30); // three goals: 300 more
        StatsUI* ui = ShowPage();
        EXPECT_EQ(GamePrefs::Money(), MOST);
        PlayTimeline();
        EXPECT_EQ(ui->totalMoneyText->currentNumber(), MOST);
        EXPECT_EQ(ui->totalMoneyText->GetComponent<AtlasText>()->text, "18.446.744.073.709.551.615");
        NewRace();
    }
}

TEST_F(SaturationTest, ATotalBelowTheRunsCoinsStartsTheCountFromZero) {
    Finish(83.45f, 150, 30);
    GamePrefs::SetMoney(100); // the record was replaced (a cloud slot) after the coins were banked
    StatsUI* ui = ShowPage();
    EXPECT_EQ(ui->totalMoneyText->number(), 0u);
}

TEST_F(SaturationTest, TheRunsCoinsStopAtTheMostTheCounterHolds) {
    MakeRider();
    for (int i = 0; i < 3; ++i)
        money->AddMoney(INT_MAX);
    EXPECT_EQ(money->MoneyInGame(), std::numeric_limits<std::uint32_t>::max());
}

TEST_F(SaturationTest, ASkullWonOnAFullCountLeavesTheCountFull) {
    GamePrefs::SetSkulls(INT_MAX);
    Finish(83.45f, 150, 30); // the coin skull at the finish, the combo skull on the page
    StatsUI* ui = ShowPage();
    EXPECT_TRUE(GamePrefs::GetLevelSkull(LEVEL, SkullType::Coin));
    EXPECT_TRUE(GamePrefs::GetLevelSkull(LEVEL, SkullType::Combo));
    EXPECT_EQ(GamePrefs::Skulls(), INT_MAX);
    EXPECT_EQ(ui->countSkull->text, "2.147.483.647");
}

} // namespace
} // namespace zorbel::resultstest
