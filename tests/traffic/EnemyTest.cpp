/*
 * Follows single vehicles through placing, driving, braking, wrecking and reuse, then checks the
 * trigger volumes that steer the spawner. A vehicle is put at a rail index and either driven by
 * fixed frames or prompted by calling its driver's callbacks directly, after which path index,
 * speed, stage entry, sounds and position are read back. The base fixture lays a straight road
 * whose slope a derived fixture can set, while the bend fixture builds its own curved surface and
 * navigation mesh. The trigger fixture adds an enabled spawner and a collider that does not belong
 * to the rider.
 */
#include <algorithm>
#include <limits>

#include <gtest/gtest.h>

#include "TrafficFixture.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "road/RoadBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "traffic/DisableEnemySpawner.h"
#include "traffic/EnableEnemySpawner.h"
#include "traffic/TriggerEnemySpanerChange.h"

namespace zorbel::traffictest {
namespace {

// The vehicle itself: its path, its on-stage entry, its ground following and its reset between lives.
class EnemyTest : public TrafficTest {
protected:
    // The rider starts at z 20, so a height of 20 * slope puts him on the surface whether the road
    // is level or rising. The slope has to be set before this runs.
    void SetUp() override {
        MakeLongRoad(slope);
        MakePlayer({0.0f, 20.0f * slope, 20.0f});
        Player::controlsEnable = false;
        car = MakeTemplate("Car");
    }
    float slope = 0.0f;
    Enemy* car = nullptr;
};

TEST_F(EnemyTest, PathIndexAdvancesOnReachAndClampsAtTheLastPoint) {
    EnemyPath path;
    int finished = 0;
    path.onFinishPath.Add([&finished] { ++finished; });
    const auto& rail = (*road->rails)[2].points;
    const int last = static_cast<int>(rail.size()) - 1;
    // The start index is the first argument plus the second, here last - 1 with nothing added.
    path.Initialize(last - 1, 0, RailType::Right);
    EXPECT_EQ(path.RightRail, RailType::Right) << "the outside neighbour of an outer lane is itself";
    EXPECT_EQ(path.LeftRail, RailType::Center);
    EXPECT_EQ(path.NextWayPoint(), rail[static_cast<std::size_t>(last)])
        << "second-to-last heads for the last";
    // Update is handed a position and steps the index when that position has reached the current
    // point. Passing the point itself counts as reaching it.
    path.Update(rail[static_cast<std::size_t>(last - 1)]);
    EXPECT_EQ(path.CurrentIndex(), last);
    path.Update(rail[static_cast<std::size_t>(last)]);
    EXPECT_EQ(path.CurrentIndex(), last + 1) << "may run one past the end";
    // The index may stand at last + 1, but the point lookup is held to the last point, so it never
    // reads past the rail.
    EXPECT_EQ(path.CurrentWayPoint(), rail[static_cast<std::size_t>(last)]);
    EXPECT_EQ(finished, 1);
    path.Update(rail[static_cast<std::size_t>(last)]);
    EXPECT_EQ(path.CurrentIndex(), last + 1);
    // The index has stopped growing, yet arriving at the end point again fires onFinishPath again.
    // Listeners must cope with more than one call.
    EXPECT_EQ(finished, 2);
    path.Update(Vector3::zero); // far from the point: stays
    EXPECT_EQ(path.CurrentIndex(), last + 1);

    path.Initialize(10, 6, RailType::Left);
    EXPECT_EQ(path.CurrentIndex(), 16);
    EXPECT_EQ(path.LeftRail, RailType::Left);
    // The offset counts from the current index and not from the position passed in: 16 + 20 = 36.
    // The lane changes in the same step, so GetPoint(2) reads point 38 of the centre rail.
    path.UpdateIndex(Vector3::zero, EnemyAI::CHANGE_RAIL_OFFSET, RailType::Center);
    EXPECT_EQ(path.CurrentIndex(), 36);
    EXPECT_EQ(path.Rail, RailType::Center);
    EXPECT_EQ(path.GetPoint(2), (*road->rails)[1].points[38]);
}

TEST_F(EnemyTest, AVehicleAtTheEndOfItsRailStopsThere) {
    const int last = LONG_RAIL_POINTS - 1;
    Enemy* e = Place(*car, RailType::Center, last - 1);
    // Four seconds let the car cover the last stretch. Its position is then noted and compared
    // after one more second, which tells standing at the end from passing through it.
    Frames(120, 1.0f / 30.0f);
    const Vector3 end = (*road->rails)[1].points[static_cast<std::size_t>(last)];
    const Vector3 p = e->transform()->position();
    Frames(30, 1.0f / 30.0f);
    // Arrival counts from MIN_DISTANCE away, so the car may stop short of the point; the extra 1
    // is slack.
    EXPECT_LT((p - end).magnitude(), EnemyPath::MIN_DISTANCE + 1.0f);
    EXPECT_LT((e->transform()->position() - p).magnitude(), 1.0f) << "it no longer moves";
}

TEST_F(EnemyTest, OnStageFollowsEnableAndDisableOnce) {
    Enemy* e = Place(*car, RailType::Left, 40);
    EXPECT_EQ(GameObstacle::onStage->size(), 1u);
    GameObstacle& o = e->Obstacle();
    EXPECT_EQ(o.gameObject, e->gameObject());
    EXPECT_EQ(o.enemyAI, e->AI());
    EXPECT_FLOAT_EQ(o.size, 4.5f) << "the box collider's depth";
    EXPECT_EQ(o.rail, RailType::Left);
    e->gameObject()->SetActive(false);
    EXPECT_TRUE(GameObstacle::onStage->empty());
    // Repeating a state must change nothing: a second switch-off finds no entry to remove, and a
    // second switch-on must not add a duplicate.
    e->gameObject()->SetActive(false);
    e->gameObject()->SetActive(true);
    e->gameObject()->SetActive(true);
    EXPECT_EQ(GameObstacle::onStage->size(), 1u);
    // Disabling the component alone has to take the entry off the stage too, even though the
    // object stays active.
    e->SetEnabled(false);
    EXPECT_TRUE(GameObstacle::onStage->empty());
    e->SetEnabled(true);
    GameObject::Destroy(e->gameObject());
    // A frame of zero length lets the destruction be carried out without any time passing for the
    // vehicle.
    Frame(0.0f);
    EXPECT_TRUE(GameObstacle::onStage->empty()) << "a destroyed vehicle leaves no dangling entry";
}

TEST_F(EnemyTest, EveryLifeStartsAfresh) {
    Enemy* e = Place(*car, RailType::Center, 40);
    // The car ahead in the same lane gives a reason to brake, and the two beside it close the ways
    // out, so a lane change cannot solve it.
    Enemy* ahead = Place(*car, RailType::Center, 42);
    ahead->SetSpeed(1.0f);
    Place(*car, RailType::Left, 41)->SetSpeed(1.0f); // boxed in: it has to brake
    Place(*car, RailType::Right, 41)->SetSpeed(1.0f);
    Game::SetStatus(GameStatus::Playing);
    // Waits at most four seconds and stops at the first braking frame. The assertion after the
    // loop turns a timeout into a failure instead of testing a car that did not brake.
    for (int i = 0; i < 120 && e->AI()->State() != EnemyAI::AIState::Brake; ++i)
        Frame(1.0f / 30.0f);
    ASSERT_EQ(e->AI()->State(), EnemyAI::AIState::Brake);
    // The crash side switches parts off while the vehicle is a wreck.
    e->GroundSampler()->SetEnabled(false);
    e->GetComponent<TestCrash>()->SetEnabled(false);
    e->gameObject()->SetActive(false);
    EXPECT_FALSE(e->engineAudioSource->enabled());
    // Switching off and on is one trip through the pool. Coming back has to undo the braking
    // state, the lowered speed and the parts that were disabled separately, or the next life would
    // inherit them.
    e->gameObject()->SetActive(true);
    EXPECT_EQ(e->AI()->State(), EnemyAI::AIState::Move);
    EXPECT_FALSE(e->AI()->RandomChangeEnabled());
    // Switching on restores the template's plain speed; SPEED_SCALE comes in only with Initialize,
    // which is why the last check of this test differs by that factor.
    EXPECT_FLOAT_EQ(e->Speed(), car->maxSpeed);
    EXPECT_TRUE(e->GroundSampler()->enabled());
    EXPECT_TRUE(e->AI()->enabled());
    EXPECT_TRUE(e->GetComponent<TestCrash>()->enabled());
    EXPECT_TRUE(e->engineAudioSource->enabled());
    e->Initialize(40, 2, 0.0f, -1.0f, -1.0f);
    EXPECT_FLOAT_EQ(e->Speed(), car->maxSpeed * SPEED_SCALE);
}

TEST_F(EnemyTest, SpeedIsTheBandOnlyWhenBothBoundsArePositive) {
    struct Case {
        float offset, maxNew, minNew, low, high;
    };
    // Columns are offset, upper bound, lower bound and the expected range before scaling. With a
    // bound missing the result is 25 plus the offset, so 25 + 5 = 30 even though an upper bound of
    // 40 is given. With both bounds positive the speed lies between 30 and 40.
    const Case cases[] = {
        {0.0f, -1.0f, -1.0f, 25.0f, 25.0f},
        {5.0f, 40.0f, -1.0f, 30.0f, 30.0f},
        {5.0f, 40.0f, 30.0f, 30.0f, 40.0f},
    };
    Enemy* e = Place(*car, RailType::Center, 40);
    for (const Case& c : cases) {
        e->Initialize(40, 1, c.offset, c.maxNew, c.minNew);
        EXPECT_GE(e->Speed(), c.low * SPEED_SCALE - 1e-3f);
        EXPECT_LE(e->Speed(), c.high * SPEED_SCALE + 1e-3f);
        // The drawn speed also becomes the maximum, which is the speed the vehicle goes back to
        // after braking.
        EXPECT_FLOAT_EQ(e->MaxSpeed(), e->Speed());
    }
}

TEST_F(EnemyTest, EngineFallsSilentOnTheRacesEndingEvents) {
    Enemy* e = Place(*car, RailType::Center, 40);
    Enemy* pooled = Place(*car, RailType::Left, 40);
    pooled->gameObject()->SetActive(false);
    ASSERT_TRUE(e->engineAudioSource->enabled());
    Hermes::Broadcast(HermesEvent::PlayerDied, DeathCause::ZeroHealth);
    EXPECT_FALSE(e->engineAudioSource->enabled());
    // Switched back on by hand before the next event, so that each event has to silence the engine
    // itself and cannot pass on the effect of the one before.
    e->engineAudioSource->SetEnabled(true);
    Hermes::Broadcast(HermesEvent::PlayerResurrect);
    EXPECT_FALSE(e->engineAudioSource->enabled()) << "stays off after a resurrection";
    e->engineAudioSource->SetEnabled(true);
    Hermes::Broadcast(HermesEvent::LevelDone);
    EXPECT_FALSE(e->engineAudioSource->enabled());
}

TEST_F(EnemyTest, TurnSignalsBrakeLightsAndTheExplosionSound) {
    Enemy* e = Place(*car, RailType::Center, 40);
    e->AI()->onLeft();
    e->AI()->onRight();
    // The argument of onBrake is the speed to drop to, and it is taken over at once without a
    // frame in between.
    e->AI()->onBrake(7.0f);
    EXPECT_FLOAT_EQ(e->Speed(), 7.0f);
    const std::vector<EnemyParticlesAction> expected = {
        EnemyParticlesAction::TurnLeft, EnemyParticlesAction::TurnRight, EnemyParticlesAction::Break};
    EXPECT_EQ(Effects(*e).actions, expected);
    e->AI()->onFinishBrake();
    EXPECT_FLOAT_EQ(e->Speed(), e->MaxSpeed());
    // The action is raised on the effects component, and the vehicle counts it as a posted
    // explosion, so the two have to be connected by this point.
    Effects(*e).CallAction(EnemyParticlesAction::ExplosionDestroy);
    EXPECT_EQ(e->ExplosionsPosted(), 1);
}

TEST_F(EnemyTest, TheHornSoundsOnceAsTheDriverStartsBrakingAndTheExplosionIsHeardAtTheRider) {
    AudioSystem& audio = Engine::Current().GetSystem<AudioSystem>();
    // 4410 samples at 44100 per second make a tenth of a second of mono sound, enough for both
    // events to have a clip to play.
    audio.clips().Add(AudioClip::FromSamples("beep", std::vector<std::int16_t>(4410, 1000), 1, 44100));
    for (const char* name : {"horn", "boom"}) {
        AudioEventBank::Event event;
        event.name = name;
        event.clips = {"beep"};
        audio.events().Add(event);
    }
    std::vector<std::pair<std::string, GameObject*>> posted;
    auto heard = audio.onPosted.Subscribe(
        [&posted](const std::string& name, GameObject* on) { posted.emplace_back(name, on); });
    // Set on the template before Place is called, so that the placed vehicle starts with both
    // event names.
    car->hornEvent = "horn";
    car->explosionEvent = "boom";
    Enemy* e = Place(*car, RailType::Center, 40);
    // Five calls in a row must give one horn. Only onFinishBrake makes it ready again, so the next
    // onBrake gives the second.
    for (int i = 0; i < 5; ++i)
        e->AI()->onBrake(7.0f); // a driver braking brakes frame after frame
    e->AI()->onFinishBrake();
    e->AI()->onBrake(6.0f);
    Effects(*e).CallAction(EnemyParticlesAction::ExplosionDestroy);
    // Both horns are posted on the car but the explosion on the rider's object, so the sound does
    // not depend on the wreck.
    const std::vector<std::pair<std::string, GameObject*>> expected = {
        {"horn", e->gameObject()}, {"horn", e->gameObject()}, {"boom", Player::instance->gameObject()}};
    EXPECT_EQ(posted, expected);
}

TEST_F(EnemyTest, AWreckStandsStill) {
    Enemy* e = Place(*car, RailType::Center, 40);
    // One frame of driving first, so the car is already under way when it is marked dead.
    Frame(1.0f / 30.0f);
    Crash(*e).dead = true;
    const Vector3 p = e->transform()->position();
    Frames(10, 1.0f / 30.0f);
    // Only x and z are compared, which leaves the height free to settle on the ground.
    EXPECT_FLOAT_EQ(e->transform()->position().z, p.z);
    EXPECT_FLOAT_EQ(e->transform()->position().x, p.x);
}

TEST_F(EnemyTest, ItIsTheRidersTrafficHazard) {
    Enemy* e = Place(*car, RailType::Center, 40);
    e->damage = 0.3f;
    // Read through the interface, so the kind and the damage must be available to code that does
    // not know the vehicle's type.
    const IPlayerHazard& hazard = *e;
    EXPECT_EQ(hazard.HazardKind(), PlayerHazardKind::Traffic);
    EXPECT_FLOAT_EQ(hazard.HazardDamage(), 0.3f);
}

class SlopedEnemyTest : public EnemyTest {
protected:
    // Done in the constructor because the test framework builds the fixture before it calls SetUp,
    // which reads the slope to shape the road and place the rider.
    SlopedEnemyTest() { slope = 0.1f; }
};

TEST_F(SlopedEnemyTest, GroundSamplesGiveThePitchAndTheVehicleKeepsToTheSurface) {
    Enemy* e = Place(*car, RailType::Center, 40);
    e->transform()->SetPosition(e->transform()->position() + Vector3(0.0f, 2.0f, 0.0f)); // dropped from above
    Frames(30, 1.0f / 30.0f);
    // A rise of 0.1 per unit is atan(0.1), about 5.71 degrees. It is negative because a nose
    // pointing up is a negative turn about x.
    const float expectedPitch = -Mathf::Atan(0.1f) * Mathf::Rad2Deg;
    // An angle may be reported as 354.29 instead of -5.71. Taking the difference from 0 folds both
    // to the same value, so the comparison holds either way.
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, e->GroundSampler()->pitch), expectedPitch, 0.3f);
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, e->GroundSampler()->roll), 0.0f, 0.3f);
    // The sampler's angles are checked after one second; the body gets two more seconds and a
    // wider tolerance to follow them.
    Frames(60, 1.0f / 30.0f);
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, e->transform()->eulerAngles().x), expectedPitch, 1.0f)
        << "the body leans into the slope";
    const Vector3 p = e->transform()->position();
    EXPECT_NEAR(p.y, p.z * 0.1f, 0.3f) << "on the surface, not where it was dropped";
}

