/*
 * Runs navigation agents on a sloped road inside the engine and checks who owns the position in
 * each mode. The fixture builds the road before each test, and MakeRider adds an object whose
 * agent is set up before it wakes. Frames then let the Drift component move the object and the
 * agent correct it. nextPosition() is the point on the mesh, while the transform sits a base
 * offset above it if the agent is allowed to move the object.
 */
#include "engine/nav/NavMeshAgent.h"
#include "NavTestMeshes.h"
#include "engine/EngineFixture.h"
#include "engine/nav/NavMeshSurface.h"

namespace zorbel::enginetest {
namespace {

constexpr float SLOPE = 0.1f; // the test road rises 1 m every 10 m

/// Moves its object each Update the way game code does: forward and, to be corrected, upward.
class Drift : public Component {
public:
    // The road rises 0.1 m per metre and the step rises 0.3, so without correction the object
    // would climb 0.2 m off the surface every frame.
    Vector3 step{0, 0.3f, 1};
    void Update() override { transform()->Translate(step, Space::World); }
};

// A sloped road, and a rider object carrying an agent with a base offset.
class NavMeshAgentTest : public EngineTest {
protected:
    NavMeshAgentTest() {
        const navtest::MeshInput strip = navtest::RoadStrip(200.0f, 10.0f, SLOPE);
        // A non-fatal check is used because fatal assertions return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(GameObject::Create("Road")->AddComponent<NavMeshSurface>()->Build(strip.vertices,
                                                                                      strip.polygons));
    }

    NavMeshAgent* MakeRider(const Vector3& at, bool updatePosition = true) {
        Engine::BuildScope scope; // the agent wakes with its settings in place
        GameObject* rider = GameObject::Create("Rider");
        rider->transform()->SetPosition(at);
        auto* agent = rider->AddComponent<NavMeshAgent>();
        agent->SetBaseOffset(OFFSET);
        agent->SetUpdatePosition(updatePosition);
        return agent;
    }

    // Gives the road point at x and z without the base offset: z = 50 lies at a height of 5.
    static Vector3 Ground(float x, float z) { return {x, SLOPE * z, z}; }
    static constexpr float OFFSET = 0.8f;
};

TEST_F(NavMeshAgentTest, KeepsTheObjectOnTheMeshAtItsBaseOffset) {
    // Starts 4 m above the road, which is at height 5 here, and must be pulled down to 5.8.
    NavMeshAgent* agent = MakeRider({2, 9, 50});
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(VecNear(agent->transform()->position(), Ground(2, 50) + Vector3(0, OFFSET, 0), 1e-3f))
        << "joins the mesh when it wakes";

    agent->gameObject()->AddComponent<Drift>();
    Frames(10);
    EXPECT_TRUE(VecNear(agent->transform()->position(), Ground(2, 60) + Vector3(0, OFFSET, 0), 1e-3f));
    EXPECT_TRUE(VecNear(agent->nextPosition(), Ground(2, 60), 1e-3f));

    agent->transform()->SetPosition({12, 6, 100}); // off the right verge
    Frame();
    // The mesh ends at x = 8, so 12 is brought back to the edge. z is 101 because Drift moves the
    // object before the agent corrects it.
    EXPECT_TRUE(VecNear(agent->transform()->position(), Ground(8, 101) + Vector3(0, OFFSET, 0), 1e-3f));

    ASSERT_TRUE(agent->Warp({-3, 16, 150}));
    // Warp takes effect at once, with no frame in between.
    EXPECT_TRUE(VecNear(agent->transform()->position(), Ground(-3, 150) + Vector3(0, OFFSET, 0), 1e-3f));
    LogCapture log;
    EXPECT_FALSE(agent->Warp({0, 0, 400}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no navigation mesh"));
}

TEST_F(NavMeshAgentTest, ADisabledAgentLeavesTheObjectAlone) {
    NavMeshAgent* agent = MakeRider({2, 0, 50});
    const Vector3 onMesh = agent->nextPosition();
    agent->SetEnabled(false); // airborne
    EXPECT_FALSE(agent->isOnNavMesh());
    agent->transform()->SetPosition({2, 9, 70});
    Frames(3);
    EXPECT_TRUE(VecNear(agent->transform()->position(), {2, 9, 70}));
    // The target lies over the road, but a disabled agent ignores it and keeps its last point.
    agent->SetNextPosition({0, 0, 120});
    EXPECT_TRUE(VecNear(agent->nextPosition(), onMesh));
    LogCapture log;
    EXPECT_FALSE(agent->Warp({0, 0, 120}));
    EXPECT_TRUE(VecNear(agent->transform()->position(), {2, 9, 70}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "disabled agent"));

    agent->SetEnabled(true); // landing
    EXPECT_TRUE(agent->isOnNavMesh());
    // Joining again starts from where the object is now, z = 70, not from the positions refused
    // while disabled. The height drops from 9 to 7 + 0.8.
    EXPECT_TRUE(VecNear(agent->transform()->position(), Ground(2, 70) + Vector3(0, OFFSET, 0), 1e-3f));
}

TEST_F(NavMeshAgentTest, WithoutUpdatePositionOnlyTheSimulatedPositionFollowsTheMesh) {
    NavMeshAgent* agent = MakeRider({3, 9, 40}, false);
    agent->gameObject()->AddComponent<Drift>();
    Frame();
    // One Drift step from (3, 9, 40) is left as it is, although the road is at height 4.1 there.
    EXPECT_TRUE(VecNear(agent->transform()->position(), {3, 9.3f, 41}, 1e-4f))
        << "the game's position stands";
    EXPECT_TRUE(agent->isOnNavMesh());

    agent->SetNextPosition({3, 4, 20});
    EXPECT_TRUE(VecNear(agent->nextPosition(), Ground(3, 20), 1e-3f));
    agent->SetNextPosition({3, 4, 500}); // nowhere near the road
    // A position out of reach of the mesh leaves the previous point in place.
    EXPECT_TRUE(VecNear(agent->nextPosition(), Ground(3, 20), 1e-3f));
    EXPECT_TRUE(VecNear(agent->transform()->position(), {3, 9.3f, 41}, 1e-4f));

    // Handed over frame after frame and read now and then: the last position handed over is the one found,
    // even once the agent has been switched off.
    for (float z : {25.0f, 30.0f, 35.0f}) {
        agent->SetNextPosition({-2, 4, z});
        Frame();
    }
    EXPECT_TRUE(VecNear(agent->nextPosition(), Ground(-2, 35), 1e-3f));
    agent->SetNextPosition({1, 4, 45});
    // No read happens between handing over the position and disabling, so the pending position
    // must survive the switch.
    agent->SetEnabled(false);
    EXPECT_TRUE(VecNear(agent->nextPosition(), Ground(1, 45), 1e-3f));
}

TEST_F(NavMeshAgentTest, AnAgentWokenBeforeItsMeshJoinsItWhenItArrives) {
    // Disabling the surface takes its mesh away, so the agent wakes with nothing to join.
    GameObject::Find("Road")->GetComponent<NavMeshSurface>()->SetEnabled(false);
    NavMeshAgent* agent = MakeRider({0, 1, 30}, false);
    EXPECT_FALSE(agent->isOnNavMesh());
    Frame();
    EXPECT_FALSE(agent->isOnNavMesh());
    GameObject::Find("Road")->GetComponent<NavMeshSurface>()->SetEnabled(true);
    // One frame is enough for the agent to find the mesh; the test does not tell it to look again.
    Frame();
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(VecNear(agent->nextPosition(), Ground(0, 30), 1e-3f));
}

} // namespace
} // namespace zorbel::enginetest
