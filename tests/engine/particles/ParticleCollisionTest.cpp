#include <gtest/gtest.h>

#include "engine/particles/ParticleFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

namespace zorbel::enginetest {
namespace {

/// Writes "<object>.OnParticleCollision(<other>)" into a shared list.
class ParticleHitLog : public Component {
public:
    explicit ParticleHitLog(Events* events) : m_events(events) {}
    void OnParticleCollision(GameObject& other) override {
        m_events->push_back(name() + ".OnParticleCollision(" + other.name() + ")");
    }

private:
    Events* m_events;
};

/// A 20 x 1 x 20 slab with its top at y = 0 on layer "Road", and an emitter 2 m above it that drops
/// particles straight down at 10 m/s.
class ParticleCollisionTest : public ParticleTest {
protected:
    static constexpr int ROAD = 8;

    ParticleCollisionTest() {
        ground = GameObject::Create("Ground");
        ground->SetLayer(ROAD);
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
        ground->AddComponent<ParticleHitLog>(&m_events);
        Frame();
    }

    ParticleSystem* Dropper(int mask, float bounce, float lifetimeLoss) {
        ParticleSystem* system = MakeSystem("Emitter", [&](ParticleSystem& s) {
            s.main().playOnAwake = false;
            s.main().startLifetime = 5.0f;
            s.main().simulationSpace = ParticleSystemSimulationSpace::World;
            s.velocityOverLifetime().enabled = true;
            s.velocityOverLifetime().velocity = {0, -10, 0};
            s.velocityOverLifetime().space = ParticleSystemSimulationSpace::World;
            s.collision().enabled = true;
            s.collision().collidesWith = mask;
            s.collision().bounce = bounce;
            s.collision().lifetimeLoss = lifetimeLoss;
        });
        system->transform()->SetPosition({0, 2, 0});
        system->gameObject()->AddComponent<ParticleHitLog>(&m_events);
        return system;
    }

    GameObject* ground = nullptr;
};

TEST_F(ParticleCollisionTest, HitsKillAndTellBothObjectsOncePerFrame) {
    ParticleSystem* system = Dropper(1 << ROAD, 0.0f, 1.0f);
    system->Emit(20);
    Frames(10); // 2 m at 10 m/s takes 12 frames
    EXPECT_EQ(system->particleCount(), 20);
    EXPECT_TRUE(m_events.empty());
    Frames(4);
    EXPECT_EQ(system->particleCount(), 0);
    // Twenty particles hit in the same frame: each object hears it once, with the other one.
    EXPECT_EQ(m_events,
              (Events{"Ground.OnParticleCollision(Emitter)", "Emitter.OnParticleCollision(Ground)"}));
    // A later frame's hits are told again.
    system->Emit(2);
    Frames(14);
    EXPECT_EQ(m_events.size(), 4u);
}

TEST_F(ParticleCollisionTest, BounceKeepsTheParticleAboveTheSurface) {
    ParticleSystem* system = Dropper(1 << ROAD, 1.0f, 0.0f);
    system->velocityOverLifetime().velocity = Vector3::zero;
    system->main().startSpeed = 10.0f; // the velocity is the particle's own, so it can turn round
    system->transform()->SetRotation(Quaternion::LookRotation(Vector3::down, Vector3::forward));
    system->Emit(1);
    Frames(14);
    auto p = Particles(*system);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_GT(p[0].position.y, 0.0f);
    EXPECT_NEAR(p[0].velocity.y, 10.0f, 1e-3f); // reflected at full speed
    EXPECT_FALSE(m_events.empty());
    Frames(30);
    EXPECT_GT(Particles(*system)[0].position.y, 0.0f);
}

TEST_F(ParticleCollisionTest, LayersOutsideTheMaskAreIgnored) {
    ParticleSystem* system = Dropper(1 << 12, 0.0f, 1.0f);
    system->Emit(3);
    Frames(30);
    ASSERT_EQ(system->particleCount(), 3);
    EXPECT_LT(Particles(*system)[0].position.y, -1.0f); // straight through
    EXPECT_TRUE(m_events.empty());
}

TEST_F(ParticleCollisionTest, MessagesCanBeSwitchedOffAndLifetimeLossIsPartialPerHit) {
    ParticleSystem* system = Dropper(1 << ROAD, 0.0f, 0.5f);
    system->collision().sendCollisionMessages = false;
    system->Emit(1);
    // The fall takes about 12 frames; the first hit takes half the 5 s life, not all of it.
    int frames = 0;
    while (frames < 20 && Particles(*system).size() == 1 && Particles(*system)[0].remainingLifetime > 4.0f) {
        Frame();
        ++frames;
    }
    auto p = Particles(*system);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_GE(frames, 11);
    EXPECT_LT(p[0].remainingLifetime, 2.5f);
    EXPECT_GT(p[0].remainingLifetime, 2.0f);
    EXPECT_GE(p[0].position.y, 0.0f) << "put back on the surface, not through it";
    // Still pushed down, it hits again on the next frame and loses the other half.
    Frame();
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(m_events.empty());
}

} // namespace
} // namespace zorbel::enginetest
