/*
 * Checks the particle system's emission, lifetimes, playback controls, motion and changes with age
 * by stepping the engine and comparing counts and particle values. MakeSystem applies a test's
 * settings before the system wakes, and Frames advances time by 1/60 s a frame, so expected counts
 * can be worked out: 60 per second over 10 frames gives 10. Particles returns a copy, so a list
 * taken earlier keeps the old state for comparison. Unless a test sets a lifetime, the fixture's
 * 100 s keeps particles from dying during it. Loops over cases destroy their system and run a
 * frame before building the next one.
 */
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/particles/ParticleFixture.h"

namespace zorbel::enginetest {
namespace {

using Stop = ParticleSystemStopBehavior;

TEST_F(ParticleTest, RateOverTimeEmitsItsCountOverTheFrames) {
    struct Case {
        float rate;
        float multiplier;
        int frames;
        int expected;
    };
    // The expected count is the whole part of rate * multiplier * frames / 60: 30 * 0.5 * 120 / 60
    // = 30, and 100 * 30 / 60 = 50.
    const Case cases[] = {
        {10.0f, 1.0f, 60, 10}, {30.0f, 0.5f, 120, 30}, {100.0f, 1.0f, 30, 50},
        {45.0f, 0.0f, 60, 0},  {7.0f, 2.0f, 15, 3}, // 3.5 owed: the half carries to later frames
    };
    for (const Case& c : cases) {
        ParticleSystem* system = MakeSystem("Emitter", [&](ParticleSystem& s) {
            s.emission().rateOverTime = c.rate;
            s.emission().rateOverTimeMultiplier = c.multiplier;
        });
        Frames(c.frames);
        EXPECT_EQ(system->particleCount(), c.expected) << c.rate << " x " << c.multiplier;
        Object::Destroy(system->gameObject());
        Frame();
    }
}

TEST_F(ParticleTest, TheLimitCapsEmissionAndEmit) {
    ParticleSystem* system = MakeSystem("Emitter", [](ParticleSystem& s) {
        s.emission().rateOverTime = 600.0f;
        s.main().maxParticles = 25;
    });
    // 600 per second is 10 a frame, so the limit of 25 is reached in the third frame and the
    // others check that it holds.
    Frames(30);
    EXPECT_EQ(system->particleCount(), 25);
    // A direct Emit obeys the same limit: with no room left, the ten are dropped without an error.
    system->Emit(10);
    EXPECT_EQ(system->particleCount(), 25);
    // Raising the limit (an effect's intensity going up) lets it fill further.
    system->main().maxParticles = 40;
    Frames(10);
    EXPECT_EQ(system->particleCount(), 40);
    // Lowering it stops emission but leaves the live ones to finish.
    system->main().maxParticles = 5;
    Frames(5);
    // The count may therefore stand above maxParticles, and code must not take the limit as an
    // upper bound on the live particles.
    EXPECT_EQ(system->particleCount(), 40);
}

TEST_F(ParticleTest, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem* system = MakeSystem("Emitter", [](ParticleSystem& s) {
        s.main().startLifetime = 0.5f;
        s.main().playOnAwake = false;
    });
    ASSERT_TRUE(system->isStopped());
    system->Emit(5);
    // Emit wakes a stopped system just far enough to move its particles. When the last of them
    // dies, the system goes back to stopped by itself.
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FALSE(system->isEmitting()); // only those five, no cycle
    Frames(25);                         // 0.42 s
    EXPECT_EQ(system->particleCount(), 5);
    Frames(10); // 0.58 s
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isStopped());
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleTest, RandomLifetimesStayInTheirRange) {
    ParticleSystem* system = MakeSystem("Emitter", [](ParticleSystem& s) {
        // A range instead of a number: a separate lifetime is drawn for each particle, and
        // startLifetime in the particle keeps what was drawn.
        s.main().startLifetime = ParticleSystem::MinMax(0.2f, 0.6f);
        s.main().playOnAwake = false;
    });
    system->Emit(200);
    for (const auto& p : Particles(*system)) {
        EXPECT_GE(p.startLifetime, 0.2f);
        EXPECT_LE(p.startLifetime, 0.6f);
    }
    Frames(18); // 0.3 s: about a quarter, the shortest, are gone
    const int min = system->particleCount();
    EXPECT_LT(min, 200);
    // About 150 of the 200 should be left. The spread is about sqrt(200 * 0.25 * 0.75) = 6, so 120
    // leaves ample room for chance.
    EXPECT_GT(min, 120);
    Frames(25); // 0.62 s
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleTest, StopReachesChildrenOnlyWhenAsked) {
    ParticleSystem* parent =
        MakeSystem("Parent", [](ParticleSystem& s) { s.emission().rateOverTime = 60.0f; });
    ParticleSystem* child = MakeSystem(
        "Child", [](ParticleSystem& s) { s.emission().rateOverTime = 60.0f; }, parent->gameObject());
    Frames(10);
    ASSERT_TRUE(parent->isEmitting());
    ASSERT_TRUE(child->isEmitting());

    // Without the flag for children only the parent stops, and by default the particles already in
    // the air are kept.
    parent->Stop(false);
    EXPECT_FALSE(parent->isEmitting());
    EXPECT_TRUE(parent->isPlaying()); // its live particles carry on
    EXPECT_TRUE(child->isEmitting());
    const int parentCount = parent->particleCount();
    const int childCount = child->particleCount();
    Frames(10);
    EXPECT_EQ(parent->particleCount(), parentCount);
    // The child runs on undisturbed: 10 frames at 60 per second add exactly 10.
    EXPECT_EQ(child->particleCount(), childCount + 10);

    parent->Stop(true, Stop::StopEmittingAndClear);
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_TRUE(parent->isStopped());
    EXPECT_TRUE(child->isStopped());
    // These frames show that the cleared child does not start emitting again.
    Frames(10);
    EXPECT_EQ(child->particleCount(), 0);

    // Play with children brings both back; a plain Play only the parent.
    parent->Play(false);
    EXPECT_TRUE(parent->isEmitting());
    EXPECT_TRUE(child->isStopped());
    // The parent is already emitting, yet the call must still go on to the stopped child.
    parent->Play();
    EXPECT_TRUE(child->isEmitting());
}

TEST_F(ParticleTest, PauseAndClearReachChildrenOnlyWhenAsked) {
    ParticleSystem* parent =
        MakeSystem("Parent", [](ParticleSystem& s) { s.emission().rateOverTime = 60.0f; });
    ParticleSystem* child = MakeSystem(
        "Child", [](ParticleSystem& s) { s.emission().rateOverTime = 60.0f; }, parent->gameObject());
    Frames(10);
    parent->Pause(false);
    EXPECT_TRUE(parent->isPaused());
    EXPECT_TRUE(child->isPlaying());
    // The parent is paused already; the call must reach the child all the same.
    parent->Pause();
    EXPECT_TRUE(child->isPaused());
    parent->Play();
    EXPECT_TRUE(parent->isEmitting());
    EXPECT_TRUE(child->isEmitting());

    parent->Clear(false);
    EXPECT_EQ(parent->particleCount(), 0);
    // Both have stood still since the first 10 frames, so the child still holds exactly 10.
    EXPECT_EQ(child->particleCount(), 10);
    parent->Clear();
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_TRUE(child->isEmitting()); // clearing is not stopping
    Frames(5);
    EXPECT_EQ(child->particleCount(), 5);
}

TEST_F(ParticleTest, StoppedSystemDrainsThenReportsStopped) {
    ParticleSystem* system = MakeSystem("Emitter", [](ParticleSystem& s) {
        s.emission().rateOverTime = 60.0f;
        s.main().startLifetime = 0.25f;
    });
    // Half a second is twice the lifetime, so by now particles are dying as fast as new ones come.
    Frames(30);
    ASSERT_GT(system->particleCount(), 0);
    system->Stop();
    EXPECT_TRUE(system->IsAlive());
    // A third of a second, longer than the 0.25 s that the youngest particle has left.
    Frames(20);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isStopped());
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleTest, PauseFreezesEverythingUntilPlay) {
    ParticleSystem* system = MakeSystem("Emitter", [](ParticleSystem& s) {
        s.emission().rateOverTime = 30.0f;
        s.main().startSpeed = 3.0f;
        s.main().startLifetime = 1.0f;
    });
    Frames(20);
    system->Pause();
    EXPECT_TRUE(system->isPaused());
    EXPECT_FALSE(system->isPlaying());
    const auto before = Particles(*system);
    const float time = system->time();
    Frames(120); // longer than any lifetime
    const auto after = Particles(*system);
    // Equal sizes show that emission is frozen too, and not only the particles.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        // A tolerance of zero, because a paused particle must not move even by a rounding error.
        EXPECT_TRUE(VecNear(after[i].position, before[i].position, 0.0f));
        EXPECT_EQ(after[i].remainingLifetime, before[i].remainingLifetime);
    }
    EXPECT_EQ(system->time(), time);
    system->Play();
    EXPECT_TRUE(system->isEmitting());
    Frames(2);
    // Play after Pause carries on from the old time. A restart would stand at only 2/60 s here,
    // far less than the 20/60 s saved above.
    EXPECT_GT(system->time(), time);
}