// A bend like the levels' (about 290 m of radius): its surface and navigation mesh reach the verges' outer
// edges, VERGE_OUTER either side of the centre rail, and no further.
class BendEnemyTest : public TrafficTest {
protected:
    static constexpr float TURN_PER_POINT = 1.6f;
    static constexpr int BEND_POINTS = 120;

    void SetUp() override {
        {
            Engine::BuildScope scope;
            GameObject* go = GameObject::Create("Road");
            go->SetLayer(LayerMask::NameToLayer("Road"));
            road = go->AddComponent<Road>();
            road->rails =
                RoadBuilder::MakeCurvedRails(Vector3::zero, 0.0f, TURN_PER_POINT, LANE, BEND_POINTS);
            std::vector<Vector3> vertices;
            std::vector<NavMeshPolygon> polygons;
            Mesh surface;
            const auto& centre = (*road->rails)[1].points;
            // Point i gives two vertices, the left edge at 2i and the right edge at 2i + 1. The
            // direction across is taken from the centre rail to the right rail at the same point,
            // so the edges turn with the bend.
            for (std::size_t i = 0; i < centre.size(); ++i) {
                const Vector3 right = ((*road->rails)[2].points[i] - centre[i]).normalized();
                vertices.push_back(centre[i] - right * VERGE_OUTER);
                vertices.push_back(centre[i] + right * VERGE_OUTER);
            }
            // Stops one short of the last point, since a quad needs the point after it. For i = 1
            // the polygon is 2, 4, 5, 3 and its triangles are 2, 4, 5 and 2, 5, 3, which keeps the
            // same winding in both.
            for (int i = 0; i + 1 < BEND_POINTS; ++i) {
                const int a = i * 2;
                polygons.push_back({{a, a + 2, a + 3, a + 1}, NavMesh::WALKABLE_AREA});
                for (int v : {a, a + 2, a + 3, a, a + 3, a + 1})
                    surface.triangles.push_back(static_cast<std::uint32_t>(v));
            }
            surface.vertices = vertices;
            // A fatal failure here leaves SetUp, and the framework then skips the test body, so no
            // car is driven on a road without a navigation mesh.
            ASSERT_TRUE(go->AddComponent<NavMeshSurface>()->Build(vertices, polygons));
            go->AddComponent<MeshCollider>()->SetSharedMesh(surface);
        }
        MakePlayer({0.0f, 0.0f, -30.0f});
        Player::controlsEnable = false;
        car = MakeTemplate("Car");
    }

