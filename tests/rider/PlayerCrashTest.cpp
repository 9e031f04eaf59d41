/*
 * Puts the rider into contact with hazards and checks the cost in health, speed and heading, the
 * events, sounds and effects that follow, and how long the protection lasts. The fixture makes the
 * road, the event subscriptions and a rider at half speed; a test then adds a hazard and either
 * hands over a contact built by hand or lets the physics find one. Recorded calls pile up until
 * they are taken, so those from setting up are dropped first.
 */
#include <functional>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "engine/math/Random.h"
#include "rider/PlayerObstacle.h"

namespace zorbel::ridertest {
namespace {

class PlayerCrashTest : public PlayerWorldTest {
protected:
    void SetUp() override {
        MakeRoad();
        for (HermesEvent e : {HermesEvent::StatsCrashEnemy, HermesEvent::StatsCrashEnemyShield})
            heard.push_back(
                Hermes::Subscribe(e, Hermes::Callback([this, e] { events.push_back(ToString(e)); })));
        NewRider();
    }
    void NewRider() {
        // MakePlayer runs a frame and starts the race. What the recorders caught meanwhile is
        // thrown away, and the speed is set after that frame so that nothing has slowed it yet.
        MakePlayer();
        engine->SetSpeed(20.0f); // half of the top speed of 40: k = 0.5
        TakeCalls();
        TakeActions();
        events.clear();
    }

    /// A hazard on its own object, ahead of the rider.
    TestHazard* MakeHazard(PlayerHazardKind kind) {
        GameObject* go = GameObject::Create("hazard");
        go->transform()->SetPosition({0.0f, 0.0f, 60.0f});
        // Hit reads this pointer, so the latest hazard made is the one struck.
        hazardCollider = go->AddComponent<BoxCollider>();
        auto* hazard = go->AddComponent<TestHazard>();
        hazard->kind = kind;
        return hazard;
    }
    /// The start of a contact with the hazard, whose surface faces the rider along `normal`.
    void Hit(const Vector3& normal) {
        // Calling the handler directly lets no time pass, so the engine cannot slow down and
        // speeds can be compared exactly. The collider is dereferenced, so a hazard has to exist
        // first.
        Collision c;
        c.collider = hazardCollider;
        c.gameObject = hazardCollider->gameObject();
        c.contacts.push_back({player->transform()->position(), normal, -0.01f});
        player->OnCollisionEnter(c);
    }

