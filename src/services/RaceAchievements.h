#pragma once

namespace zorbel {

/// The achievements a race earns, for the callers that report them: the in-race pages at level end, the
/// HUD's combo counter, the rider's crashes and deaths, the loose props. Each is one call here; which
/// catalogue entry it feeds is decided in one place.
class RaceAchievements {
public:
    RaceAchievements() = delete;

    /// Health below this at the finish earns the close-call achievement.
    static constexpr float LOW_HEALTH = 0.3f;

    /// A level completed: the race's flags (GoogleStats), whether the rider wears a skin, and the health
    /// left.
    static void LevelDone(bool wearsSkin, float health);
    /// The combo reached `combo` (10, 25, 50 and 100 each unlock one).
    static void Combo(int combo);
    /// One step of the step achievements: a crash into traffic or an obstacle, a death by zero health, a
    /// loose prop knocked off the road.
    static void Crash();
    static void ZeroHealthDeath();
    static void PropKnocked();
};

} // namespace zorbel