    /// How far `p` lies from the centre rail's line, across the road.
    float OffCentre(const Vector3& p) const {
        const auto& centre = (*road->rails)[1].points;
        // Starting from infinity lets the first segment set the value. A rail with fewer than two
        // points would return infinity.
        float best = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i + 1 < centre.size(); ++i) {
            // Heights are dropped, so a car riding above or below the rail is not counted as
            // further from it.
            const Vector3 a(centre[i].x, 0.0f, centre[i].z), b(centre[i + 1].x, 0.0f, centre[i + 1].z);
            const Vector3 flat(p.x, 0.0f, p.z);
            // t is how far along the segment the nearest point lies. Clamping it to 0 to 1
            // measures a position beyond either end to that end and not to the line's extension.
            const float t = Mathf::Clamp01(Vector3::Dot(flat - a, b - a) / (b - a).sqrMagnitude());
            best = std::min(best, Vector3::Distance(flat, a + (b - a) * t));
        }
        return best;
    }

    Enemy* car = nullptr;
};

TEST_F(BendEnemyTest, LaneChangesInQuickSuccessionDoNotCutTheBendOffTheRoad) {
    // Each change aims twenty points further on: two before the first is reached aim 46 points (370 m) ahead,
    // a straight line across the inside of the bend.
    Enemy* e = Place(*car, RailType::Left, 5);
    // Both changes are made before a frame runs, so the car has not moved and the two offsets of
    // twenty add up.
    e->Path().UpdateIndex(e->transform()->position(), EnemyAI::CHANGE_RAIL_OFFSET, RailType::Center);
    e->Path().UpdateIndex(e->transform()->position(), EnemyAI::CHANGE_RAIL_OFFSET, RailType::Right);
    // The largest distance over twenty seconds is kept, because a cut across the inside of the
    // bend could be over by the last frame.
    float worst = 0.0f;
    for (int i = 0; i < 600; ++i) {
        Frame(1.0f / 30.0f);
        worst = std::max(worst, OffCentre(e->transform()->position()));
    }
    EXPECT_LE(worst, VERGE_OUTER + 0.05f) << "held on the road and its verges";
    // Without this a car that got stuck at the edge of the verge would pass the distance check.
    EXPECT_GT(e->Path().CurrentIndex(), 46) << "it got to the point it aimed at and went on";
}

