/*
 * Follows particles from their systems through culling into the frame handed to the render
 * backend. Most checks read a FrameCapture set as that backend, which shows the batches, vertices
 * and mesh items of a view without drawing; the last test draws with OpenGL and reads the pixels
 * back. Visibility is tested apart from drawing, because an empty system can still count as seen.
 * Settings are made inside a BuildScope, particles are emitted after it, and frames are run before
 * anything is read.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleFixture.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderFixture.h"

namespace zorbel::enginetest {
namespace {

class ParticleRenderTest : public RenderTest {
protected:
    // The backend is shared with the renderer, so the test can read through m_capture what the
    // renderer put there.
    ParticleRenderTest() : m_capture(std::make_shared<FrameCapture>()) { render().SetBackend(m_capture); }

    /// A stopped system at `position` holding `count` still particles of size 2, drawn with `material`.
    ParticleSystem* Puff(const std::string& name, const Vector3& position, std::shared_ptr<Material> material,
                         int count = 3) {
        ParticleSystem* system = nullptr;
        {
            // Holds back waking until the block ends, so that playOnAwake is already false when
            // the system looks at it. Emit comes after the block, on a system that is awake.
            Engine::BuildScope scope;
            GameObject* go = GameObject::Create(name);
            go->transform()->SetPosition(position);
            // Records visibility events and also counts as a listener for them, which keeps a
            // stopped, empty system in culling.
            go->AddComponent<SeenRecorder>(&m_events);
            system = go->AddComponent<ParticleSystem>();
            system->main().playOnAwake = false;
            system->main().startSpeed = 0.0f;
            system->main().startLifetime = 100.0f;
            system->main().startSize = 2.0f;
            system->shape().enabled = false;
            go->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(std::move(material));
        }
        system->Emit(count);
        return system;
    }

    std::shared_ptr<FrameCapture> m_capture;
};

TEST_F(ParticleRenderTest, OneBatchPerMaterialAndNoStandInMeshes) {
    MakeCamera();
    auto smoke = std::make_shared<Material>("Smoke", "ParticleAlpha");
    auto sparks = std::make_shared<Material>("Sparks", "ParticleAdditive");
    Puff("A", {0, 0, 10}, smoke, 3);
    Puff("B", {2, 0, 10}, smoke, 4);
    Puff("C", {-2, 0, 10}, sparks, 5);
    MakeSquare("Wall", {0, 0, 20});
    Frame();
    ASSERT_EQ(m_capture->views.size(), 1u);
    const RenderFrame::View& view = m_capture->views[0];
    ASSERT_EQ(view.particles.size(), 2u);
    // The batches are matched by material, so their order doesn't matter. A and B share one
    // Material object and merge: 3 + 4 particles of 4 corners make 28 vertices, while C's 5 make
    // 20.
    for (const RenderFrame::ParticleBatch& batch : view.particles) {
        if (batch.material == smoke)
            EXPECT_EQ(batch.vertices.size(), 4u * 7u);
        else if (batch.material == sparks)
            EXPECT_EQ(batch.vertices.size(), 4u * 5u);
        else
            ADD_FAILURE() << "a batch of an unknown material";
    }
    ASSERT_EQ(view.items.size(), 1u); // the wall: the particles' culling boxes are not drawn as meshes
    EXPECT_EQ(view.items[0].mesh->name(), "Square");
    // Two particle batches and the wall.
    EXPECT_EQ(render().drawCalls(), 3);
}

TEST_F(ParticleRenderTest, QuadsFaceTheCameraAtTheParticle) {
    // A camera that is turned and off the origin makes quads that are aligned to the world axes,
    // or centred in the wrong space, fail.
    const Quaternion turn = Quaternion::Euler(20.0f, 35.0f, 0.0f);
    Camera* camera = MakeCamera("Camera", {1, 2, 3}, turn);
    const Vector3 ahead = Vector3(1, 2, 3) + turn * Vector3(0, 0, 10);
    Puff("A", ahead, std::make_shared<Material>("Smoke", "ParticleAlpha"), 1);
    Frame();
    ASSERT_EQ(m_capture->views.size(), 1u);
    ASSERT_EQ(m_capture->views[0].particles.size(), 1u);
    const auto& v = m_capture->views[0].particles[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    const Vector3 centre = (v[0].position + v[1].position + v[2].position + v[3].position) * 0.25f;
    EXPECT_TRUE(VecNear(centre, ahead, 1e-3f));
    // The corners run around the quad: 0 to 1 is its left side going up and 0 to 3 its lower side
    // going right, as the camera sees it. Changing that order breaks the checks against right()
    // and up().
    const Vector3 across = v[3].position - v[0].position;
    const Vector3 upwards = v[1].position - v[0].position;
    EXPECT_NEAR(across.magnitude(), 2.0f, 1e-4f); // the particle's size
    EXPECT_NEAR(upwards.magnitude(), 2.0f, 1e-4f);
    const Vector3 forward = camera->transform()->forward();
    // Both sides at right angles to the view direction mean that the quad squarely faces the
    // camera.
    EXPECT_NEAR(Vector3::Dot(across.normalized(), forward), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(upwards.normalized(), forward), 0.0f, 1e-4f);
    EXPECT_TRUE(VecNear(across.normalized(), camera->transform()->right(), 1e-4f));
    EXPECT_TRUE(VecNear(upwards.normalized(), camera->transform()->up(), 1e-4f));
}

TEST_F(ParticleRenderTest, UnseenParticlesAreCulledAndSeenOnesReportVisible) {
    MakeCamera();
    auto smoke = std::make_shared<Material>("Smoke", "ParticleAlpha");
    ParticleSystem* front = Puff("Front", {0, 0, 10}, smoke);
    ParticleSystem* behind = Puff("Behind", {0, 0, -10}, smoke);
    Frame();
    Frame();
    ASSERT_EQ(m_capture->views[0].particles.size(), 1u);
    // Three particles, all of them Front's, since Behind shares the material and would have added
    // to the same batch.
    EXPECT_EQ(m_capture->views[0].particles[0].vertices.size(), 4u * 3u);
    EXPECT_TRUE(front->GetComponent<ParticleSystemRenderer>()->isVisible());
    EXPECT_FALSE(behind->GetComponent<ParticleSystemRenderer>()->isVisible());
    EXPECT_TRUE(Saw("Front.OnBecameVisible"));
    EXPECT_FALSE(Saw("Behind.OnBecameVisible"));
    // A stopped, empty emitter in view is still seen (an exhaust that should start again when it is).
    front->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    // Front has no particles now but carries the recorder from Puff, so it stays visible while
    // adding no batch.
    Frames(3);
    EXPECT_TRUE(front->GetComponent<ParticleSystemRenderer>()->isVisible());
    EXPECT_TRUE(m_capture->views[0].particles.empty());
}

TEST_F(ParticleRenderTest, AStoppedEmptySystemNobodyWatchesIsSetAsideUntilItPlays) {
    // A vehicle's brake light: nothing on it listens for visibility, so once it is stopped and empty culling
    // forgets it; the exhaust beside it has a watcher (the recorder) and stays seen.
    MakeCamera();
    auto smoke = std::make_shared<Material>("Smoke", "ParticleAlpha");
    ParticleSystem* exhaust = Puff("Exhaust", {2, 0, 10}, smoke);
    ParticleSystem* brake = nullptr;
    {
        // Built by hand because Puff adds a SeenRecorder, and that listener would keep the brake
        // light in culling.
        Engine::BuildScope scope;
        GameObject* go = GameObject::Create("Brake");
        go->transform()->SetPosition({0, 0, 10});
        brake = go->AddComponent<ParticleSystem>();
        brake->main().playOnAwake = false;
        brake->main().startSpeed = 0.0f;
        brake->main().startSize = 2.0f;
        brake->shape().enabled = false;
        go->AddComponent<ParticleSystemRenderer>()->SetSharedMaterial(smoke);
    }
    auto* brakeRenderer = brake->GetComponent<ParticleSystemRenderer>();
    brake->Emit(2);
    Frames(2);
    EXPECT_TRUE(brakeRenderer->isVisible());
    // Taken while both systems take part in culling; the counts below are compared with it.
    const int culled = render().awakeCount();

    brake->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    exhaust->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    Frames(2);
    EXPECT_FALSE(brakeRenderer->isVisible()) << "nothing to show";
    // Both systems were stopped and cleared, but the count falls by one and not two: the exhaust's
    // recorder holds it in.
    EXPECT_EQ(render().awakeCount(), culled - 1);
    EXPECT_TRUE(exhaust->GetComponent<ParticleSystemRenderer>()->isVisible());

    // Playing must return the system to culling, or the new particle would never be found visible.
    brake->Play();
    brake->Emit(1);
    Frames(2);
    EXPECT_TRUE(brakeRenderer->isVisible());
    EXPECT_EQ(render().awakeCount(), culled);
    EXPECT_EQ(m_capture->views[0].particles.size(), 1u) << "one batch: the brake light's particle";

    // A watcher that arrives while the system is set aside brings it back to culling.
    brake->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    Frames(2);
    EXPECT_EQ(render().awakeCount(), culled - 1);
    // Nothing plays or emits here, so the new listener alone has to bring the count back.
    brake->gameObject()->AddComponent<SeenRecorder>(&m_events);
    Frames(2);
    EXPECT_EQ(render().awakeCount(), culled);
    EXPECT_TRUE(brakeRenderer->isVisible());
}

TEST_F(ParticleRenderTest, AStoppedEmptySystemThatPlaysAgainFitsItsBoxToTheNewParticles) {
    // Stopped and empty, a system stops refitting its box; playing again must start it afresh.
    MakeCamera();
    ParticleSystem* system =
        Puff("Again", {0, 0, 20}, std::make_shared<Material>("Smoke", "ParticleAlpha"), 0);
    // In world space the particles keep their own course, and their positions can be compared
    // directly with the renderer's bounds and the emitter's place.
    system->main().simulationSpace = ParticleSystemSimulationSpace::World;
    system->main().startSpeed = 10.0f;
    // Play must release nothing by itself, or the count of exactly 5 below would not hold.
    system->emission().rateOverTime = 0.0f;
    // Lets the system sit stopped and empty for a few frames, so that it has given up refitting
    // before it plays.
    Frames(3);
    system->Play();
    system->Emit(5);
    Frames(30);
    std::vector<ParticleSystem::Particle> particles;
    // Without this check an empty list would skip the loop and pass.
    ASSERT_EQ(system->GetParticles(particles), 5);
    const Bounds box = system->GetComponent<ParticleSystemRenderer>()->bounds();
    for (const ParticleSystem::Particle& p : particles) {
        EXPECT_TRUE(box.Contains(p.position)) << p.position.z;
        // 30 frames are half a second, so at 10 m/s the particles are about 5 m out. A box left at
        // the emitter would no longer hold them.
        EXPECT_GT(Vector3::Distance(p.position, {0, 0, 20}), 3.0f) << "they flew";
    }
}

TEST_F(ParticleRenderTest, ParticlesDriftingIntoViewBecomeVisible) {
    MakeCamera();
    ParticleSystem* system =
        Puff("Drift", {30, 0, 10}, std::make_shared<Material>("Smoke", "ParticleAlpha"), 0);
    system->main().simulationSpace = ParticleSystemSimulationSpace::World;
    system->main().startSpeed = 15.0f;
    // The shape is off, so particles leave along the object's forward axis. It has to point left
    // before Emit, as a particle in world space keeps the direction it started with.
    system->transform()->SetRotation(Quaternion::LookRotation(Vector3::left));
    Frames(2);
    EXPECT_FALSE(system->GetComponent<ParticleSystemRenderer>()->isVisible());
    system->Emit(1);
    Frames(120); // 2 s at 15 m/s brings it to the middle of the view
    // The object itself is still at x 30, outside the view, so it can be seen only if its bounds
    // follow the particle.
    EXPECT_TRUE(system->GetComponent<ParticleSystemRenderer>()->isVisible());
}

TEST_F(ParticleRenderTest, DrawnByGlInFrontOfTheBackground) {
    auto offscreen = OffscreenRenderer::Create(64, 64);
    // Machines without a GL context skip the test instead of failing it.
    if (!offscreen) GTEST_SKIP() << "no OpenGL context here";
    offscreen->Attach(render());
    // Additive blending adds to what is behind it, so on black the pixel shows the sprite's own
    // colour.
    MakeCamera()->SetBackgroundColor(Color::black);
    auto sparks = std::make_shared<Material>("Sparks", "ParticleAdditive");
    sparks->SetMainColor(Color::red);
    auto smoke = std::make_shared<Material>("Smoke", "ParticleAlpha");
    smoke->SetMainColor(Color::green);
    Puff("Sparks", {-1.5f, 0, 5}, sparks, 1);
    Puff("Smoke", {1.5f, 0, 5}, smoke, 1);
    Frame();
    std::vector<std::uint8_t> rgba;
    ASSERT_TRUE(offscreen->ReadPixels(rgba));
    ASSERT_EQ(rgba.size(), 64u * 64u * 4u);
    // Four bytes per pixel in rows of 64: at(16, 32) starts at byte (32 * 64 + 16) * 4 = 8256. The
    // pointers lead into rgba, which must not be resized while they are used.
    const auto at = [&](int x, int y) { return &rgba[(static_cast<std::size_t>(y) * 64 + x) * 4]; };
    // The sprite is soft: brightest at its middle, fading to nothing at its edge.
    const std::uint8_t* left = at(64 / 2 - 16, 32);
    const std::uint8_t* right = at(64 / 2 + 16, 32);
    // The pixel 16 left of the centre must be red with hardly any green, and the one 16 right the
    // opposite, so neither sprite takes the other's colour or place.
    EXPECT_GT(left[0], 100);
    EXPECT_LT(left[1], 20);
    EXPECT_GT(right[1], 100);
    EXPECT_LT(right[0], 20);
    const std::uint8_t* corner = at(2, 2);
    EXPECT_LT(corner[0] + corner[1] + corner[2], 10);
    // The two materials differ, so the sprites can't share a batch.
    EXPECT_EQ(render().drawCalls(), 2);
}

} // namespace
} // namespace zorbel::enginetest