TEST_F(ParticleTest, VelocityMultipliersAndSimulationSpaces) {
    struct Case {
        const char* name;
        float startSpeed;
        Vector3 extra;
        float speedModifier;
        ParticleSystemSimulationSpace space;
        Vector3 expected; // where the particle is after 1 s, the emitter having moved by (5, 0, 0)
    };
    using Space = ParticleSystemSimulationSpace;
    // The speed modifier scales the sum of both velocities: (0, 1, 0) + (0, 0, 2) times 1.5 is (0,
    // 1.5, 3), and a local particle gains 5 in x from the emitter's move.
    const Case cases[] = {
        {"start speed only", 2.0f, Vector3::zero, 1.0f, Space::Local, {5, 0, 2}},
        {"added velocity", 0.0f, {0, 1, 0}, 1.0f, Space::Local, {5, 1, 0}},
        {"speed modifier scales both", 2.0f, {0, 1, 0}, 1.5f, Space::Local, {5, 1.5f, 3}},
        {"speed modifier zero holds", 2.0f, Vector3::zero, 0.0f, Space::Local, {5, 0, 0}},
        {"world space stays behind", 2.0f, Vector3::zero, 1.0f, Space::World, {0, 0, 2}},
    };
    for (const Case& c : cases) {
        ParticleSystem* system = MakeSystem("Emitter", [&](ParticleSystem& s) {
            s.main().startSpeed = c.startSpeed;
            s.main().simulationSpace = c.space;
            s.main().playOnAwake = false;
            s.velocityOverLifetime().enabled = true;
            s.velocityOverLifetime().velocity = c.extra;
            s.velocityOverLifetime().speedModifier = c.speedModifier;
        });
        system->Emit(1);
        // The move has to come after Emit. It then carries local particles along and leaves world
        // ones where they were born.
        system->transform()->SetPosition({5, 0, 0});
        Frames(60);
        const auto particles = Particles(*system);
        ASSERT_EQ(particles.size(), 1u) << c.name;
        // Local positions are relative to the emitter and must go through its transform before
        // they can be compared; world positions are used as they are.
        const Vector3 world = c.space == Space::Local
                                  ? system->transform()->TransformPoint(particles[0].position)
                                  : particles[0].position;
        EXPECT_TRUE(VecNear(world, c.expected, 1e-3f)) << c.name;
        Object::Destroy(system->gameObject());
        Frame();
    }
}