// The three trigger volumes answer only the rider.
class SpawnerTriggerTest : public EnemyTest {
protected:
    void SetUp() override {
        // The base setup has to come first: the spawner needs the road, the rider and the car
        // template it makes.
        EnemyTest::SetUp();
        spawner = MakeSpawner({{car, 1.0f, 0.0f}});
        spawner->SetEnabled(true);
        GameObject* go = GameObject::Create("Trigger");
        // The three triggers share one object. The tests call OnTriggerEnter directly, so no
        // volume needs a shape and nothing has to overlap.
        disable = go->AddComponent<DisableEnemySpawner>();
        enable = go->AddComponent<EnableEnemySpawner>();
        change = go->AddComponent<TriggerEnemySpanerChange>();
        GameObject* stranger = GameObject::Create("Stranger");
        strangerBox = stranger->AddComponent<BoxCollider>();
    }
    Collider& Rider() { return *player->GetComponent<BoxCollider>(); }

    EnemySpawner* spawner = nullptr;
    DisableEnemySpawner* disable = nullptr;
    EnableEnemySpawner* enable = nullptr;
    TriggerEnemySpanerChange* change = nullptr;
    BoxCollider* strangerBox = nullptr;
};

TEST_F(SpawnerTriggerTest, DisablePoolsTheUnseenAndStopsTheLoop) {
    for (int i = 0; i < 3; ++i)
        spawner->Tick();
    Enemy* seen = spawner->Item(1);
    // Only the middle car is seen, so pooling the unseen must keep exactly that one.
    for (int i = 0; i < 3; ++i)
        Crash(*spawner->Item(i)).visible = spawner->Item(i) == seen;
    // The stranger goes first, while there is still something to lose: all three cars and the
    // running loop have to be untouched.
    disable->OnTriggerEnter(*strangerBox);
    EXPECT_EQ(spawner->Count(), 3);
    EXPECT_TRUE(spawner->enabled());
    disable->OnTriggerEnter(Rider());
    ASSERT_EQ(spawner->Count(), 1);
    EXPECT_EQ(spawner->Item(0), seen);
    EXPECT_FALSE(spawner->enabled());
    const int spawned = spawner->SpawnedCount();
    // Three seconds cover several loop periods, so a loop that was still running would have
    // spawned.
    Frames(12, 0.25f);
    EXPECT_EQ(spawner->SpawnedCount(), spawned);
    EXPECT_GT(seen->transform()->position().z, 320.0f) << "what stays keeps driving";

    enable->OnTriggerEnter(*strangerBox);
    EXPECT_FALSE(spawner->enabled());
    enable->OnTriggerEnter(Rider());
    EXPECT_TRUE(spawner->enabled());
    Frames(3, 0.25f); // 0.75 s: the first wait is a full period
    EXPECT_EQ(spawner->SpawnedCount(), spawned);
    // This frame completes the first full second after enabling. The wait starts anew and does not
    // carry on from before the loop was stopped.
    Frame(0.25f);
    EXPECT_EQ(spawner->SpawnedCount(), spawned + 1);
}

