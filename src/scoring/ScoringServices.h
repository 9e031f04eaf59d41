#pragma once

namespace zorbel {

class FixedScoringServices;

/// What the run statistics ask of the games service, which sits above them: a step of the overtake quest
/// event and the money achievement. The services layer installs itself; until one is installed a stand-in
/// counts the requests.
class ScoringServices {
public:
    virtual ~ScoringServices() = default;

    /// One step of the quest event that counts overtakes.
    virtual void IncrementOvertakeEvent(int steps) = 0;
    /// Unlocks the achievement for holding a large amount of money.
    virtual void UnlockMoneyAchievement() = 0;

    /// Makes `services` the one scoring talks to in the running engine (null: back to the engine's
    /// stand-in). The caller keeps ownership.
    static void Install(ScoringServices* services);
    static ScoringServices& Current();
    /// The running engine's stand-in, which serves while nothing is installed.
    static FixedScoringServices& StandIn();
};

/// The stand-in: it only counts what it was asked.
class FixedScoringServices final : public ScoringServices {
public:
    void IncrementOvertakeEvent(int steps) override { overtakeSteps += steps; }
    void UnlockMoneyAchievement() override { ++moneyAchievements; }

    int overtakeSteps = 0;
    int moneyAchievements = 0;
};

} // namespace zorbel