    std::vector<std::string> events;
    std::vector<Subscription> heard; // after what it writes to, so it goes first
    BoxCollider* hazardCollider = nullptr;
};

struct CrashCase {
    const char* name;
    PlayerHazardKind kind;
    Vector3 normal;
    // Runs after NewRider, because it reaches through fixture pointers that NewRider replaces.
    std::function<void(PlayerCrashTest&)> before;
    const char* event; // "" for none
    float health;
    float speed;
    float crashSteer;
    bool crashWindow; // the crash window and the invulnerability start
};

TEST_F(PlayerCrashTest, ACrashCostsHealthSpeedAndHeadingUnlessProtected) {
    const Vector3 headOn = Vector3::back, fromTheLeft = Vector3::right;
    const auto none = [](PlayerCrashTest&) {};
    // TestHazard deals 0.2 by default, so traffic leaves 1 - 0.2 = 0.8, while an obstacle, or
    // traffic under nitro, costs 0.1. An unprotected crash takes a quarter of the speed, 20 to 15;
    // at speed 0 there is none to lose, yet health still falls and the crash window still opens.
    const std::vector<CrashCase> cases = {
        {"head-on into traffic", PlayerHazardKind::Traffic, headOn, none, "StatsCrashEnemy", 0.8f, 15.0f,
         -1.0f, true},
        {"glancing", PlayerHazardKind::Traffic, fromTheLeft, none, "StatsCrashEnemy", 0.8f, 15.0f, 1.0f,
         true},
        {"obstacle", PlayerHazardKind::Obstacle, headOn, none, "StatsCrashEnemy", 0.9f, 15.0f, -1.0f, true},
        {"invulnerable", PlayerHazardKind::Traffic, headOn,
         [](PlayerCrashTest& t) { t.shield->SetDisableDamage(true); }, "StatsCrashEnemyShield", 1.0f, 20.0f,
         0.0f, false},
        {"shield power", PlayerHazardKind::Traffic, headOn,
         [](PlayerCrashTest& t) { t.shield->ShieldActive = true; }, "StatsCrashEnemy", 1.0f, 20.0f, 0.0f,
         false},
        {"nitro power", PlayerHazardKind::Traffic, headOn,
         [](PlayerCrashTest& t) { t.player->SetNitroBoost(true); }, "StatsCrashEnemy", 0.9f, 20.0f, 0.0f,
         false},
        {"at the least speed", PlayerHazardKind::Traffic, headOn,
         [](PlayerCrashTest& t) { t.engine->SetSpeed(0.0f); }, "StatsCrashEnemy", 0.8f, 0.0f, 0.0f, true},
    };
    for (const CrashCase& c : cases) {
        SCOPED_TRACE(c.name);
        NewRider();
        MakeHazard(c.kind);
        c.before(*this);
        TakeCalls();
        TakeActions();
        Hit(c.normal);

        EXPECT_EQ(events, std::vector<std::string>{c.event});
        EXPECT_FLOAT_EQ(shield->Health, c.health);
        EXPECT_FLOAT_EQ(engine->Speed(), c.speed);
        EXPECT_FLOAT_EQ(player->CrashSteer(), c.crashSteer);
        EXPECT_EQ(player->CrashOn(), c.crashWindow);
        EXPECT_EQ(hazardCollider->enabled(), c.kind != PlayerHazardKind::Obstacle);
        EXPECT_TRUE(progress.crash) << "the race's statistics flag is raised";
        EXPECT_EQ(progress.crashSteps, Player::CRASH_ACHIEVEMENT_STEPS) << "the crash achievement moves on";
        progress.crash = false;
        progress.crashSteps = 0;
        std::vector<std::string> calls = {"CrashSound"};
        // The blinking is expected after the sound. Obstacle collisions are switched off here and
        // come back on once the invulnerability is over.
        if (c.crashWindow) {
            calls.push_back("Blink 1");
            EXPECT_TRUE(shield->DisableDamage());
            EXPECT_FALSE(ObstacleCollisionsSwitch);
        }
        EXPECT_EQ(TakeCalls(), calls);
        EXPECT_EQ(TakeActions(), (Effects{{PlayerParticlesActions::Nitro, STOPPED},
                                          {PlayerParticlesActions::Crash, PLAYED}}));
        Object::DestroyImmediate(player->gameObject());
        Object::DestroyImmediate(hazardCollider->gameObject());
    }
}

TEST_F(PlayerCrashTest, AfterTheLevelIsDoneOrWithSomethingHarmlessAContactOnlyStopsTheBody) {
    GameObject* wall = GameObject::Create("wall");
    // The wall carries no hazard component, so its contact may do no more than zero the velocity.
    hazardCollider = wall->AddComponent<BoxCollider>();
    body->SetVelocity({1.0f, 2.0f, 3.0f});
    Hit(Vector3::back);
    EXPECT_EQ(body->velocity(), Vector3::zero);

    MakeHazard(PlayerHazardKind::Traffic);
    Hermes::Broadcast(HermesEvent::LevelDone);
    body->SetVelocity({1.0f, 2.0f, 3.0f});
    Hit(Vector3::back);
    EXPECT_EQ(body->velocity(), Vector3::zero);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_TRUE(TakeActions().empty());
    EXPECT_EQ(shield->Health, 1.0f);
    EXPECT_EQ(engine->Speed(), 20.0f);
}

TEST_F(PlayerCrashTest, RidingIntoTrafficCrashesThroughTheContactsOfThePhysics) {
    MakeHazard(PlayerHazardKind::Traffic);
    // Six units ahead of the rider, at a height within its box, which spans y = 0.2 to 1.4. The
    // loop gives up after 20 frames, so a missed contact fails the check instead of hanging.
    hazardCollider->transform()->SetPosition({0.0f, 0.5f, 26.0f});
    int frames = 0;
    while (events.empty() && frames++ < 20)
        Frame(1.0f / 30.0f);
    EXPECT_EQ(events, std::vector<std::string>{"StatsCrashEnemy"});
    EXPECT_LT(shield->Health, 1.0f);
}

TEST_F(PlayerCrashTest, TheCrashWindowSpinsForTwoSecondsAndInvulnerabilityLastsThree) {
    MakeHazard(PlayerHazardKind::Traffic);
    Hit(Vector3::back);
    Frames(7); // 1.75 s
    EXPECT_TRUE(player->CrashOn());
    // Nine frames make 2.25 s, past the spin but still inside the invulnerability.
    Frames(2);
    EXPECT_FALSE(player->CrashOn());
    EXPECT_TRUE(shield->DisableDamage());
    Frames(4); // 3.25 s
    EXPECT_FALSE(shield->DisableDamage());
    EXPECT_TRUE(ObstacleCollisionsSwitch);
    EXPECT_EQ(TakeCalls().back(), "Blink 0");
}

TEST_F(PlayerCrashTest, ASecondInvulnerabilityWindowEndsWhenTheFirstDoes) {
    MakeHazard(PlayerHazardKind::Traffic);
    Hit(Vector3::back);
    Frames(8); // 2 s in
    Hermes::Broadcast(HermesEvent::PlayerResurrect);
    EXPECT_TRUE(player->CrashOn()) << "the resurrection restarts the crash window";
    // Counted from the resurrection at 2 s, three seconds of protection would last until 5 s, but
    // the first window ends it at 3 s. The crash window does restart: it runs from 2 s to 4 s and
    // is over at the last check, 4.25 s.
    Frames(5); // 3.25 s after the crash
    EXPECT_FALSE(shield->DisableDamage());
    EXPECT_TRUE(player->CrashOn());
    Frames(4);
    EXPECT_FALSE(player->CrashOn());
}

TEST_F(PlayerCrashTest, ACrashEndsAWheelieNormally) {
    willy->dampUp = willy->dampDown = 0.0f;
    player->SetWheelie(true);
    model->calls.clear();
    MakeHazard(PlayerHazardKind::Traffic);
    Hit(Vector3::back);
    EXPECT_FALSE(player->Wheelie());
    EXPECT_EQ(model->calls, std::vector<std::string>{"WillyEnd"});
}

TEST_F(PlayerCrashTest, AMineWobblesTheHeadingOneWayOrTheOtherForTwoSeconds) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        Random::InitState(seed);
        const float sign = Random::Range(-1, 1) == -1 ? -1.0f : 1.0f;
        // Seeding again makes ApplyMine repeat the draw above, so the direction it picks is known
        // beforehand.
        Random::InitState(seed);
        engine->SetSpeed(10.0f); // k = 0.25
        player->ApplyMine();
        EXPECT_TRUE(player->MineOn());
        EXPECT_FLOAT_EQ(player->MineSteer(), 0.25f * sign * 10.0f);
        const float yaw = player->Yaw();
        // The starting steer of 0.25 * 10 = 2.5 is cut to 1, and a full lock turns the heading 60
        // degrees a second, so 15 degrees in this frame.
        Frame();
        // Clamped to a full lock, then drifting back against its sign.
        EXPECT_FLOAT_EQ(player->MineSteer(), sign);
        EXPECT_NEAR(player->Yaw() - yaw, sign * 60.0f * DT, 1.0f);
        Frame();
        EXPECT_FLOAT_EQ(player->MineSteer(), sign * (1.0f - DT));
        // Nine frames in all since the mine, 2.25 s, which is past its two seconds.
        Frames(7);
        EXPECT_FALSE(player->MineOn());
    }
}

TEST_F(PlayerCrashTest, ObstacleParticlesCostALittleSpeedAndTheirOwnDamage) {
    player->ObstacleParticleHit(PlayerParticlesActions::ObstacleRock);
    // At half of the top speed the loss is 0.5 * 0.1, or 5 %: from 20 to 19.
    EXPECT_FLOAT_EQ(engine->Speed(), 20.0f * (1.0f - 0.5f * 0.1f));
    EXPECT_FLOAT_EQ(shield->Health, 0.9f);
    EXPECT_EQ(TakeActions(), (Effects{{PlayerParticlesActions::ObstacleRock, PLAYED}}));
}

} // namespace
} // namespace zorbel::ridertest