TEST_F(SpawnerTriggerTest, ChangeCopiesTheStretchsSettingsButNotTheSpeeds) {
    Enemy* bus = MakeTemplate("Bus", 12.0f);
    spawner->speedOffset = 4.0f;
    change->updateFrecuency = 0.3f;
    change->maxEnemies = 4;
    change->minDistance = 150.0f;
    change->maxDistance = 300.0f;
    change->enemies = {{bus, 1.0f, 0.0f}};
    change->OnTriggerEnter(*strangerBox);
    // 10 is the spawner's own cap, so this shows that the stranger's entry copied nothing.
    EXPECT_EQ(spawner->maxEnemies, 10);
    change->OnTriggerEnter(Rider());
    EXPECT_FLOAT_EQ(spawner->updateFrecuency, 0.3f);
    EXPECT_EQ(spawner->maxEnemies, 4);
    EXPECT_FLOAT_EQ(spawner->minDistance, 150.0f);
    EXPECT_FLOAT_EQ(spawner->maxDistance, 300.0f);
    // The offset of 4 set above has to survive, since the trigger leaves the spawner's speeds
    // alone.
    EXPECT_FLOAT_EQ(spawner->speedOffset, 4.0f);
    ASSERT_EQ(spawner->enemies.size(), 1u);
    EXPECT_EQ(spawner->enemies[0].enemy.Get(), bus);
    // Position 0's pool still holds the first table's cars: they are reused first.
    spawner->Tick();
    ASSERT_EQ(spawner->Count(), 1);
    // The new table names the bus with a speed of 12, yet the first vehicle out has the car's
    // speed. Replacing the table does not empty the pools, so a change of kind shows only once the
    // old vehicles are used up.
    EXPECT_FLOAT_EQ(spawner->Item(0)->maxSpeed, car->maxSpeed);
}

TEST_F(SpawnerTriggerTest, ResetMakesTheBoxATrigger) {
    // The box is added before Reset is called, because Reset works on a collider that is already
    // on the object.
    auto* box = change->gameObject()->AddComponent<BoxCollider>();
    change->Reset();
    EXPECT_TRUE(box->isTrigger);
}

} // namespace
} // namespace zorbel::traffictest