TEST_F(ParticleTest, GravityModifierPullsDown) {
    ParticleSystem* system = MakeSystem("Emitter", [](ParticleSystem& s) {
        s.main().gravityModifier = 2.0f;
        s.main().playOnAwake = false;
    });
    system->Emit(1);
    Frames(30);
    const auto p = Particles(*system);
    ASSERT_EQ(p.size(), 1u);
    // After 0.5 s at twice 9.81 m/s² the speed is 9.81 m/s downwards.
    EXPECT_NEAR(p[0].velocity.y, -9.81f * 2.0f * 0.5f, 1e-3f);
    // The exact fall is 0.5 * 19.62 * 0.25 = 2.45 m. The looser limit does not depend on how the
    // steps are summed.
    EXPECT_LT(p[0].position.y, -2.0f);
}

TEST_F(ParticleTest, SizeAndColourFollowTheParticlesAge) {
    // From white to red only green and blue fall, so these two show the age while red stays at 1.
    Gradient fade({{Color::white, 0.0f}, {Color::red, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    ParticleSystem* system = MakeSystem("Emitter", [&](ParticleSystem& s) {
        s.main().startLifetime = 2.0f;
        s.main().startSize = 4.0f;
        s.main().startColor = Color(1, 1, 1, 0.5f);
        s.main().playOnAwake = false;
        s.sizeOverLifetime().enabled = true;
        s.sizeOverLifetime().size = AnimationCurve::Linear(0, 1, 1, 0); // shrinks to nothing
        s.colorOverLifetime().enabled = true;
        s.colorOverLifetime().color = fade;
    });
    system->Emit(1);
    // The curve is a factor on the start size and is 1 at birth, so the particle begins at its
    // full 4.
    EXPECT_FLOAT_EQ(Particles(*system)[0].size, 4.0f);
    Frames(30); // a quarter of its life
    auto p = Particles(*system)[0];
    // 30 of 120 frames is an age of 0.25, where the curve gives 0.75, and 4 * 0.75 = 3.
    EXPECT_NEAR(p.size, 3.0f, 1e-3f);
    EXPECT_NEAR(p.color.g, 0.75f, 1e-3f);
    EXPECT_NEAR(p.color.a, 0.5f * 0.75f, 1e-3f); // the start colour's alpha times the gradient's
    Frames(60);                                  // three quarters
    p = Particles(*system)[0];
    // 90 of 120 frames is an age of 0.75, leaving 4 * 0.25 = 1.
    EXPECT_NEAR(p.size, 1.0f, 1e-3f);
    EXPECT_NEAR(p.color.r, 1.0f, 1e-3f);
    EXPECT_NEAR(p.color.b, 0.25f, 1e-3f);
}

TEST_F(ParticleTest, ChangingTheGradientOrCurveTakesEffectAtOnce) {
    ParticleSystem* system = MakeSystem("Emitter", [](ParticleSystem& s) {
        s.main().startLifetime = 2.0f;
        s.main().playOnAwake = false;
        s.sizeOverLifetime().enabled = true;
        s.colorOverLifetime().enabled = true;
        // Red at both ends makes the colour independent of age, so blue or green later can only
        // come from the new gradient.
        s.colorOverLifetime().color = Gradient::Between(Color::red, Color::red);
    });
    system->Emit(1);
    Frames(30);
    EXPECT_EQ(Particles(*system)[0].color, Color::red);
    // A countdown effect swaps its gradient while its particles live: the next step uses the new one.
    system->colorOverLifetime().color = Gradient::Between(Color::blue, Color::green);
    system->sizeOverLifetime().size = AnimationCurve::Constant(0.0f, 1.0f, 3.0f);
    Frame();
    const auto p = Particles(*system)[0];
    // The particle keeps its age across the swap: 31 frames of its 120 have passed, so green is
    // 31/120 and blue is the rest.
    EXPECT_NEAR(p.color.b, 1.0f - 31.0f / 120.0f, 1e-3f);
    EXPECT_NEAR(p.color.g, 31.0f / 120.0f, 1e-3f);
    // The curve's 3 multiplies the start size, which this test leaves at its default, so the check
    // also relies on that default being 1.
    EXPECT_NEAR(p.size, 3.0f, 1e-5f);
}

TEST_F(ParticleTest, BurstsFireAtTheirTimesEveryCycle) {
    ParticleSystem* system = MakeSystem("Emitter", [](ParticleSystem& s) {
        s.main().duration = 1.0f;
        // The fields are time, count, cycles, interval and probability. The second burst gives 3
        // particles at 0.5 s and 3 more at 0.6 s, and the duration of 1 s starts the pattern
        // again.
        s.emission().bursts = {{0.0f, 5, 1, 0.01f, 1.0f}, {0.5f, 3, 2, 0.1f, 1.0f}};
    });
    Frames(3); // 0.05 s
    EXPECT_EQ(system->particleCount(), 5);
    Frames(30); // 0.55 s
    EXPECT_EQ(system->particleCount(), 8);
    Frames(6); // 0.65 s
    EXPECT_EQ(system->particleCount(), 11);
    // 11 particles and the 5 of the repeated first burst make 16.
    Frames(24); // 1.05 s: the second cycle's first burst
    EXPECT_EQ(system->particleCount(), 16);
}

TEST_F(ParticleTest, BurstWithZeroProbabilityNeverFires) {
    ParticleSystem* system = MakeSystem("Emitter", [](ParticleSystem& s) {
        // The same as the first burst of the test above apart from the last field, so only the
        // probability can hold it back.
        s.emission().bursts = {{0.0f, 5, 1, 0.01f, 0.0f}};
    });
    Frames(10);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleTest, OneShotEndsAfterItsDurationAndReplays) {
    ParticleSystem* system = MakeSystem("Emitter", [](ParticleSystem& s) {
        s.main().duration = 0.5f;
        s.main().loop = false;
        s.main().startLifetime = 0.25f;
        s.emission().rateOverTime = 60.0f;
    });
    Frames(33); // 0.55 s
    // Past its duration a system that does not loop stops emitting, but it counts as playing until
    // its last particles are gone. Its time stays at the end and does not run on.
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    EXPECT_NEAR(system->time(), 0.5f, 1e-5f);
    const int count = system->particleCount();
    EXPECT_GT(count, 0);
    // Nothing is born after 0.5 s and particles live 0.25 s, so at 53 frames, about 0.88 s, all
    // are gone.
    Frames(20);
    EXPECT_TRUE(system->isStopped());
    system->Play();
    EXPECT_TRUE(system->isEmitting());
    // From stopped, Play starts a new cycle at zero, unlike Play after Pause.
    EXPECT_EQ(system->time(), 0.0f);
    Frames(6);
    EXPECT_EQ(system->particleCount(), 6);
}

TEST_F(ParticleTest, StartDelayHoldsTheFirstParticles) {
    ParticleSystem* system = MakeSystem("Emitter", [](ParticleSystem& s) {
        s.main().startDelay = 0.5f;
        s.emission().rateOverTime = 60.0f;
    });
    // 29 frames are 0.483 s, just short of the delay.
    Frames(29);
    EXPECT_EQ(system->particleCount(), 0);
    // Waiting out the delay already counts as emitting, so isEmitting() does not promise that
    // particles exist.
    EXPECT_TRUE(system->isEmitting());
    Frames(11);
    // 40 frames are 0.667 s, which leaves 0.167 s of emission, or 10 particles. The margin of one
    // allows for the frame in which the delay ends.
    EXPECT_NEAR(system->particleCount(), 10, 1);
}

TEST_F(ParticleTest, PrewarmStartsFull) {
    ParticleSystem* system = MakeSystem("Emitter", [](ParticleSystem& s) {
        s.main().duration = 2.0f;
        s.main().prewarm = true;
        s.emission().rateOverTime = 10.0f;
    });
    // No frame has run yet, so the particles must be there from waking on: one whole duration of 2
    // s at 10 per second is 20.
    EXPECT_NEAR(system->particleCount(), 20, 1);
    EXPECT_TRUE(system->isEmitting());
}

TEST_F(ParticleTest, RateOverDistanceFollowsTheEmitter) {
    ParticleSystem* system =
        MakeSystem("Emitter", [](ParticleSystem& s) { s.emission().rateOverDistance = 2.0f; });
    Frames(5);
    EXPECT_EQ(system->particleCount(), 0); // standing still
    for (int i = 1; i <= 10; ++i) {
        // Half a metre a frame at 2 particles per metre is one particle a frame.
        system->transform()->SetPosition({0.5f * static_cast<float>(i), 0, 0});
        Frame();
    }
    EXPECT_EQ(system->particleCount(), 10);
}

TEST_F(ParticleTest, SystemsOnInactiveObjectsDoNotUpdate) {
    ParticleSystem* system =
        MakeSystem("Emitter", [](ParticleSystem& s) { s.emission().rateOverTime = 60.0f; });
    Frames(10);
    system->gameObject()->SetActive(false);
    Frames(10);
    // The system keeps its particles while inactive and adds none.
    EXPECT_EQ(system->particleCount(), 10);
    system->gameObject()->SetActive(true);
    Frames(10);
    // 20 and not 30: the frames missed while inactive are not made up.
    EXPECT_EQ(system->particleCount(), 20);
}

TEST_F(ParticleTest, PlayOnAwakeOffWaitsForPlay) {
    ParticleSystem* system = MakeSystem("Emitter", [](ParticleSystem& s) {
        s.main().playOnAwake = false;
        s.emission().rateOverTime = 60.0f;
    });
    Frames(10);
    EXPECT_TRUE(system->isStopped());
    EXPECT_EQ(system->particleCount(), 0);
    system->Play();
    Frames(10);
    EXPECT_EQ(system->particleCount(), 10);
}

TEST_F(ParticleTest, SameSeedSameParticles) {
    const auto run = [this](const char* name) {
        // Both systems are built before any frame runs, and they then emit in the same frames.
        // They can only match if each takes its randomness from this state while it is built;
        // drawing from the shared generator at each emission would mix the two sequences.
        Random::InitState(1234);
        ParticleSystem* system = MakeSystem(name, [](ParticleSystem& s) {
            s.shape().enabled = true;
            s.shape().shapeType = ParticleSystemShapeType::Sphere;
            s.main().startSpeed = ParticleSystem::MinMax(1.0f, 3.0f);
            s.main().startSize = ParticleSystem::MinMax(0.5f, 1.0f);
            s.emission().rateOverTime = 120.0f;
        });
        return system;
    };
    ParticleSystem* a = run("A");
    ParticleSystem* b = run("B");
    Frames(20);
    const auto pa = Particles(*a);
    const auto pb = Particles(*b);
    ASSERT_EQ(pa.size(), 40u);
    ASSERT_EQ(pb.size(), pa.size());
    for (std::size_t i = 0; i < pa.size(); ++i) {
        EXPECT_TRUE(VecNear(pa[i].position, pb[i].position, 0.0f));
        EXPECT_EQ(pa[i].size, pb[i].size);
    }
    // Guards against a hollow pass, in which the two systems agree only because all their
    // particles are alike.
    EXPECT_FALSE(VecNear(pa[0].position, pa[1].position, 1e-4f)); // and they are random
}

TEST_F(ParticleTest, ShapesPlaceParticlesInsideTheirVolume) {
    using Shape = ParticleSystemShapeType;
    struct Case {
        Shape shape;
        // Zero puts particles on the surface only, one lets them fill the whole volume.
        float thickness;
    };
    const Case cases[] = {{Shape::Cone, 1.0f},
                          {Shape::Sphere, 1.0f},
                          {Shape::Sphere, 0.0f},
                          {Shape::Hemisphere, 1.0f},
                          {Shape::Box, 1.0f}};
    for (const Case& c : cases) {
        ParticleSystem* system = MakeSystem("Emitter", [&](ParticleSystem& s) {
            s.main().playOnAwake = false;
            // A speed is needed so that the velocity has a direction to check. No frame runs after
            // Emit, so the positions are still the places of birth.
            s.main().startSpeed = 1.0f;
            s.shape().enabled = true;
            s.shape().shapeType = c.shape;
            s.shape().radius = 2.0f;
            s.shape().radiusThickness = c.thickness;
            s.shape().angle = 30.0f;
            // Set for all the cases, but the checks expect it to matter only for the box: sphere
            // particles must stay within the radius of 2 despite it.
            s.shape().scale = {1, 2, 3};
        });
        system->Emit(300);
        for (const auto& p : Particles(*system)) {
            const Vector3& x = p.position;
            const Vector3 dir = p.velocity.normalized();
            switch (c.shape) {
            case Shape::Cone:
                // The cone starts from a disc of radius 2 in the plane z = 0 and opens along +z. A
                // direction within 30 degrees of that axis has z of at least cos 30 = 0.866.
                ASSERT_LE(std::hypot(x.x, x.y), 2.0f + 1e-4f);
                ASSERT_NEAR(x.z, 0.0f, 1e-5f);
                ASSERT_GE(dir.z, std::cos(30.0f * Mathf::Deg2Rad) - 1e-4f); // inside the opening angle
                break;
            case Shape::Sphere:
            case Shape::Hemisphere:
                ASSERT_LE(x.magnitude(), 2.0f + 1e-4f);
                if (c.thickness == 0.0f) {
                    ASSERT_NEAR(x.magnitude(), 2.0f, 1e-4f);
                }
                if (c.shape == Shape::Hemisphere) {
                    // Only the half on the +z side is used.
                    ASSERT_GE(x.z, -1e-5f);
                }
                ASSERT_GT(Vector3::Dot(dir, x), 0.0f); // outwards
                break;
            case Shape::Box:
                // The box is centred on the emitter, so the limits are half the scale: 0.5, 1 and
                // 1.5. Its particles all leave straight forward and not outwards.
                ASSERT_LE(std::abs(x.x), 0.5f + 1e-5f);
                ASSERT_LE(std::abs(x.y), 1.0f + 1e-5f);
                ASSERT_LE(std::abs(x.z), 1.5f + 1e-5f);
                ASSERT_TRUE(VecNear(dir, Vector3::forward));
                break;
            }
        }
        Object::Destroy(system->gameObject());
        Frame();
    }
}

TEST_F(ParticleTest, SimulateAdvancesAndLeavesPaused) {
    ParticleSystem* system = MakeSystem("Emitter", [](ParticleSystem& s) {
        s.main().playOnAwake = false;
        s.emission().rateOverTime = 10.0f;
    });
    // Runs the given time at once, without engine frames and although the system was never played:
    // 1 s at 10 per second is 10.
    system->Simulate(1.0f);
    EXPECT_TRUE(system->isPaused());
    EXPECT_EQ(system->particleCount(), 10);
    // The last argument turns off the restart, so the second run adds to the first.
    system->Simulate(1.0f, true, false); // on from there
    EXPECT_EQ(system->particleCount(), 20);
    system->Simulate(0.5f); // from the start again
    // 5 and not 25, because the default restart drops the earlier particles.
    EXPECT_EQ(system->particleCount(), 5);
}

TEST_F(ParticleTest, InstantiatedCopyKeepsSettingsNotParticles) {
    ParticleSystem* original = MakeSystem("Emitter", [](ParticleSystem& s) {
        s.emission().rateOverTime = 60.0f;
        s.main().maxParticles = 7;
    });
    Frames(10);
    // Passing the component instead of its object gives back the same component on the copy.
    auto* system = GameObject::Instantiate(*original);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->main().maxParticles, 7);
    // The original is full at 7 by now, so zero shows that live particles are not copied.
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isPlaying()); // played on awake as the original did
    Frames(10);
    // Ten frames at this rate would give 10, so 7 shows that the copied limit is in force.
    EXPECT_EQ(system->particleCount(), 7);
}

} // namespace
} // namespace zorbel::enginetest
