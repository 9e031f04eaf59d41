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
    void OnDestroy() override;
    void Update() override;

    /// "finished", "timeout", "dead", or "" while the race runs.
    std::string result() const;
    /// The death's cause name ("" when the rider did not die).
    std::string cause() const;
    bool over() const { return m_finished || m_death.has_value(); }

    float distance() const { return m_distance; }
    float topSpeed() const { return m_topSpeed; }
    int crashes() const { return m_crashes; }

private:
    void OnLevelDone() { m_finished = true; }
    void OnPlayerDied(DeathCause cause) { m_death = cause; }
    void OnCrash() { ++m_crashes; }

    bool m_finished = false;
    std::optional<DeathCause> m_death;
    float m_distance = 0.0f;
    float m_topSpeed = 0.0f;
    int m_crashes = 0;
};

} // namespace zorbel
