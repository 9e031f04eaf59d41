#include "ResultsFixture.h"

#include <algorithm>

#include "scoring/results/StatsUpdateText.h"

namespace zorbel::resultstest {
namespace {

class PaidOnceTest : public ResultsTest {
protected:
    int Wins() const {
        return int(std::count_if(services.calls.begin(), services.calls.end(),
                                 [](const std::string& call) { return call.rfind("Win ", 0) == 0; }));
    }
};

// The bonuses belong to the race: the page shown again over the same race shows the same count-up and pays
// nothing more; the next race pays its own.
TEST_F(PaidOnceTest, TheBonusesArePaidOncePerRace) {
    Finish(83.45f, 150, 30);
    StatsUI* first = ShowPage();
    const std::uint64_t paid = GamePrefs::Money();
    EXPECT_EQ(paid, MONEY_BEFORE + 150 + 300);
    EXPECT_EQ(first->totalMoneyText->number(), MONEY_BEFORE);
    ClosePage();

    StatsUI* again = ShowPage();
    EXPECT_EQ(GamePrefs::Money(), paid);
    EXPECT_EQ(Wins(), 1);
    EXPECT_EQ(again->skullCount(), 3);
    EXPECT_EQ(again->totalMoneyText->number(), MONEY_BEFORE); // the same count-up...
    PlayTimeline();
    EXPECT_EQ(again->totalMoneyText->currentNumber(), paid); // ...to the same total
    ClosePage();

    NewRace();
    Finish(60.0f, 10, 3); // the time goal only
    ShowPage();
    EXPECT_EQ(GamePrefs::Money(), paid + 10 + 100);
    EXPECT_EQ(Wins(), 2);
}

} // namespace
} // namespace zorbel::resultstest
