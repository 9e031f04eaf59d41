/*
 * Checks the rider's health and shield: damage and the share an upgrade absorbs, the timed shield
 * power, death and resurrection, verges and pickups. Tests act on PlayerShield directly, through a
 * collider handed to OnTriggerEnter, or through a Hermes broadcast, and then run frames where time
 * matters. What comes out is read from the recorded effects, the model calls, the bus events and
 * the game status. The Take helpers empty their record as they read it, so each check sees only
 * what happened since the last one. Saved levels must be set before the rider is built.
 */
#include <cmath>

#include "MovesFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "rider/IRiderPickup.h"
#include "rider/RiderProgress.h"
#include "rider/ShieldParticle.h"

namespace zorbel::ridertest {
namespace {

using DamageType = PlayerShield::DamageType;

/// A pickup of any kind, with its trigger, that remembers being used up.
class TestPickup : public Component, public IRiderPickup {
public:
    RiderPickupKind PickupKind() const override { return kind; }
    float PickupValue() const override { return value; }
    PlayerParticlesActions PickupAction() const override { return action; }
    void SwitchOff() override { switchedOff = true; }

    // Public and set after AddComponent, so one class can play every kind of pickup. The defaults
    // matter only where a test leaves a field alone.
    RiderPickupKind kind = RiderPickupKind::Health;
    float value = 0.0f;
    PlayerParticlesActions action = PlayerParticlesActions::ObstacleOil;
    bool switchedOff = false;
};

class ShieldTest : public MovesTest {
protected:
    // With the default rows, level 0 absorbs nothing and level 1 a quarter of each hit. The lambda
    // keeps its own copy of the rows.
    void MakeShieldRider(std::vector<ShieldElement> rows = {{0, 0.0f}, {300, 0.25f}}) {
        MakeMovesRider([this, rows] {
            shield->upgrades = rows;
            GameObject* go = parts->gameObject();
            body = go->AddComponent<Rigidbody>();
            collider = go->AddComponent<BoxCollider>();
            // A collider that is off on purpose (a ragdoll bone) stays off through death and resurrection.
            bone = GameObject::Create("bone", go->transform())->AddComponent<BoxCollider>();
            bone->SetEnabled(false);
        });
        // Drops the effects asked for while the rider was set up, so a test starts from an empty
        // record.
        TakeActions();
    }
    /// Sets the health and shows its damage state, as a hit that costs nothing would.
    void ShowHealth(float health) {
        // Writing Health alone shows nothing; the damage state is worked out again in ApplyDamage,
        // which a zero hit runs without changing the value.
        shield->Health = health;
        shield->ApplyDamage(0.0f);
    }
    // Calls the trigger handler by hand, so no physics step is needed. The collider sits on a
    // child of the pickup, which means the shield has to look above the collider to find it.
    TestPickup* Touch(RiderPickupKind kind, float value) {
        GameObject* go = GameObject::Create("pickup");
        auto* pickup = go->AddComponent<TestPickup>();
        pickup->kind = kind;
        pickup->value = value;
        auto* trigger = GameObject::Create("trigger", go->transform())->AddComponent<BoxCollider>();
        trigger->isTrigger = true;
        shield->OnTriggerEnter(*trigger);
        return pickup;
    }

