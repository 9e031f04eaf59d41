#pragma once

namespace zorbel {

class FixedHudServices;

/// What the race HUD asks of the games service, which sits above it: a step of the distance quest event as
/// the odometer passes a whole kilometre, and the combo achievements. The services layer installs itself;
/// until one is installed a stand-in counts the requests.
class HudServices {
public:
    virtual ~HudServices() = default;

    /// One step of the quest event that counts kilometres ridden.
    virtual void IncrementDistanceEvent() = 0;
    /// Unlocks the achievement for a run reaching `combos` combos (10, 25, 50 or 100).
    virtual void UnlockComboAchievement(int combos) = 0;

    /// Makes `services` the one the HUD talks to in the running engine (null: back to the engine's stand-in).
    /// The caller keeps ownership.
    static void Install(HudServices* services);
    static HudServices& Current();
    /// The running engine's stand-in, which serves while nothing is installed.
    static FixedHudServices& StandIn();
};

/// The stand-in: it only counts what it was asked.
class FixedHudServices final : public HudServices {
public:
    void IncrementDistanceEvent() override { ++distanceSteps; }
    void UnlockComboAchievement(int combos) override { lastComboAchievement = combos, ++comboAchievements; }

    int distanceSteps = 0;
    int comboAchievements = 0;
    int lastComboAchievement = 0;
};

} // namespace zorbel
