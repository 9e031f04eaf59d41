/*
 * Checks what can hurt the rider: obstacles, kill zones and the zones that disarm them, holes in
 * the road, and meteorites that scatter mines. The tests hand colliders and collisions straight to
 * the enter and exit handlers, then read the outcome from the shield, the game status or the
 * component. Some of that state is shared: the collision switch is one static for all obstacles,
 * and the disarm zones write one flag on the shield. Objects whose components read their fields on
 * waking are put together inside a BuildScope. The meteorite fixture builds on the hazard one and
 * follows a flight from trigger to landing.
 */
#include "ItemFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collision.h"
#include "engine/render/Material.h"
#include "items/DisableKillZone.h"
#include "items/Hole.h"
#include "items/KillZone.h"
#include "items/Meteorite.h"
#include "items/MeteoriteTrigger.h"
#include "items/MineItem.h"
#include "items/Obstacle.h"
#include "traffic/PathFinding.h"

namespace zorbel::itemtest {
namespace {

class HazardTest : public ItemWorldTest {
protected:
    void SetUp() override {
        MakeRoad();
        MakePlayer();
        TakeActions();
    }
    // The scope lets the layer, place and box be set before the obstacle wakes. The box is centred
    // 0.5 up with a height of 1, so it stands on the ground, and its depth of 2 is what the record
    // reports as size.
    Obstacle* MakeObstacle(const Vector3& at) {
        Engine::BuildScope scope;
        GameObject* go = GameObject::Create("rock");
        go->SetLayer(LayerMask::NameToLayer("Obstacle"));
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetCenter({0.0f, 0.5f, 0.0f});
        box->SetSize({1.0f, 1.0f, 2.0f});
        return go->AddComponent<Obstacle>();
    }
    // The zone component is added last, so the trigger box is already on the object when it
    // arrives.
    template <typename T>
    T* MakeZone(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<BoxCollider>()->isTrigger = true;
        return go->AddComponent<T>();
    }
    // A collider that does not belong to the rider, for checking that a zone ignores it. Each call
    // makes a new object.
    Collider& Stone() {
        GameObject* go = GameObject::Create("stone");
        return *go->AddComponent<BoxCollider>();
    }
};

TEST_F(HazardTest, AnObstacleTakesTheStrictlyNearestLane) {
    // The rails run along x = -4, 0 and 4; halfway between two lanes keeps the lower one.
    struct Case {
        float x;
        RailType lane;
    };
    // At -2 the left and centre rails are both 2 away, and the tie stays with Left; at 2 it stays
    // with Center in the same way. At 2.1 the right rail is 1.9 away against 2.1, so it wins. Past
    // the outermost rail, as at 9, the outermost lane is kept.
    const Case cases[] = {{-4.0f, RailType::Left},   {-2.5f, RailType::Left},  {-2.0f, RailType::Left},
                          {-1.5f, RailType::Center}, {2.0f, RailType::Center}, {2.1f, RailType::Right},
                          {9.0f, RailType::Right}};
    for (const Case& c : cases) {
        Obstacle* o = MakeObstacle({c.x, 0.0f, 100.0f});
        Frame(0.0f);
        EXPECT_EQ(o->railType, c.lane) << "x = " << c.x;
        EXPECT_EQ(o->Record().rail, c.lane);
    }
}

TEST_F(HazardTest, AnObstacleIsAStandingLaneOccupantWhileEnabled) {
    Obstacle* o = MakeObstacle({4.0f, 0.0f, 100.0f});
    Frame(0.0f);
    const GameObstacle& record = o->Record();
    EXPECT_EQ(record.gameObject, o->gameObject());
    EXPECT_EQ(record.enemyAI, nullptr);
    EXPECT_EQ(record.speed, 0.0f);
    EXPECT_FLOAT_EQ(record.size, 2.0f) << "the depth of its box";
    EXPECT_EQ(record.position, Vector3(4.0f, 0.0f, 100.0f));
    EXPECT_TRUE(GameObstacle::IsOnStage(&record));
    // Being on stage follows the object's active state both ways, so traffic stops counting an
    // obstacle that is switched off and counts it again when it returns.
    o->gameObject()->SetActive(false);
    EXPECT_FALSE(GameObstacle::IsOnStage(&record));
    o->gameObject()->SetActive(true);
    EXPECT_TRUE(GameObstacle::IsOnStage(&record));
    Object::Destroy(o->gameObject());
    // Destroy takes effect with a frame, so one of zero length is run before looking.
    Frame(0.0f);
    EXPECT_FALSE(GameObstacle::IsOnStage(&record));
}

TEST_F(HazardTest, AnObstacleGetsATriggerTwinForTrafficAndCrashesTheRider) {
    Obstacle* o = MakeObstacle({0.0f, 0.0f, 100.0f});
    ASSERT_NE(o->TriggerBox(), nullptr);
    EXPECT_TRUE(o->TriggerBox()->isTrigger);
    EXPECT_FALSE(o->SolidBox()->isTrigger);
    // The twin has to cover the same space as the solid box, or traffic would sense the obstacle
    // at another place than where the rider hits it.
    EXPECT_EQ(o->TriggerBox()->center(), o->SolidBox()->center());
    EXPECT_EQ(o->TriggerBox()->size(), o->SolidBox()->size());
    EXPECT_EQ(o->HazardKind(), PlayerHazardKind::Obstacle);

    // The collision is filled in by hand and given to the player, so no ride up to the obstacle is
    // needed.
    Collision c;
    c.collider = o->SolidBox();
    c.gameObject = o->gameObject();
    player->OnCollisionEnter(c);
    EXPECT_FLOAT_EQ(shield->Health, 1.0f - shield->ObstacleDamage);
    EXPECT_FALSE(o->SolidBox()->enabled()) << "an obstacle crashed into is switched off";
}

TEST_F(HazardTest, TheRidersInvulnerabilityClearsTheObstaclesOwnCollisionSwitch) {
    Obstacle* o = MakeObstacle({0.0f, 0.0f, 100.0f});
    Collision c;
    c.collider = o->SolidBox();
    c.gameObject = o->gameObject();
    // The switch is static, so one crash clears it for all obstacles. The test waits until it is
    // set again, which also leaves it as later tests expect to find it.
    EXPECT_TRUE(Obstacle::EnableCollisions);
    player->OnCollisionEnter(c);
    EXPECT_FALSE(Obstacle::EnableCollisions) << "cleared while the rider blinks";
    Frames(16); // 4 s, past the 3 s window
    EXPECT_TRUE(Obstacle::EnableCollisions);
}

TEST_F(HazardTest, AnObstacleDropsARailFollowerAtItsCreation) {
    GameObject* go = nullptr;
    {
        Engine::BuildScope scope;
        go = GameObject::Create("rolling-rock");
        go->AddComponent<BoxCollider>();
        // The rail follower is already on the object when the obstacle wakes, and is looked for
        // again only after a frame.
        go->AddComponent<PathFinding>();
        go->AddComponent<Obstacle>();
    }
    Frame(0.0f);
    EXPECT_EQ(go->GetComponent<PathFinding>(), nullptr) << "a standing obstacle follows no rail";
    EXPECT_NE(go->GetComponent<Obstacle>(), nullptr);
}

TEST_F(HazardTest, WithNoRoadAnObstacleStandsOnTheFirstLane) {
    Object::Destroy(road->gameObject());
    Frame(0.0f);
    // With a road, x = 4 lies right on the rail of the right lane; Left shows that the fallback
    // was used and not a distance.
    EXPECT_EQ(Obstacle::NearestLane({4.0f, 0.0f, 10.0f}), RailType::Left);
}

TEST_F(HazardTest, AKillZoneKillsTheRiderOnlyInTheAirAndOnlyWhenArmed) {
    struct Case {
        bool airborne, disarmed, dies;
    };
    // The rider that dies comes last: it takes no more rides.
    const Case cases[] = {{false, false, false}, {true, true, false}, {true, false, true}};
    // The grounded case has to come first, because nothing in the loop brings a launched rider
    // back down.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "airborne " << c.airborne << " disarmed " << c.disarmed);
        // A new listener for each pass, so its list starts empty and holds this pass's events
        // only.
        PickupEvents bus;
        auto* zone = MakeZone<KillZone>("kill-zone");
        if (c.airborne) Launch({0.0f, 6.0f, 30.0f});
        // One short step after the launch, so the rider is still in the air when it enters the
        // zone.
        Frame(0.05f);
        shield->DisableKillZone = c.disarmed;
        zone->OnTriggerEnter(Stone());
        EXPECT_TRUE(bus.events.empty()) << "anything but the rider is ignored";
        zone->OnTriggerEnter(*RiderBox());
        // The event is sent whether or not the rider dies; being on the ground or disarmed only
        // prevents the death.
        EXPECT_EQ(bus.events, std::vector<std::string>{"KillZoneEntered"});
        EXPECT_EQ(Game::Status() == GameStatus::Dead, c.dies);
    }
}

TEST_F(HazardTest, LeavingOneOfTwoOverlappingDisarmZonesArmsTheKillZonesAgain) {
    auto* a = MakeZone<DisableKillZone>("bridge-a");
    auto* b = MakeZone<DisableKillZone>("bridge-b");
    a->OnTriggerEnter(*RiderBox());
    EXPECT_TRUE(shield->DisableKillZone);
    b->OnTriggerEnter(*RiderBox());
    // The zones share a flag and not a count. The rider is still inside the second zone here, yet
    // leaving the first clears the flag for both.
    a->OnTriggerExit(*RiderBox());
    EXPECT_FALSE(shield->DisableKillZone);
    b->OnTriggerEnter(Stone());
    EXPECT_FALSE(shield->DisableKillZone);
}

TEST_F(HazardTest, AHoleWritesItsWorldCentreAndRadiiIntoTheSharedRoadMaterial) {
    auto material = std::make_shared<Material>("road");
    GameObject* piece = GameObject::Create("road-piece");
    piece->AddComponent<MeshFilter>();
    piece->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    for (bool first : {true, false}) {
        // The scope closes at the end of each pass, so each hole wakes with its lists, radii and
        // slot already set.
        Engine::BuildScope scope;
        GameObject* go = GameObject::Create(first ? "hole-a" : "hole-b");
        go->transform()->SetPositionAndRotation({10.0f, 0.0f, 50.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f));
        auto* hole = go->AddComponent<Hole>();
        // The null entry must be passed over without keeping the hole from reaching the real
        // piece.
        hole->meshRenders = {piece, nullptr};
        hole->center = {first ? 1.0f : 2.0f, 0.0f, 0.0f};
        hole->radio = {first ? 3.0f : 4.0f, 1.0f, 2.0f};
        // Picks the slot: the first hole writes the A vectors and the other the B vectors, so two
        // holes can share one material without overwriting each other.
        hole->isFirstHole = first;
    }
    Frame(0.0f);
    const Vector4 centerA = material->GetVector(Hole::CENTER_A);
    const Vector4 centerB = material->GetVector(Hole::CENTER_B);
    // Turned a quarter about y, the hole's own x points down world -z.
    EXPECT_NEAR(Vector3::Distance(Vector3(centerA), {10.0f, 0.0f, 49.0f}), 0.0f, 1e-4f);
    // A local centre of 2 on x turns into -2 on z, so 50 becomes 48.
    EXPECT_NEAR(Vector3::Distance(Vector3(centerB), {10.0f, 0.0f, 48.0f}), 0.0f, 1e-4f);
    EXPECT_EQ(centerA.w, 0.0f);
    // The radii are written as they were set, not turned with the hole, and w is filled with 0.
    EXPECT_EQ(material->GetVector(Hole::RADIO_A), Vector4(3.0f, 1.0f, 2.0f, 0.0f));
    EXPECT_EQ(material->GetVector(Hole::RADIO_B), Vector4(4.0f, 1.0f, 2.0f, 0.0f));
}

// Sets up a meteorite 60 up and 50 short of its landing point, with a trigger that knows the
// flight's settings and a mine template to scatter.
class MeteoriteTest : public HazardTest {
protected:
    void SetUp() override {
        HazardTest::SetUp();
        mine = MakeTemplate<MineItem>("mine");
        {
            // The effects have to be assigned before the meteorite wakes, because it hides its
            // mesh and stops both effects at creation. These two are bare objects without a
            // particle system.
            Engine::BuildScope scope;
            GameObject* go = GameObject::Create("meteorite");
            go->transform()->SetPosition({0.0f, 60.0f, 150.0f});
            GameObject* rock = GameObject::Create("rock", go->transform());
            rock->AddComponent<MeshFilter>();
            mesh = rock->AddComponent<MeshRenderer>();
            meteorite = go->AddComponent<Meteorite>();
            meteorite->explotionParticle = GameObject::Create("explosion", go->transform());
            meteorite->trailParticle = GameObject::Create("trail", go->transform());
        }
        end = GameObject::Create("landing")->transform();
        end->SetPosition({0.0f, 0.0f, 200.0f});
        GameObject* zone = GameObject::Create("meteorite-trigger");
        zone->SetLayer(LayerMask::NameToLayer("Trigger"));
        triggerBox = zone->AddComponent<BoxCollider>();
        triggerBox->isTrigger = true;
        trigger = zone->AddComponent<MeteoriteTrigger>();
        trigger->meteorite = meteorite;
        trigger->endPosition = end;
        trigger->minesItems = {mine->gameObject()};
        // Tests change the trigger's fields after this, so they have to be read when the rider
        // enters and not kept from creation.
        trigger->meteoriteSpeed = 100.0f;
    }
    bool Playing(const Ref<GameObject>& effect) const { return Meteorite::IsPlaying(effect); }

