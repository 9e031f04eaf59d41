/*
 * Drives the scoring parts on one rider through bus events and through frames, and checks the
 * combos, coins, counters and odometer that come out. Each test calls StartRace() first, then sets
 * the rider's fields, broadcasts events or calls the parts directly, and reads Stats, MoneyManager
 * or GamePrefs. Broadcast results are mostly read straight after the call, so the handlers have to
 * do their work inside Broadcast. Totals build up for the length of a test, which is why the pay
 * tables compare a value before and after each row. Frames last 0.25 s unless a test passes
 * another length.
 */
#include <limits>

#include "ScoringFixture.h"

namespace zorbel::scoringtest {
namespace {

// The rows share one running race, so their order matters: each broadcast also moves the
// every-fourth count on by one.
TEST_F(ScoringTest, WhatAnOvertakePaysDependsOnWheelieAndSpecial) {
    struct Case {
        bool special, wheelie;
        int combos;
        std::uint32_t coins;
    };
    // Three cases, so the every-fourth bonus stays out of the way.
    const Case cases[] = {{false, false, 0, 0}, {true, false, 1, 0}, {false, true, 2, 1}};
    StartRace();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "special " << c.special << " wheelie " << c.wheelie);
        rider->special = c.special;
        rider->wheelie = c.wheelie;
        rider->effects.clear();
        // Taken before the broadcast so that a row sees only its own pay: in the third row the
        // combos go from 1 to 3, a difference of 2.
        const int combos = stats->Combos();
        const std::uint32_t coins = money->MoneyInGame();
        Hermes::Broadcast(HermesEvent::StatsAddOvertake);
        EXPECT_EQ(stats->Combos() - combos, c.combos);
        EXPECT_EQ(money->MoneyInGame() - coins, c.coins);
        EXPECT_EQ(rider->effects.size(), c.wheelie ? 1u : 0u);
    }
    // Both held: no combo from the first two rules, but the coin of the wheelie, and this is the fourth.
    rider->special = true;
    rider->wheelie = true;
    const int combos = stats->Combos();
    Hermes::Broadcast(HermesEvent::StatsAddOvertake);
    EXPECT_EQ(stats->Combos() - combos, 1);
    // A total for the whole test, not a difference: one coin from the wheelie row and one from
    // this overtake.
    EXPECT_EQ(money->MoneyInGame(), 2u);
}

TEST_F(ScoringTest, EveryFourthOvertakeAddsOneCombo) {
    StartRace();
    std::vector<int> combos;
    for (int i = 0; i < 12; ++i) {
        Hermes::Broadcast(HermesEvent::StatsAddOvertake);
        combos.push_back(stats->Combos());
    }
    // Entry i is the count after overtake i + 1, so the steps fall on the 4th, 8th and 12th.
    EXPECT_EQ(combos, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3}));
    EXPECT_EQ(services.overtakeSteps, 12);
    // The maximum is read after a frame has run, while the combos themselves were current right
    // after each broadcast.
    Frame();
    EXPECT_EQ(stats->MaxCombos(), 3);
}

TEST_F(ScoringTest, ACloseOvertakePaysTwoWhileSpecialOrWheelie) {
    struct Case {
        bool special, wheelie;
        int combos;
    };
    // Special and wheelie do not add up here: both together pay 2, the same as either alone.
    const Case cases[] = {{false, false, 1}, {true, false, 2}, {false, true, 2}, {true, true, 2}};
    StartRace();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "special " << c.special << " wheelie " << c.wheelie);
        rider->special = c.special;
        rider->wheelie = c.wheelie;
        const int combos = stats->Combos();
        Hermes::Broadcast(HermesEvent::StatsAddCloseOvertake);
        EXPECT_EQ(stats->Combos() - combos, c.combos);
    }
}

TEST_F(ScoringTest, EachEventIsCountedWhereTheResultsPageReadsIt) {
    StartRace();
    Hermes::Broadcast<int>(HermesEvent::CoinPickUp, 10);
    Hermes::Broadcast<int>(HermesEvent::CoinPickUp, 25);
    Hermes::Broadcast<float>(HermesEvent::MinePickUp, 0.2f);
    Hermes::Broadcast(HermesEvent::StatsJump);
    Hermes::Broadcast<float>(HermesEvent::AddTimeBonus, 5.0f);
    Hermes::Broadcast(HermesEvent::StatsCrashEnemy);
    Hermes::Broadcast(HermesEvent::StatsCrashEnemyShield);
    Hermes::Broadcast(HermesEvent::StatsAddCombo);
    EXPECT_EQ(stats->PickedCoins(), 2);
    // Two pick-ups worth 10 + 25: the number of coins picked up and their value are kept apart.
    EXPECT_EQ(stats->CoinsEarned(), 35);
    EXPECT_EQ(stats->PickedMines(), 1);
    EXPECT_EQ(stats->CountJumps(), 1);
    EXPECT_EQ(stats->CountBonusTime(), 1);
    EXPECT_EQ(stats->CountCrash(), 1);
    EXPECT_EQ(stats->CountCrashShield(), 1);
    EXPECT_EQ(stats->CountCombos(), 1);
    // StatsAddCombo raises CountCombos() but leaves Combos() alone.
    EXPECT_EQ(stats->Combos(), 1); // the shield crash
    EXPECT_EQ(stats->MaxOvertake(), 0);
}