    Rigidbody* body = nullptr;
    BoxCollider* collider = nullptr;
    BoxCollider* bone = nullptr;
};

TEST_F(ShieldTest, TheShieldRowAbsorbsItsShareOfEveryHit) {
    progress.shield = 1;
    MakeShieldRider();
    EXPECT_EQ(shield->Index(), 1);
    EXPECT_EQ(shield->Health, 1.0f);
    shield->ApplyDamage(0.4f);
    // The row takes a quarter of 0.4, so 0.3 gets through and 1.0 falls to 0.7.
    EXPECT_FLOAT_EQ(shield->Health, 0.7f);
}

TEST_F(ShieldTest, ADamagedSavedShieldLevelIsLoggedAndRidesTheTopRow) {
    progress.shield = -3;
    // Must exist before the rider is built, since that is when the saved level is looked up.
    LogCapture log;
    MakeShieldRider();
    EXPECT_TRUE(log.Has(LogLevel::Error, "Shield Upgrade : index is not valid"));
    EXPECT_EQ(shield->Index(), 0);
}

TEST_F(ShieldTest, TheDamageStateFollowsStrictBandsAndShowsOnlyChanges) {
    MakeShieldRider();
    struct Step {
        float health;
        DamageType state;
        Actions actions;
    };
    // The steps share one rider and depend on their order. The edges 0.5, 0.8 and 0.3 each follow
    // a step inside a neighbouring band and keep its state: 0.5 after 0.45 stays Mid, though
    // coming from 0.6 it would have stayed Low.
    const Step steps[] = {
        {0.9f, DamageType::None, {}},
        // 0.9 to 0.4 in one hit skips the low band.
        {0.4f, DamageType::Mid, {{A::MidDamage, PLAY}, {A::LowDamage, STOP}, {A::HightDamage, STOP}}},
        {0.45f, DamageType::Mid, {}},
        {0.5f, DamageType::Mid, {}}, // band edges change nothing
        {0.6f, DamageType::Low, {{A::LowDamage, PLAY}, {A::MidDamage, STOP}, {A::HightDamage, STOP}}},
        {0.8f, DamageType::Low, {}},
        {0.2f, DamageType::Hight, {{A::HightDamage, PLAY}, {A::LowDamage, STOP}, {A::MidDamage, STOP}}},
        {0.3f, DamageType::Hight, {}},
        {0.85f, DamageType::None, {{A::LowDamage, STOP}, {A::MidDamage, STOP}, {A::HightDamage, STOP}}},
    };
    for (const Step& s : steps) {
        ShowHealth(s.health);
        EXPECT_EQ(shield->GetDamageType(), s.state) << s.health;
        // An exact match, so an empty list proves that no effect was repeated while the state
        // held.
        EXPECT_EQ(TakeActions(), s.actions) << s.health;
    }
}

TEST_F(ShieldTest, TheShieldPowerProtectsForNineSecondsAndARestartCountsAgain) {
    ShieldParticle* effect = nullptr;
    // The effect is added as a child while the rider is being put together, so that the shield can
    // find it.
    MakeMovesRider([this, &effect] {
        effect = GameObject::Create("shield effect", parts->gameObject()->transform())
                     ->AddComponent<ShieldParticle>();
    });
    TakeActions();
    shield->ActiveShield();
    EXPECT_TRUE(effect->emitting);
    EXPECT_EQ(effect->Duration(), 9.0f);
    EXPECT_TRUE(shield->ShieldActive && shield->ShieldEnable && shield->DisableDamage());
    EXPECT_EQ(TakeActions(), (Actions{{A::Shield, PLAY}}));
    // Unprotected, this hit would leave 0.4 and show the middle damage state.
    shield->ApplyDamage(0.6f);
    EXPECT_EQ(shield->Health, 1.0f);
    EXPECT_TRUE(parts->actions.empty()); // not even the damage state moves

    Frames(20); // 5 s
    shield->ActiveShield();
    EXPECT_EQ(effect->TimeLeft(), 9.0f); // the countdown starts over too
    // The first run had 4 s left at the restart, so it would have ended well within these frames.
    // 35 frames of 0.25 s make 8.75 s, and the single frame after them completes the nine.
    Frames(35);                          // 8.75 s after the restart
    EXPECT_TRUE(shield->ShieldActive);
    Frame();
    EXPECT_FALSE(shield->ShieldActive || shield->ShieldEnable || shield->DisableDamage());
    EXPECT_EQ(TakeActions().back(), std::make_pair(A::Shield, STOP));
    EXPECT_FALSE(effect->emitting);

    shield->ActiveShield();
    shield->InterruptShield();
    EXPECT_FALSE(shield->ShieldActive || shield->ShieldEnable || shield->DisableDamage());
    // Ten seconds, longer than a whole run of the power, so a timer left over from the interrupted
    // one would have come due.
    Frames(40);
    EXPECT_FALSE(shield->ShieldActive); // the stopped power never comes back on
}

TEST_F(ShieldTest, DeathByZeroHealthThrowsTheRiderAndBroadcastsHalfASecondLater) {
    MakeShieldRider();
    BusRecorder bus;
    shield->ApplyDamage(1.5f);
    EXPECT_EQ(Game::Status(), GameStatus::Dead);
    EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(body->isKinematic());
    // Losing the game is announced at once. The death itself follows after two frames of 0.25 s,
    // and the check between them shows that one frame is too early.
    EXPECT_EQ(bus.events, (std::vector<std::string>{"GameLost"}));
    EXPECT_EQ(parts->stopAllCalls, 1);
    EXPECT_EQ(TakeModelCalls(), (std::vector<std::string>{"Ragdoll", "PlayerDied"}));
    EXPECT_EQ(RiderProgress::StandIn().deathSteps, PlayerShield::DEATH_ACHIEVEMENT_STEPS);
    // The throw is 250 long and leans 10 degrees from straight up towards +z: about 246.2 up and
    // 43.4 forward.
    const float rad = 10.0f * 3.14159265f / 180.0f;
    EXPECT_NEAR(model->ragdollForce.x, 0.0f, 1e-3f);
    EXPECT_NEAR(model->ragdollForce.y, 250.0f * std::cos(rad), 1e-3f);
    EXPECT_NEAR(model->ragdollForce.z, 250.0f * std::sin(rad), 1e-3f); // up and a little forward
    // StopAll is only counted and leaves no entry among the actions, so the explosion can be first
    // in the list.
    EXPECT_EQ(TakeActions().front(), std::make_pair(A::Explotion, PLAY));

    Frame(0.25f);
    EXPECT_EQ(bus.events.size(), 1u);
    Frame(0.25f);
    EXPECT_EQ(bus.events, (std::vector<std::string>{"GameLost", "PlayerDied ZeroHealth"}));
}

TEST_F(ShieldTest, TimeRunningOutKillsAtOnceAndKillZonesOnlyKillAnAirborneRiderThatIsNotProtected) {
    struct Case {
        HermesEvent event;
        bool flying;
        bool disarmed;
        std::vector<std::string> atOnce;
        std::vector<std::string> later;
    };
    // A timeout reports the death before the loss, both at once. A kill zone reports the loss at
    // once and the death later, and does nothing to a rider on the ground or with DisableKillZone
    // set.
    const Case cases[] = {
        {HermesEvent::TimeOut, false, false, {"PlayerDied Timeout", "GameLost"}, {}},
        {HermesEvent::KillZoneEntered, true, false, {"GameLost"}, {"PlayerDied KillZoneEntered"}},
        {HermesEvent::KillZoneEntered, false, false, {}, {}},
        {HermesEvent::KillZoneEntered, true, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << ToString(c.event) << " flying " << c.flying << " disarmed " << c.disarmed);
        MakeShieldRider();
        BusRecorder bus;
        parts->isFlying = c.flying;
        shield->DisableKillZone = c.disarmed;
        Hermes::Broadcast(c.event);
        EXPECT_EQ(bus.events, c.atOnce);
        // Playing in the harmless cases shows that the broadcast left the race running, not merely
        // that no event was sent.
        EXPECT_EQ(Game::Status(), c.atOnce.empty() ? GameStatus::Playing : GameStatus::Dead);
        Frames(2);
        std::vector<std::string> all = c.atOnce;
        all.insert(all.end(), c.later.begin(), c.later.end());
        EXPECT_EQ(bus.events, all);
        // The old shield listens on the bus until it is destroyed, so without this the next
        // broadcast would reach two riders. The status is reset as well, because a case may have
        // left it Dead.
        Object::DestroyImmediate(parts->gameObject());
        Game::SetStatus(GameStatus::CountDown);
    }
}

TEST_F(ShieldTest, AResurrectionRevivesTheBodyWithAFullBarButNoHelmetBonus) {
    MakeMovesRider([this] {
        // Set before the starting health is worked out, which gives 1.0 + 0.25 = 1.25.
        shield->HelmetBonus = 0.25f;
        body = parts->gameObject()->AddComponent<Rigidbody>();
        collider = parts->gameObject()->AddComponent<BoxCollider>();
        bone = GameObject::Create("bone", parts->gameObject()->transform())->AddComponent<BoxCollider>();
        bone->SetEnabled(false);
    });
    EXPECT_EQ(shield->Health, 1.25f);
    shield->ApplyDamage(2.0f);
    // Discards the calls made by the death, so the check below sees those of the resurrection
    // alone.
    TakeModelCalls();
    Hermes::Broadcast(HermesEvent::PlayerResurrect);
    EXPECT_EQ(shield->Health, 1.0f);
    EXPECT_TRUE(collider->enabled());
    // Death switched off only colliders that were on, and the resurrection has to bring back just
    // those.
    EXPECT_FALSE(bone->enabled());
    EXPECT_FALSE(body->isKinematic());
    EXPECT_EQ(TakeModelCalls(), (std::vector<std::string>{"NoRagdoll", "Resurrect"}));
}

TEST_F(ShieldTest, VergesCostHealthOnlyOnTheGroundAtSpeedWhileARaceRuns) {
    struct Case {
        RoadEdge edge;
        bool flying;
        float speed;
        GameStatus status;
        bool hurts;
    };
    // The limit is inclusive: 30 hurts and 29 doesn't. Each harmless row spoils one condition of a
    // harmful one.
    const Case cases[] = {
        {RoadEdge::Left, false, 30, GameStatus::Playing, true},
        {RoadEdge::Right, false, 45, GameStatus::Playing, true},
        {RoadEdge::None, false, 45, GameStatus::Playing, false},
        {RoadEdge::Left, true, 45, GameStatus::Playing, false},
        {RoadEdge::Left, false, 29, GameStatus::Playing, false},
        {RoadEdge::Left, false, 45, GameStatus::Paused, false},
    };
    MakeShieldRider();
    for (const Case& c : cases) {
        // Refilled for each case, so the loss of one frame, 0.05, doesn't add up.
        shield->Health = 1.0f;
        parts->roadEdge = c.edge;
        parts->isFlying = c.flying;
        control->speed = c.speed;
        Game::SetStatus(c.status);
        Frame();
        EXPECT_FLOAT_EQ(shield->Health, c.hurts ? 0.95f : 1.0f)
            << static_cast<int>(c.edge) << c.flying << c.speed;
    }
}

TEST_F(ShieldTest, HealthPickupsFillUpToAFullBarAndAreAlwaysUsedUp) {
    struct Case {
        float before;
        float after;
    };
    // 0.9 + 0.2 would make 1.1 and is cut to 1.0. A bar already above full, 1.25 from a helmet
    // bonus, gains nothing but must not be cut down to 1.0 either.
    const Case cases[] = {{0.5f, 0.7f}, {0.9f, 1.0f}, {1.0f, 1.0f}, {1.25f, 1.25f}};
    MakeShieldRider();
    BusRecorder bus;
    for (const Case& c : cases) {
        bus.events.clear();
        shield->Health = c.before;
        TestPickup* pickup = Touch(RiderPickupKind::Health, 0.2f);
        EXPECT_FLOAT_EQ(shield->Health, c.after) << c.before;
        EXPECT_TRUE(pickup->switchedOff);
        EXPECT_EQ(TakeActions().front(), std::make_pair(A::PickLife, PLAY));
        EXPECT_EQ(bus.events, (std::vector<std::string>{"HealthPickUp"}));
    }
}

TEST_F(ShieldTest, AMineHurtsSlowsWobblesAndIsBroadcastWithItsDamage) {
    MakeShieldRider();
    BusRecorder bus;
    // Gets the rider moving first: at zero speed the check for a loss of a fifth would hold
    // whatever the mine did.
    Frame();
    const float speed = playerEngine->Speed();
    ASSERT_GT(speed, 0.0f);
    GameObject* go = GameObject::Create("mine");
    auto* mine = go->AddComponent<TestPickup>();
    mine->kind = RiderPickupKind::Mine;
    mine->value = 0.3f;
    // Differs from the pickup's default action, so the effect seen below must have been read from
    // this mine.
    mine->action = A::ObstacleIce;
    // Here the collider is on the pickup's own object, where Touch puts it on a child; the shield
    // must find the pickup both ways.
    shield->OnTriggerEnter(*go->AddComponent<BoxCollider>());
    EXPECT_FLOAT_EQ(shield->Health, 0.7f);
    EXPECT_FLOAT_EQ(playerEngine->Speed(), speed * 0.8f);
    EXPECT_EQ(control->mines, 1);
    EXPECT_EQ(TakeActions().back(), std::make_pair(A::ObstacleIce, PLAY));
    EXPECT_EQ(bus.events, (std::vector<std::string>{"MinePickUp"}));
    EXPECT_FLOAT_EQ(bus.mineDamage, 0.3f);
    // Unlike health and shield pickups, a mine isn't switched off by the shield.
    EXPECT_FALSE(mine->switchedOff);
}

TEST_F(ShieldTest, AShieldPickupIsOfferedAndTheFinishEndsAllDamage) {
    MakeShieldRider();
    BusRecorder bus;
    EXPECT_TRUE(Touch(RiderPickupKind::Shield, 0.0f)->switchedOff);
    // The exact list shows that touching the pickup doesn't start the power, which would have
    // played A::Shield as well.
    EXPECT_EQ(TakeActions(), (Actions{{A::PickShield, PLAY}}));
    EXPECT_EQ(bus.events, (std::vector<std::string>{"ShieldPickUp"}));

    Touch(RiderPickupKind::LevelDone, 0.0f);
    // Five times a full bar, so nothing short of ignoring the hit keeps the rider alive.
    shield->ApplyDamage(5.0f);
    EXPECT_EQ(shield->Health, 1.0f);
    EXPECT_EQ(Game::Status(), GameStatus::Playing);
}

TEST_F(ShieldTest, TheShieldLeavesTheBusWhenTheRiderGoes) {
    MakeShieldRider();
    // A listener left behind would be called on a destroyed shield at the next broadcast.
    // HasListeners counts anyone's, so nothing else in the scene may listen to these three events.
    Object::DestroyImmediate(parts->gameObject());
    EXPECT_FALSE(Hermes::HasListeners(HermesEvent::TimeOut));
    EXPECT_FALSE(Hermes::HasListeners(HermesEvent::KillZoneEntered));
    EXPECT_FALSE(Hermes::HasListeners(HermesEvent::PlayerResurrect));
}

} // namespace
} // namespace zorbel::ridertest
