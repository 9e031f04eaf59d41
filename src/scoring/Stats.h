#pragma once

#include <cstdint>

#include "core/Timer.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "scoring/ScoringRider.h"

namespace zorbel {

class MoneyManager;
class PlayerHeaderText;

/// Counts what the results page shows of a run and keeps its combos: overtakes, close overtakes, shield
/// crashes and long wheelies build them; wheelies and the special input pay coins while held.
class Stats : public Component {
public:
    /// Seconds of wheelie or special input per coin payment.
    static constexpr float COIN_TIMER_PERIOD = 3.0f;
    /// Coins of each such payment.
    static constexpr int COIN_TIMER_MONEY = 10;
    /// Seconds of wheelie per wheelie combo.
    static constexpr float WILLY_COMBO_TIME = 4.0f;

    /// Every comboFactor-th overtake adds a combo.
    int comboFactor = 4;
    /// Coins added for an overtake during a wheelie.
    int moneyIncrementForWilly = 1;

    /// The run's combos; setting shows the change as a combo text, then stores the value.
    int Combos() const { return m_combos; }
    void SetCombos(int value);

    float TranscurrentTime() const { return m_countTime; }
    int CountJumps() const { return m_countJumps; }
    int PickedCoins() const { return m_countCoin; }
    int PickedMines() const { return m_countMine; }
    int CountCrash() const { return m_countCrash; }
    int CoinsEarned() const { return m_coinsEarned; }
    int MaxCombos() const { return m_maxCombos; }
    int CountBonusTime() const { return m_timeBonusCount; }
    int CountCrashShield() const { return m_crashEnemyShield; }
    /// Mean of the per-second speed samples; 0 before the first sample.
    float AverageSpeed() const { return m_countSamples > 0 ? m_sumSpeeds / float(m_countSamples) : 0.0f; }
    int MaxOvertake() const { return m_maxOvertake; }
    /// StatsAddCombo events: one per overtake.
    int CountCombos() const { return m_countCombos; }

    Stats() = default;
    /// Copies the tunables only (for rider templates); the copy starts its own run when it wakes.
    Stats(const Stats& other);

    void Awake() override;
    void Update() override;

private:
    Routine Sampler();
    void AddMoney(int value);
    void UpdateTravelDistance(float dt);
    static void RunCoinTimer(Timer& timer, bool held, float dt);

    void OnCoinPickUp(int value);
    void OnMinePickUp(float damage);
    void OnCrashEnemy();
    void OnJump();
    void OnAddTimeBonus(float seconds);
    void OnCrashEnemyShield();
    void OnAddCombo();
    void OnAddCloseOvertake();
    void OnAddOvertake();
    void OnResetOvertake();
    void PayCoinTimer();

    ScoringRider m_player;
    Ref<PlayerHeaderText> m_playerHeaderText;
    Ref<MoneyManager> m_moneyManager;
    int m_countJumps = 0;
    int m_countCoin = 0;
    int m_countMine = 0;
    float m_sumSpeeds = 0.0f;
    int m_coinsEarned = 0;
    int m_countSamples = 0;
    float m_countTime = 0.0f;
    int m_countCrash = 0;
    int m_maxCombos = 0;
    int m_timeBonusCount = 0;
    int m_crashEnemyShield = 0;
    int m_countCombos = 0;
    int m_overtake = 0;
    int m_maxOvertake = 0;
    float m_willyTimer = 0.0f;
    Timer m_moneyWheelieTimer{COIN_TIMER_PERIOD, false};
    Timer m_moneySpecialTimer{COIN_TIMER_PERIOD, false};
    int m_overtakeCounts = 0;
    int m_combos = 0;
    // The distance ridden not yet stored: the stored figure is whole metres, so the fraction waits here
    // (in double) instead of being dropped every frame.
    double m_distanceCarry = 0.0;
    bool m_reportedComboFactor = false;
};

} // namespace zorbel
