#pragma once

#include <optional>
#include <string>

#include "core/DeathCause.h"
#include "engine/Component.h"

namespace zorbel {

/// Watches a race from the bus and the rider: how it ended, how far and fast the rider went, how often it
/// crashed. The race simulator prints it; tests read it.
class RaceResult : public Component {
public:
    void Awake() override;
    void Update() override;

    /// "finished", "timeout", "dead", or "" while the race runs.
    std::string result() const;
    /// The death's cause name ("" when the rider did not die).
    std::string cause() const;
    bool over() const { return m_finished || m_death.has_value(); }

    float distance() const { return m_distance; }
    float topSpeed() const { return m_topSpeed; }
    int crashes() const { return m_crashes; }
    /// Traffic of this race: vehicles placed, vehicles wrecked, and the rider's crashes into traffic.
    int vehiclesSpawned() const;
    int vehiclesWrecked() const;
    int crashesTraffic() const;
    /// Powers fired and vehicles they destroyed during this race (the powers report them).
    int powersFired() const { return m_powersFired; }
    int vehiclesDestroyed() const { return m_vehiclesDestroyed; }
    void SetPowerCounts(int fired, int destroyed) {
        m_powersFired = fired;
        m_vehiclesDestroyed = destroyed;
    }
    /// The run's scoring figures (the race's scoring reports them): the run's coins as the coin counter holds
    /// them, combos, overtakes, close overtakes and pickups of every kind taken.
    struct ScoringCounts {
        int coins = 0;
        int combos = 0;
        int overtakes = 0;
        int closeOvertakes = 0;
        int pickups = 0;
    };
    const ScoringCounts& scoring() const { return m_scoring; }
    void SetScoringCounts(const ScoringCounts& counts) { m_scoring = counts; }

private:
    void OnLevelDone() { m_finished = true; }
    void OnPlayerDied(DeathCause cause) { m_death = cause; }
    void OnCrash() { ++m_crashes; }

    bool m_finished = false;
    std::optional<DeathCause> m_death;
    float m_distance = 0.0f;
    float m_topSpeed = 0.0f;
    int m_crashes = 0;
    int m_powersFired = 0;
    int m_vehiclesDestroyed = 0;
    ScoringCounts m_scoring;
};

} // namespace zorbel
