#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "scoring/ScoringRider.h"

namespace zorbel {

class Collider;
class PlayerBonusControl;
class PlayerHeaderText;

/// Counts the coins of the run, takes the coins the rider touches, and banks the run's coins (with the coin
/// skull) when the level is done. Running out of time loses them.
class MoneyManager : public Component {
public:
    /// Total money above which banking unlocks the money achievement.
    static constexpr std::uint64_t MONEY_ACHIEVEMENT_ABOVE = 49999;

    /// Coins of this run.
    std::uint32_t MoneyInGame() const { return m_moneyInGame; }
    /// Adds coins to the run and shows them as money text; a negative amount is refused (logged).
    void AddMoney(int value);
    /// The same for a coin taken from the road.
    void CoinPickup(int value);

    MoneyManager() = default;
    /// Copies nothing but the component (for rider templates); the copy finds its parts when it wakes.
    MoneyManager(const MoneyManager& other) : Component(other) {}

    void Awake() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void OnTimeOut();
    void OnLevelDone();

    std::uint32_t m_moneyInGame = 0;
    ScoringRider m_playerParticles;
    Ref<PlayerHeaderText> m_playerHeaderText;
    Ref<PlayerBonusControl> m_playerBonusControl;
};

} // namespace zorbel
