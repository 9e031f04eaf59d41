#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "rider/PlayerManager.h"

namespace zorbel {

class GameObject;
class MoneyManager;
class RaceResult;
class Stats;

/// Brings the run statistics into a race until the level flow does: the overtake bonus, the statistics, the
/// coin counter and the floating texts on every rider template, and the race's scoring figures (the run's
/// coins as the coin counter holds them, combos, overtakes, close overtakes, pickups) in the race result.
class RaceScoring : public Component {
public:
    /// Dresses the rider templates (once each) and adds the scoring figures to the race being built on
    /// `race`.
    static void Attach(GameObject* race, const std::vector<Motocycle>& motocycles);

    /// The run's coins as the rider's coin counter last held them: coins, wheelie and special money, and 0
    /// once time has run out.
    int coins() const { return m_coins; }
    int overtakes() const { return m_overtakes; }
    int closeOvertakes() const { return m_closeOvertakes; }
    int pickups() const { return m_pickups; }
    /// The rider's combos, as last seen.
    int combos() const { return m_combos; }

    void Awake() override;
    void Update() override;

private:
    void OnCoin(int) { ++m_pickups; }
    void OnPickup() { ++m_pickups; }
    void OnValuedPickup(float) { ++m_pickups; }
    void OnOvertake() { ++m_overtakes; }
    void OnCloseOvertake() { ++m_closeOvertakes; }
    void Report();

    int m_coins = 0;
    int m_overtakes = 0;
    int m_closeOvertakes = 0;
    int m_pickups = 0;
    int m_combos = 0;
    Ref<Stats> m_stats;        // the current rider's
    Ref<MoneyManager> m_money; // the current rider's
    Ref<RaceResult> m_result;  // beside this component
};

} // namespace zorbel