    MineItem* mine = nullptr;
    Meteorite* meteorite = nullptr;
    MeshRenderer* mesh = nullptr;
    Transform* end = nullptr;
    BoxCollider* triggerBox = nullptr;
    MeteoriteTrigger* trigger = nullptr;
};

TEST_F(MeteoriteTest, ItHidesUntilTheRiderRidesIntoItsTrigger) {
    EXPECT_FALSE(mesh->enabled());
    EXPECT_FALSE(Playing(meteorite->trailParticle));
    EXPECT_FALSE(Playing(meteorite->explotionParticle));
    // An entry by anything else must not use up the trigger, which fires only once.
    trigger->OnTriggerEnter(Stone());
    EXPECT_FALSE(meteorite->IsFlying());

    trigger->OnTriggerEnter(*RiderBox());
    EXPECT_TRUE(meteorite->IsFlying());
    EXPECT_TRUE(mesh->enabled());
    EXPECT_TRUE(Playing(meteorite->trailParticle));
    EXPECT_FALSE(triggerBox->enabled()) << "it fires once";
    const Vector3 toEnd = (end->position() - meteorite->transform()->position()).normalized();
    EXPECT_NEAR(Vector3::Distance(meteorite->transform()->forward(), toEnd), 0.0f, 1e-4f);
}

TEST_F(MeteoriteTest, ItFliesAtItsSpeedAndLandsWithoutOvershooting) {
    trigger->spawnMines = false;
    trigger->OnTriggerEnter(*RiderBox());
    const float distance =
        Vector3::Distance(meteorite->transform()->position(), end->position()); // about 78 m
    const Vector3 start = meteorite->transform()->position();
    Frame(0.25f);
    EXPECT_NEAR(Vector3::Distance(meteorite->transform()->position(), start), 25.0f, 1e-3f);
    // At 100 m/s a frame covers 25 m. The way is about 78.1 m, so three more frames make four in
    // all, enough for 100 m; the last step has to be cut short at the landing point.
    Frames(static_cast<int>(distance / 25.0f), 0.25f);
    EXPECT_FALSE(meteorite->IsFlying());
    EXPECT_LT(Vector3::Distance(meteorite->transform()->position(), end->position()), 1.0f);
    EXPECT_FALSE(mesh->enabled());
    EXPECT_FALSE(Playing(meteorite->trailParticle));
    EXPECT_TRUE(Playing(meteorite->explotionParticle));
    EXPECT_TRUE(meteorite->Mines().empty());
}

TEST_F(MeteoriteTest, EffectsWithParticleSystemsArePlayedAndStoppedThroughThem) {
    GameObject* rock = meteorite->gameObject();
    // Removed at once, so that the new meteorite is the only one on the object when it wakes with
    // its own effects.
    Object::DestroyImmediate(meteorite);
    {
        Engine::BuildScope scope;
        meteorite = rock->AddComponent<Meteorite>();
        for (Ref<GameObject>* fx : {&meteorite->trailParticle, &meteorite->explotionParticle}) {
            GameObject* go = GameObject::Create("effect", rock->transform());
            // A looping effect does not run out by itself, so a trail found not playing must have
            // been stopped.
            go->AddComponent<ParticleSystem>()->main().loop = true;
            *fx = go;
        }
    }
    // The trigger still refers to the meteorite just destroyed and has to be given the new one.
    trigger->meteorite = meteorite;
    trigger->spawnMines = false;
    EXPECT_FALSE(Playing(meteorite->trailParticle)) << "stopped at creation, though they play on awake";
    EXPECT_FALSE(Playing(meteorite->explotionParticle));
    trigger->OnTriggerEnter(*RiderBox());
    EXPECT_TRUE(Playing(meteorite->trailParticle));
    EXPECT_TRUE(meteorite->trailParticle->activeSelf());
    Frames(6, 0.25f);
    ASSERT_FALSE(meteorite->IsFlying());
    EXPECT_FALSE(Playing(meteorite->trailParticle));
    EXPECT_TRUE(Playing(meteorite->explotionParticle));
}

TEST_F(MeteoriteTest, LandingScattersAtMostTheCeilingOfItsDrawOnTheNavigationMesh) {
    trigger->maxCountCreateMines = 2.3f;
    trigger->radioMinesSwapn = 12.0f;
    std::size_t most = 0;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        // Fixed seeds make the draws the same in each run.
        Random::InitState(seed);
        // The last landing left the meteorite at its end point, so it is put back before each
        // flight. Init is called directly, without the trigger, and LookAt then turns it toward
        // the landing point as the rider's entry otherwise would.
        meteorite->transform()->SetPosition({0.0f, 60.0f, 150.0f});
        meteorite->Init(end->position(), true, 100.0f, {mine->gameObject()}, 12.0f, 2.3f);
        meteorite->transform()->LookAt(end->position());
        // Mines() keeps the mines of earlier landings, so each landing is counted as a difference.
        const std::size_t before = meteorite->Mines().size();
        Frames(6, 0.25f);
        ASSERT_FALSE(meteorite->IsFlying());
        const std::size_t made = meteorite->Mines().size() - before;
        EXPECT_LE(made, 3u);
        most = std::max(most, made);
    }
    // The limit is also reached: a draw above 2 rounds up to 3, and at least one of the twelve
    // landings has to place all three mines.
    EXPECT_EQ(most, 3u);
    for (const Ref<GameObject>& m : meteorite->Mines()) {
        const Vector3 p = m->transform()->position();
        EXPECT_NEAR(p.y, 0.0f, 1e-3f) << "on the navigation mesh";
        EXPECT_LE(std::abs(p.x), VERGE_OUTER + 1e-3f);
        EXPECT_LE(Vector3::Distance(p, end->position()), 12.0f + 1e-3f);
        EXPECT_NE(m->GetComponent<MineItem>(), nullptr);
    }
}

// The count is static and needs no scene. Any draw above zero gives at least one mine, 0.01 giving
// 1; whole numbers stay as they are, and zero or less gives none.
TEST(MeteoriteCountTest, TheMineCountIsTheCeilingOfAPositiveDraw) {
    const std::pair<float, int> cases[] = {{0.0f, 0}, {-1.0f, 0}, {0.01f, 1},
                                           {2.3f, 3}, {3.0f, 3},  {5.0f, 5}};
    for (const auto& [c, n] : cases)
        EXPECT_EQ(Meteorite::MineCount(c), n) << c;
}

} // namespace
} // namespace zorbel::itemtest
