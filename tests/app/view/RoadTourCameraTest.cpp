/*
 * Steps a touring camera through engine frames over a generated straight road and compares its
 * pose with figures worked out from the rail. MakeTour builds the scene, the tests advance the
 * engine, and then they read the transform and distance(); the rail lookup, PointAt, is also
 * called directly without running a frame. Rail points lie 8 m apart, so n points make a road of 8
 * x (n - 1) metres.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/view/RoadTourCamera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "road/Road.h"
#include "road/RoadBuilder.h"

namespace zorbel {
namespace {

constexpr float FRAME = TimeState::FIXED_DELTA_TIME;

class RoadTourCameraTest : public ::testing::Test {
protected:
    // The console level is global to the process, so the old one is kept in m_level and put back
    // by the destructor; otherwise it would leak into later tests.
    RoadTourCameraTest() : m_level(Log::ConsoleLevel()) { Log::SetConsoleLevel(LogLevel::Error); }
    ~RoadTourCameraTest() override { Log::SetConsoleLevel(m_level); }

    // A straight road of `points` rail points from the origin along `direction`, and the touring camera.
    RoadTourCamera* MakeTour(int points, const Vector3& direction = Vector3::forward) {
        // The scope covers the whole scene and closes on return, before a test runs its first
        // frame.
        Engine::BuildScope build;
        if (points > 0) {
            Road* road = GameObject::Create("Road")->AddComponent<Road>();
            road->rails = RoadBuilder::MakeStraightRails(Vector3::zero, direction, 3.0f, points);
        }
        GameObject* rig = GameObject::Create("Camera");
        rig->AddComponent<Camera>();
        return rig->AddComponent<RoadTourCamera>();
    }

    LogLevel m_level;
    Engine engine;
    LogCapture log;
};

TEST_F(RoadTourCameraTest, TravelsForwardAtItsSpeedAboveTheRailLookingAlongIt) {
    RoadTourCamera* tour = MakeTour(100); // 792 m
    Transform* t = tour->transform();
    // The first frame puts the camera on its tour, so the measured stretch starts from here and
    // spans the 59 frames that follow.
    engine.Frame(FRAME);
    const Vector3 first = t->position();
    float lastZ = first.z;
    for (int i = 0; i < 59; ++i) {
        engine.Frame(FRAME);
        EXPECT_GT(t->position().z, lastZ) << "frame " << i;
        lastZ = t->position().z;
    }
    const Vector3 p = t->position();
    EXPECT_NEAR(p.z - first.z, RoadTourCamera::DEFAULT_SPEED * 59 * FRAME, 1e-2f);
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    EXPECT_NEAR(p.y, RoadTourCamera::DEFAULT_HEIGHT, 1e-4f);
    // Up and behind the point it travels with.
    EXPECT_NEAR(tour->distance() - p.z, RoadTourCamera::DEFAULT_BEHIND, 1e-3f);
    const Vector3 forward = t->forward();
    EXPECT_GT(forward.z, 0.95f);
    EXPECT_LT(forward.y, 0.0f); // a little down, at the road ahead
    EXPECT_NEAR(forward.x, 0.0f, 1e-4f);
}

TEST_F(RoadTourCameraTest, FollowsTheRailWhereverItHeads) {
    RoadTourCamera* tour = MakeTour(100, Vector3::right);
    engine.RunFrames(30);
    const Vector3 p = tour->transform()->position();
    EXPECT_NEAR(p.x, tour->distance() - RoadTourCamera::DEFAULT_BEHIND, 1e-3f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    EXPECT_GT(tour->transform()->forward().x, 0.95f);
}

TEST_F(RoadTourCameraTest, InterpolatesBetweenRailPointsAndHoldsAtTheEnds) {
    // Ten points leave nine gaps, 9 x 8 = 72 m. At 12.5 m the answer lies between the points at 8
    // and 16; -5 is held at the start and 500 at the far end.
    RoadTourCamera* tour = MakeTour(10); // points every 8 m, 72 m long
    struct Case {
        float metres;
        float z;
    };
    for (const Case& c :
         std::vector<Case>{{0, 0}, {10, 10}, {12.5f, 12.5f}, {71.9f, 71.9f}, {-5, 0}, {500, 72}}) {
        Vector3 point;
        ASSERT_TRUE(tour->PointAt(c.metres, point)) << c.metres;
        EXPECT_NEAR(point.z, c.z, 1e-3f) << c.metres;
        EXPECT_NEAR(point.x, 0.0f, 1e-5f) << c.metres;
    }
}

TEST_F(RoadTourCameraTest, StartsOverBeforeTheEndOfTheRoad) {
    RoadTourCamera* tour = MakeTour(20); // 152 m: the tour loops over 7 .. 127 m
    Transform* t = tour->transform();
    bool looped = false;
    // Starts below any distance the tour can report, so the first frame can't be mistaken for a
    // loop.
    float last = -1.0f;
    // The run has to be long enough to cover the 120 m from 7 to 127, or looped would stay false.
    for (int i = 0; i < 6 * 60; ++i) {
        engine.Frame(FRAME);
        if (tour->distance() < last) looped = true;
        last = tour->distance();
        ASSERT_GE(tour->distance(), RoadTourCamera::DEFAULT_BEHIND - 1e-3f);
        ASSERT_LE(tour->distance(), 152.0f - RoadTourCamera::DEFAULT_LOOK_AHEAD + 1e-3f);
        ASSERT_GT(t->forward().z, 0.95f) << "frame " << i; // never turned round towards the start
    }
    EXPECT_TRUE(looped);
}

TEST_F(RoadTourCameraTest, WithoutARoadItStaysPutAndSaysSoOnce) {
    RoadTourCamera* tour = MakeTour(0);
    engine.RunFrames(10);
    EXPECT_EQ(tour->transform()->position(), Vector3::zero);
    // Ten frames ran without a road, so a warning repeated per frame would count 10 here.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    Vector3 point;
    EXPECT_FALSE(tour->PointAt(10.0f, point));
}

} // namespace
} // namespace zorbel