TEST_F(ScoringTest, ATenSecondWheelieGivesTwoCombosAndThirtyCoins) {
    StartRace();
    rider->wheelie = true;
    // 40 frames of 0.25 s make the ten seconds.
    Frames(40);
    EXPECT_EQ(stats->Combos(), 2);
    EXPECT_EQ(money->MoneyInGame(), 30u);

    // Ending the wheelie resets both clocks: the next one starts from zero.
    rider->wheelie = false;
    // The parts need a frame with the wheelie down; lowering and raising it between two frames
    // would look like one unbroken wheelie.
    Frame();
    rider->wheelie = true;
    Frames(11); // 2.75 s
    EXPECT_EQ(money->MoneyInGame(), 30u);
    EXPECT_EQ(stats->Combos(), 2);
    // 13 frames in all, 3.25 s: the next ten coins fall due between 2.75 s and here.
    Frames(2);
    EXPECT_EQ(money->MoneyInGame(), 40u);
}

TEST_F(ScoringTest, HoldingSpecialPaysCoinsButNoCombos) {
    StartRace();
    rider->special = true;
    Frames(40);
    EXPECT_EQ(money->MoneyInGame(), 30u);
    EXPECT_EQ(stats->Combos(), 0);
}

TEST_F(ScoringTest, SettingCombosShowsTheChangeAsAComboText) {
    StartRace();
    stats->SetCombos(5);
    stats->SetCombos(3); // a drop shows its size too
    // The combos go 0 to 5 to 3, changes of 5 and 2. No frame runs between them, and the text
    // shows their sum, 7, while the count stands at 3.
    EXPECT_EQ(ComboText().Text(), "+7");
    EXPECT_EQ(stats->Combos(), 3);
}

TEST_F(ScoringTest, TheSamplerCountsSecondsAndMeanSpeedInEveryState) {
    StartRace();
    rider->speed = 20.0f; // the first sample (40) was taken when the rider woke
    Frames(6);            // 1.5 s: one more sample
    Game::SetStatus(GameStatus::Paused);
    Frames(4); // 2.5 s: and one more while paused
    // Three samples, at the start, at 1 s and at 2 s, count as three seconds although only 2.5 s
    // have gone by.
    EXPECT_FLOAT_EQ(stats->TranscurrentTime(), 3.0f);
    EXPECT_FLOAT_EQ(stats->AverageSpeed(), (40.0f + 20.0f + 20.0f) / 3.0f);
}

TEST_F(ScoringTest, TheDistanceRiddenKeepsEveryFractionOfAMetre) {
    struct Case {
        const char* what;
        std::uint64_t start;
        float speed;
        int frames;
        float dt;
        std::uint64_t want;
    };
    // Every want is start + speed * frames * dt, as in 0.5 * 600 / 60 = 5. At 33554432
    // neighbouring floats are 4 apart and at 2^60 neighbouring doubles are 256 apart, so 3 m would
    // be lost or rounded if the total went through either type. The row near the maximum would
    // wrap round to 29 if the sum were not held at the end.
    const Case cases[] = {
        {"crawling at 60 frames a second", 0, 0.5f, 600, 1.0f / 60.0f, 5},
        {"a long odometer, beyond float precision", 33554432, 3.0f, 60, 1.0f / 60.0f, 33554435},
        {"plain riding", 100, 40.0f, 4, 0.25f, 140},
        {"an odometer at its end stays there", std::numeric_limits<std::uint64_t>::max() - 10, 40.0f, 4,
         0.25f, std::numeric_limits<std::uint64_t>::max()},
        {"a long odometer, beyond double precision", (std::uint64_t{1} << 60) + 1, 3.0f, 60, 1.0f / 60.0f,
         (std::uint64_t{1} << 60) + 4},
    };
    StartRace();
    const PlayerMotocycle ship = GamePrefs::SelectedShip();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A frame at standstill separates the rows, so the last row's speed is gone before the
        // odometer is set to the new start.
        rider->speed = 0.0f;
        Frame();
        GamePrefs::SetTravelDistance(ship, c.start);
        rider->speed = c.speed;
        Frames(c.frames, c.dt);
        rider->speed = 0.0f; // what is left over is less than a metre
        EXPECT_EQ(GamePrefs::GetShipTravelDistance(ship), c.want);
    }
}

} // namespace
} // namespace zorbel::scoringtest
