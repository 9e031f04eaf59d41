/*
 * Follows a run's coins from the trigger that picks them up to the saved purse. A touched coin is
 * paid into the run's total and reported to the bus, the rider's effects, the stats and the header
 * text. LevelDone then moves that total into GamePrefs and settles the coin skull, while TimeOut
 * empties it first. Triggers are passed to OnTriggerEnter by hand, so no test depends on physics
 * contacts.
 */
#include <limits>

#include "ScoringFixture.h"

#include "items/CoinItem.h"
#include "progress/SkullType.h"

namespace zorbel::scoringtest {
namespace {

class MoneyTest : public ScoringTest {
protected:
    /// A coin of `value` on the road, and its trigger.
    std::pair<CoinItem*, Collider*> Coin(int value) {
        GameObject* go = GameObject::Create("coin");
        auto* coin = go->AddComponent<CoinItem>();
        coin->money = value;
        // The collider sits on a child object, so the payout has to find the CoinItem from a
        // trigger that does not carry it.
        auto* trigger = GameObject::Create("coin-trigger", go->transform())->AddComponent<BoxCollider>();
        trigger->isTrigger = true;
        return {coin, trigger};
    }
};

TEST_F(MoneyTest, TouchingACoinPaysItOnceAndSendsItFlying) {
    StartRace();
    auto [coin, trigger] = Coin(10);
    Frame();
    money->OnTriggerEnter(*trigger);
    EXPECT_EQ(money->MoneyInGame(), 10u);
    EXPECT_TRUE(coin->IsAnimated());
    EXPECT_EQ(bus->coins, std::vector<int>{10});
    EXPECT_EQ(rider->effects, std::vector<PlayerParticlesActions>{PlayerParticlesActions::PickCoin});
    EXPECT_EQ(stats->PickedCoins(), 1);
    EXPECT_EQ(stats->CoinsEarned(), 10);

    money->OnTriggerEnter(*trigger); // still flying away: already paid
    EXPECT_EQ(money->MoneyInGame(), 10u);
    EXPECT_EQ(bus->coins.size(), 1u);

    // A collider without a CoinItem must pay nothing.
    GameObject* other = GameObject::Create("not a coin");
    money->OnTriggerEnter(*other->AddComponent<BoxCollider>());
    EXPECT_EQ(money->MoneyInGame(), 10u);
}

TEST_F(MoneyTest, FiveQuickCoinsShowOneMoneyTextOfFifty) {
    StartRace();
    for (int i = 0; i < 5; ++i) {
        money->OnTriggerEnter(*Coin(10).second);
        // The fifth coin comes 0.6 s after the first, within the text's one-second lifetime, so
        // the total never starts over.
        Frame(0.15f);
    }
    EXPECT_EQ(MoneyText().Text(), "50");
    EXPECT_EQ(MoneyText().shown, (std::vector<std::string>{"10", "20", "30", "40", "50"}));
    EXPECT_TRUE(header->MoneyRising());
    EXPECT_EQ(money->MoneyInGame(), 50u);
}

TEST_F(MoneyTest, NegativeMoneyIsRefused) {
    StartRace();
    money->AddMoney(7);
    money->AddMoney(-5);
    EXPECT_EQ(money->MoneyInGame(), 7u);
}

TEST_F(MoneyTest, TheRunsCoinsStopAtTheirEndInsteadOfWrapping) {
    StartRace();
    // Two additions give 4294967294, one short of the unsigned limit, and the third would wrap.
    for (int i = 0; i < 3; ++i)
        money->AddMoney(std::numeric_limits<int>::max());
    EXPECT_EQ(money->MoneyInGame(), std::numeric_limits<std::uint32_t>::max());
}

TEST_F(MoneyTest, RunningOutOfTimeLosesTheRunsCoins) {
    StartRace();
    GamePrefs::SetMoney(100);
    money->AddMoney(40);
    Hermes::Broadcast(HermesEvent::TimeOut);
    Hermes::Broadcast(HermesEvent::LevelDone);
    EXPECT_EQ(money->MoneyInGame(), 0u);
    EXPECT_EQ(GamePrefs::Money(), 100u);
}

TEST_F(MoneyTest, FinishingBanksTheCoinsAndAwardsTheCoinSkullWhenTheGoalIsMet) {
    struct Case {
        const char* level;
        int coins;
        int minCoins;
        std::uint64_t bank;
        bool skull;
        int achievements;
        std::uint64_t banked;
    };
    constexpr std::uint64_t FULL = std::numeric_limits<std::uint64_t>::max();
    // In "rich", 49990 + 20 gives 50010 and one achievement, though 20 misses the goal of 100. A
    // goal of -1 awards the skull even for no coins.
    const Case cases[] = {
        {"goal-met", 30, 30, 0, true, 0, 30},
        {"goal-missed", 29, 30, 0, false, 0, 29},
        {"no-goal", 0, -1, 0, true, 0, 0},
        {"rich", 20, 100, 49990, false, 1, 50010},
        {"a full purse stays full", 770, 100, FULL, true, 1, FULL},
    };
    StartRace();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Hermes::Broadcast(HermesEvent::TimeOut); // a fresh run's coins
        services.moneyAchievements = 0;
        // Each case has its own level name, so an earlier best or skull cannot satisfy the checks.
        flow.level.levelName = c.level;
        flow.level.minCoins = c.minCoins;
        GamePrefs::SetMoney(c.bank);
        // Starts as the opposite of the expected value, so the check passes only if LevelDone
        // writes it.
        GamePrefs::SetLastSkullCoin(!c.skull);
        money->AddMoney(c.coins);
        Hermes::Broadcast(HermesEvent::LevelDone);
        EXPECT_EQ(GamePrefs::Money(), c.banked);
        EXPECT_EQ(GamePrefs::GetLevelBestCoin(c.level), std::uint64_t(c.coins));
        EXPECT_EQ(GamePrefs::GetLevelSkull(c.level, SkullType::Coin), c.skull);
        EXPECT_EQ(GamePrefs::lastSkullCoin(), c.skull);
        EXPECT_EQ(services.moneyAchievements, c.achievements);
    }
}

} // namespace
} // namespace zorbel::scoringtest
