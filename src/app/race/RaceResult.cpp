/*
 * Gathers a race's outcome: bus events set the finish, the death cause and the crash count, while
 * Update samples the rider's speed for the distance and top speed. Traffic figures are not stored
 * here but asked of RaceTraffic at each call.
 */
#include "app/race/RaceResult.h"

#include <algorithm>

#include "app/race/RaceTraffic.h"
#include "core/Game.h"
#include "core/Hermes.h"
#include "engine/Time.h"
#include "rider/Player.h"

namespace zorbel {

void RaceResult::Awake() {
    Keep(Hermes::Subscribe(HermesEvent::LevelDone, Hermes::Callback::From<&RaceResult::OnLevelDone>(this)));
    Keep(Hermes::Subscribe<DeathCause>(HermesEvent::PlayerDied,
                                       Hermes::CallbackT<DeathCause>::From<&RaceResult::OnPlayerDied>(this)));
    Keep(Hermes::Subscribe(HermesEvent::StatsCrashEnemy, Hermes::Callback::From<&RaceResult::OnCrash>(this)));
    Keep(Hermes::Subscribe(HermesEvent::StatsCrashEnemyShield,
                           Hermes::Callback::From<&RaceResult::OnCrash>(this)));
}

void RaceResult::Update() {
    if (!Game::isPlaying() || !Player::instance) return;
    float speed = Player::instance->Speed();
    m_topSpeed = std::max(m_topSpeed, speed);
    // Distance is speed summed over time: 20 m/s during a 0.02 s frame adds 0.4 m.
    m_distance += speed * Time::deltaTime();
}

std::string RaceResult::result() const {
    // The finish is checked first, so a race with both a finish and a death recorded reads
    // "finished".
    if (m_finished) return "finished";
    if (!m_death) return "";
    return *m_death == DeathCause::Timeout ? "timeout" : "dead";
}

int RaceResult::vehiclesSpawned() const {
    return RaceTraffic::VehiclesSpawned();
}

int RaceResult::vehiclesWrecked() const {
    return RaceTraffic::VehiclesWrecked();
}

int RaceResult::crashesTraffic() const {
    return RaceTraffic::CrashesTraffic();
}

std::string RaceResult::cause() const {
    return m_death ? ToString(*m_death) : "";
}

} // namespace zorbel
