/*
 * Plays and stops the authored effects by action and keeps the indices of those playing, so that
 * Update can refresh their speed-driven strength. Inputs and verge changes end in
 * CallActionObject, which adds to that list; stop calls, run-out timers and StopAll take from it.
 * Start has to come first, since it initialises the elements and finds the ground and engine that
 * the sparks and strengths read.
 */
#include "rider/PlayerParticles.h"

#include <algorithm>

#include "core/Game.h"
#include "core/Hermes.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "rider/PlayerEngine.h"

namespace zorbel {

void PlayerParticles::Awake() {
    Keep(Hermes::Subscribe(HermesEvent::LevelDone,
                           Hermes::Callback::From<&PlayerParticles::OnLevelDone>(this)));
}

void PlayerParticles::Start() {
    m_ground.Find(gameObject());
    m_engine = GetComponentInParent<PlayerEngine>();
    const GameStatus status = Game::Status();
    const bool racing = status == GameStatus::Playing || status == GameStatus::CountDown;
    for (ParticleElement& element : particles) {
        element.Initialize(racing);
        element.Stop(true);
    }
    m_activeParticles.clear();
    // Starting from None makes a rider already on a verge count as a change on the first playing
    // frame.
    m_lastRoadEdge = RoadEdge::None;
    m_timeElapsed = 0.0f;
}

void PlayerParticles::Update() {
    if (particles.empty() || !Game::isPlaying()) return; // a rider without effects has nothing to steer
    m_timeElapsed += Time::deltaTime();
    const float speed = SpeedIntensity();
    for (std::size_t i : m_activeParticles)
        if (particles[i].intensityChangeForSpeed) particles[i].SetIntensity(speed);
    const IPlayerGround* ground = m_ground.Get();
    const RoadEdge edge = ground ? ground->GetRoadEdge() : RoadEdge::None;
    if (edge != m_lastRoadEdge) Sparks(edge);
}

void PlayerParticles::Sparks(RoadEdge edge) {
    // Only a change of verge decides: speeding up on the same verge later does not light them.
    m_lastRoadEdge = edge;
    const IPlayerGround* ground = m_ground.Get();
    const PlayerEngine* engine = m_engine.Get();
    const bool sparks = edge != RoadEdge::None && ground && !ground->IsFlying() && engine &&
                        engine->Speed() >= minSpeedRoadEdgeActive;
    const bool left = sparks && edge == RoadEdge::Left;
    const bool right = sparks && edge == RoadEdge::Right;
    // The flag is inverted: true stops. Both sides are sent on every change, so crossing from left
    // to right puts out one and lights the other.
    CallAction(PlayerParticlesActions::LeftRoadEdge, !left);
    CallAction(PlayerParticlesActions::RightRoadEdge, !right);
}

void PlayerParticles::CallAction(PlayerParticlesActions action, bool excit) {
    CallActionObject(action, excit);
}

GameObject* PlayerParticles::CallActionObject(PlayerParticlesActions action, bool excit) {
    GameObject* last = nullptr;
    for (std::size_t i = 0; i < particles.size(); ++i) {
        ParticleElement& element = particles[i];
        if (element.action != action) continue;
        if (excit) {
            element.Stop(true);
            Deactivate(i);
        } else {
            element.Play();
            // A replayed effect must not be listed twice, or ActiveCount would overstate what is
            // playing.
            if (std::find(m_activeParticles.begin(), m_activeParticles.end(), i) == m_activeParticles.end())
                m_activeParticles.push_back(i);
            if (element.timeOff && gameObject()->activeInHierarchy())
                StartRoutine(StopAfter(i, element.duration));
            last = element.particle.Get();
        }
        if (element.intensityChangeForSpeed) element.SetIntensity(SpeedIntensity());
        // Set after the speed strength, so a landing element that has both ends up with the
        // air-time one.
        if (action == PlayerParticlesActions::Land) element.SetIntensity(LandIntensity());
    }
    return last;
}

Routine PlayerParticles::StopAfter(std::size_t element, float seconds) {
    co_await WaitForSeconds(seconds);
    // The table may have shrunk during the wait, so the index is checked again before use.
    if (element >= particles.size()) co_return;
    particles[element].Stop(true);
    Deactivate(element);
}

void PlayerParticles::Deactivate(std::size_t element) {
    std::erase(m_activeParticles, element);
}

void PlayerParticles::StopAll() {
    for (std::size_t i = 0; i < particles.size(); ++i)
        particles[i].Stop(true);
    m_activeParticles.clear();
}

void PlayerParticles::SetNitro(bool value) {
    CallAction(PlayerParticlesActions::Nitro, !value);
}

void PlayerParticles::SetJump(bool value) {
    if (value) m_timeElapsed = 0.0f;
    CallAction(PlayerParticlesActions::Jump, !value);
}

void PlayerParticles::SetSpecial(bool value) {
    // A release stops nothing here; the effect is left to its timer or a later stop.
    if (value) CallAction(PlayerParticlesActions::WillyOn, false);
}

void PlayerParticles::OnLevelDone() {
    StopAll();
}

float PlayerParticles::SpeedIntensity() const {
    const PlayerEngine* engine = m_engine.Get();
    if (!engine) return 0.0f;
    // With the default minimum of 30 and a top speed of 130, a speed of 80 gives 0.5.
    return Mathf::InverseLerp(minSpeedRoadEdgeActive, engine->MaxSpeed(), engine->Speed());
}

float PlayerParticles::LandIntensity() const {
    // With the defaults of 1 and 5 seconds, 3 seconds since the jump gives 0.5.
    return Mathf::InverseLerp(minTimeLand, maxTimeLand, m_timeElapsed);
}

} // namespace zorbel
