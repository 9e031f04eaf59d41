#include <string>
#include <vector>

#include "RiderFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "rider/PlayerParticles.h"

namespace zorbel::ridertest {
namespace {

using A = PlayerParticlesActions;

/// The rider's engine, a stand-in for its ground follower, and its effects: one effect object per action a
/// test names, each with a particle system of 40 particles a second and a limit of 100.
class PlayerParticlesTest : public RiderTest {
protected:
    struct Effect {
        A action;
        bool bySpeed = false;
        bool timeOff = false;
        float duration = 1.0f;
    };

    void MakeEffects(const std::vector<Effect>& effects) {
        Engine::BuildScope scope;
        MakeRider();
        GameObject* go = parts->gameObject();
        particles = go->AddComponent<PlayerParticles>();
        for (const Effect& e : effects) {
            GameObject* fx =
                GameObject::Create("fx" + std::to_string(static_cast<int>(e.action)), go->transform());
            auto* system = fx->AddComponent<ParticleSystem>();
            system->main().playOnAwake = false;
            system->main().maxParticles = 100;
            system->emission().rateOverTime = 40.0f;
            ParticleElement element;
            element.action = e.action;
            element.particle = fx;
            element.intensityChangeForSpeed = e.bySpeed;
            element.timeOff = e.timeOff;
            element.duration = e.duration;
            particles->particles.push_back(element);
        }
    }
    void Race() {
        Game::SetStatus(GameStatus::CountDown);
        Frame(0.0f); // parks every effect away from the rider
        Game::SetStatus(GameStatus::Playing);
    }
    ParticleSystem& System(std::size_t i) const {
        return *particles->particles[i].particle->GetComponent<ParticleSystem>();
    }
    bool Playing(std::size_t i) const { return particles->particles[i].IsActive(); }

    PlayerParticles* particles = nullptr;
};

TEST_F(PlayerParticlesTest, EffectsWaitDetachedAndPlayUnderTheRider) {
    MakeEffects({{A::PickCoin}});
    Race();
    GameObject* fx = particles->particles[0].particle.Get();
    EXPECT_FALSE(fx->activeSelf());
    EXPECT_EQ(fx->transform()->parent(), nullptr) << "a stopped effect does not ride along";
    particles->CallAction(A::PickCoin, false);
    EXPECT_TRUE(fx->activeSelf());
    EXPECT_EQ(fx->transform()->parent(), parts->transform());
    EXPECT_TRUE(System(0).isPlaying());
    particles->CallAction(A::PickCoin, true);
    EXPECT_FALSE(Playing(0));
    EXPECT_EQ(fx->transform()->parent(), nullptr);
}

TEST_F(PlayerParticlesTest, VergeSparksNeedTheSparkSpeedWhenTheVergeIsEntered) {
    MakeEffects({{A::LeftRoadEdge}, {A::RightRoadEdge}});
    Race();
    struct Case {
        RoadEdge edge;
        float speed;
        bool flying;
        bool left, right;
    };
    // The engine slows the rider a little every frame (no throttle here), so the speeds keep clear of 30.
    const Case cases[] = {
        {RoadEdge::Left, 20.0f, false, false, false}, // below the spark speed of 30
        {RoadEdge::Right, 40.0f, false, false, true},
        {RoadEdge::Left, 40.0f, true, false, false}, // airborne over a verge
        {RoadEdge::Left, 40.0f, false, true, false},
        {RoadEdge::None, 40.0f, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.edge));
        parts->roadEdge = RoadEdge::None;
        Frame();
        playerEngine->SetSpeed(c.speed);
        parts->isFlying = c.flying;
        parts->roadEdge = c.edge;
        Frame();
        EXPECT_EQ(Playing(0), c.left);
        EXPECT_EQ(Playing(1), c.right);
    }
    // On a verge entered too slowly, speeding up later lights nothing: only a change of verge decides.
    parts->roadEdge = RoadEdge::None;
    Frame();
    playerEngine->SetSpeed(10.0f);
    parts->isFlying = false;
    parts->roadEdge = RoadEdge::Left;
    Frame();
    playerEngine->SetSpeed(40.0f);
    Frames(3);
    EXPECT_FALSE(Playing(0));
}

TEST_F(PlayerParticlesTest, ALandingStrengthFollowsTheAirTimeAndTimedEffectsStopByThemselves) {
    MakeEffects({{A::Land}, {A::PickNitro, false, true, 0.5f}});
    Race();
    particles->SetJump(true);
    Frames(12); // 3 s in the air
    particles->CallAction(A::Land, false);
    EXPECT_FLOAT_EQ(System(0).emission().rateOverTime, 20.0f) << "(3 - 1) / (5 - 1) of the authored rate";
    EXPECT_EQ(System(0).main().maxParticles, 50);

    particles->CallAction(A::PickNitro, false);
    EXPECT_TRUE(Playing(1));
    Frames(3);
    EXPECT_FALSE(Playing(1));
}

TEST_F(PlayerParticlesTest, TheEndOfTheLevelStopsEverything) {
    MakeEffects({{A::Nitro}, {A::Shield}});
    Race();
    particles->SetNitro(true);
    particles->CallAction(A::Shield, false);
    EXPECT_EQ(particles->ActiveCount(), 2u);
    Hermes::Broadcast(HermesEvent::LevelDone);
    EXPECT_EQ(particles->ActiveCount(), 0u);
    EXPECT_FALSE(Playing(0));
    EXPECT_FALSE(Playing(1));
}

} // namespace
} // namespace zorbel::ridertest
