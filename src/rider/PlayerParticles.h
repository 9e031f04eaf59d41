#pragma once

#include <vector>

#include "engine/Component.h"
#include "rider/IPlayerEffects.h"
#include "rider/IPlayerGround.h"
#include "rider/IPlayerJump.h"
#include "rider/IPlayerNitro.h"
#include "rider/IPlayerSpecial.h"
#include "rider/IPlayerWheelie.h"
#include "rider/ParticleElement.h"
#include "rider/RiderPart.h"
#include "road/RoadEdge.h"

namespace zorbel {

class GameObject;
class PlayerEngine;

/// The rider's effects: every effect object is played and stopped by its action (a coin picked, nitro, a
/// crash, the verge sparks), some with a strength that follows the speed or the last air time. It is also
/// what pickups look for to know that the rider touched them.
class PlayerParticles : public Component,
                        public IPlayerEffects,
                        public IPlayerNitro,
                        public IPlayerJump,
                        public IPlayerSpecial,
                        public IPlayerWheelie {
public:
    /// Speed from which the verges spark; the bottom of the speed-strength range.
    float minSpeedRoadEdgeActive = 30.0f;
    /// Air time (seconds since the jump input) that lands softest, and hardest.
    float minTimeLand = 1.0f;
    float maxTimeLand = 5.0f;
    /// The effects, authored per rider; several may share an action.
    std::vector<ParticleElement> particles;

    void Awake() override;
    void Start() override;
    void Update() override;

    void CallAction(PlayerParticlesActions action, bool excit) override;
    /// The effect object of the last element an action played (null: none played).
    GameObject* CallActionObject(PlayerParticlesActions action, bool excit);
    /// Stops every effect.
    void StopAll() override;
    float MinSpeedRoadEdgeActive() const override { return minSpeedRoadEdgeActive; }

    void SetNitro(bool value) override;
    void SetJump(bool value) override;
    void SetSpecial(bool value) override;
    void SetWheelie(bool) override {}

    /// The effects now playing.
    std::size_t ActiveCount() const { return m_activeParticles.size(); }
    /// Seconds since the last jump input.
    float TimeElapsed() const { return m_timeElapsed; }

private:
    void OnLevelDone();
    void Sparks(RoadEdge edge);
    Routine StopAfter(std::size_t element, float seconds);
    float SpeedIntensity() const;
    float LandIntensity() const;
    void Deactivate(std::size_t element);

    RiderPart<IPlayerGround> m_ground;
    Ref<PlayerEngine> m_engine;
    std::vector<std::size_t> m_activeParticles; // indices into particles
    RoadEdge m_lastRoadEdge = RoadEdge::None;
    float m_timeElapsed = 0.0f;
};

} // namespace zorbel
