/*
 * Checks that a rider assembled by PlayerTemplate and RiderDressing carries the effects, ragdoll,
 * skins and lights its components rely on, and that these work in a real race. The first tests
 * instantiate a dressed template and inspect the copy, because a copy is what a race rides. The
 * race tests go through Race(), which loads a shipped level and stores pointers into the live
 * rider; each calls it before touching those pointers. They then steer the Player directly and
 * advance time in fixed frames of a sixtieth of a second. Game, LevelFlow, Player and
 * HelmetManager are reached through static state.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/LevelCatalog.h"
#include "app/models/MotorcycleModels.h"
#include "app/race/RaceAssembly.h"
#include "app/race/RiderDressing.h"
#include "core/Game.h"
#include "core/GameSceneFixture.h"
#include "core/LevelFlow.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerLoader.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "rider/HelmetManager.h"
#include "rider/MotorcycleTables.h"
#include "rider/Player.h"
#include "rider/PlayerAnimator.h"
#include "rider/PlayerLens.h"
#include "rider/PlayerModelControl.h"
#include "rider/PlayerParticles.h"
#include "rider/PlayerRagdoll.h"
#include "rider/PlayerShadow.h"
#include "rider/PlayerShield.h"
#include "rider/PlayerSkins.h"
#include "rider/PlayerTemplate.h"
#include "rider/PlayerWilly.h"
#include "rider/RiderBehaviours.h"
#include "rider/SkinCatalogue.h"

namespace zorbel {
namespace {

using A = PlayerParticlesActions;

class RiderDressingTest : public scenetest::GameSceneTest {
protected:
    // GoogleTest builds a new fixture for each test, so the registration is in place before a
    // template is made or a scene loaded.
    RiderDressingTest() { RiderBehaviours::Register(); }

    /// A rider template of motorcycle `model` dressed for `look`.
    static GameObject* Template(int model, int character, const ModelLook& look = {}) {
        // Built on the first call and shared by later ones. The model number indexes the table
        // unchecked, so it must lie from 0 to MOTORCYCLE_COUNT - 1.
        static const MotorcycleTables tables = MotorcycleTables::Defaults();
        GameObject* rider = PlayerTemplate::Build(tables.motorcycles[static_cast<std::size_t>(model)],
                                                  character == 0 ? "Otto" : "Lola");
        // Any character other than 0 is built as "Lola", but the number itself is what reaches
        // Dress.
        RiderDressing::Dress(*rider, model, character, look);
        return rider;
    }
};

// Walks all motorcycles, alternating the two characters through model % 2: model 0 gets Otto,
// model 1 Lola, model 2 Otto again. The log is captured anew for each model, so a copy warning is
// reported under the model that caused it.
TEST_F(RiderDressingTest, EveryRiderCarriesAnEffectForEveryActionAndEveryPartOfItsLook) {
    for (int model = 0; model < MotorcycleModels::MOTORCYCLE_COUNT; ++model) {
        SCOPED_TRACE(model);
        LogCapture log;
        GameObject* rider = GameObject::Instantiate(*Template(model, model % 2));
        EXPECT_FALSE(log.Contains(LogLevel::Warning, "can't be copied"))
            << "every part survives instantiation";
        const auto* particles = rider->GetComponent<PlayerParticles>();
        ASSERT_NE(particles, nullptr);
        // A set, because several particle elements may serve the same action; only the presence of
        // each action matters below.
        std::set<A> covered;
        for (const ParticleElement& e : particles->particles) {
            ASSERT_NE(e.particle.Get(), nullptr);
            EXPECT_NE(e.particle->GetComponentInChildren<ParticleSystem>(true), nullptr);
            covered.insert(e.action);
        }
        // Starts at 1, so the action with value 0 needs no effect. The upper end is inclusive, and
        // Count is passed over because it is no action of its own. An action added after
        // ObstacleIce is not checked until this bound moves.
        for (int a = 1; a <= static_cast<int>(A::ObstacleIce); ++a) {
            if (static_cast<A>(a) == A::Count) continue;
            EXPECT_TRUE(covered.count(static_cast<A>(a))) << ToString(static_cast<A>(a));
        }
        for (const Component* part : std::initializer_list<const Component*>{
                 rider->GetComponent<PlayerModelControl>(), rider->GetComponent<PlayerAnimator>(),
                 rider->GetComponent<PlayerRagdoll>(), rider->GetComponent<PlayerShadow>(),
                 rider->GetComponent<PlayerSkins>(), rider->GetComponent<PlayerLens>()})
            EXPECT_NE(part, nullptr);
        const auto* control = rider->GetComponent<PlayerModelControl>();
        EXPECT_NE(control->storeModel.Get(), nullptr);
        EXPECT_EQ(control->wheels.size(), 2u);
        const auto* ragdoll = rider->GetComponent<PlayerRagdoll>();
        EXPECT_EQ(ragdoll->bones.size(), 5u) << "hips, body, head and two arms";
        ASSERT_NE(ragdoll->rigibody.Get(), nullptr);
        for (const PlayerRagdoll::Bone& bone : ragdoll->bones)
            EXPECT_FALSE(bone.body->enabled()) << "out of the physics world while riding";
        const auto* skins = rider->GetComponent<PlayerSkins>();
        EXPECT_GE(skins->motocycleSkins.size(), 2u);
        EXPECT_GE(skins->characterSkins.size(), 2u);
        EXPECT_NE(skins->headBone.Get(), nullptr);
        // Removed at once rather than at the end of a frame, so the next model starts without this
        // rider.
        Object::DestroyImmediate(rider);
    }
}

// Runs the same template by day and by night. The day pass ends early, since without a pool there
// is nothing further to measure.
TEST_F(RiderDressingTest, AtNightTheHeadlightLightsAPoolOnTheRoadAheadThatStaysFlatThroughALean) {
    for (const ModelLook& look : {ModelLook::For(World::City), ModelLook::For(World::CityNight)}) {
        SCOPED_TRACE(look.night ? "night" : "day");
        GameObject* rider = GameObject::Instantiate(*Template(0, 0, look));
        Transform* pool = rider->transform()->Find("HeadPool");
        if (!look.night) {
            EXPECT_EQ(pool, nullptr) << "by day no pool";
            Object::DestroyImmediate(rider);
            continue;
        }
        ASSERT_NE(pool, nullptr);
        ASSERT_NE(pool->gameObject()->GetComponent<MeshRenderer>(), nullptr);
        const Bounds bike = MotorcycleModels::Motorcycle(0).bounds();
        // The pool's world position is compared with bounds taken from the model itself, which
        // only works while the rider stands unrotated at the origin. With a nose at z = 1.0, the
        // pool's centre would have to lie beyond 0.5.
        EXPECT_GT(pool->position().z, bike.max().z - 0.5f) << "ahead of the motorcycle";
        EXPECT_LT(pool->position().y, 0.2f) << "on the road";
        // Leaning into a bend tilts the motorcycle, not its light on the asphalt.
        Transform* model = rider->transform()->Find(RiderDressing::MODEL);
        ASSERT_NE(model, nullptr);
        model->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 35.0f));
        // The dot product of two unit up vectors is the cosine of the angle between them. A pool
        // that leaned along by 35 degrees would give about 0.82, while the tolerance allows less
        // than one degree of tilt. Turning about the vertical would not show here.
        EXPECT_NEAR(Vector3::Dot(pool->rotation() * Vector3::up, Vector3::up), 1.0f, 1e-4f);
        Object::DestroyImmediate(rider);
    }
}

TEST_F(RiderDressingTest, TheShippedGraphAndSkinsLoadCleanAndFitTheModels) {
    // Opened before anything is loaded, so the two checks at the end cover the graph, the skins
    // and every animated rider together.
    LogCapture log;
    std::vector<std::string> errors;
    auto graph = AnimatorControllerLoader::LoadFile(
        std::filesystem::path(ZORBEL_CONTENT_DIR) / "animation/rider.json", &errors);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list. The same holds for the skin errors below.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The animator's parameters are looked up by hash and a negative index means the graph lacks
    // one. A parameter renamed in rider.json but not in PlayerAnimator fails here by name.
    for (const char* p :
         {PlayerAnimator::STEER, PlayerAnimator::SPEED, PlayerAnimator::BOOST, PlayerAnimator::WILLY,
          PlayerAnimator::WILLY_START, PlayerAnimator::WILLY_AMOUNT, PlayerAnimator::WILLY_FALL,
          PlayerAnimator::WILLY_END, PlayerAnimator::BRAKE, PlayerAnimator::BRAKE_AMOUNT,
          PlayerAnimator::BRAKE_BUTTON, PlayerAnimator::SPECIAL, PlayerAnimator::SPECIAL_START})
        EXPECT_GE(graph->FindParameter(AnimatorController::StringToHash(p)), 0) << p;

    const SkinCatalogue skins = SkinCatalogue::Load(std::string(ZORBEL_CONTENT_DIR) + "/skins.json");
    EXPECT_TRUE(skins.errors().empty()) << skins.errors().front();
    for (const char* character : {"Otto", "Lola"})
        EXPECT_NE(skins.FindCharacter(character), nullptr) << character;
    for (int model = 0; model < MotorcycleModels::MOTORCYCLE_COUNT; ++model) {
        const SkinCatalogue::Motorcycle* m = skins.FindMotorcycle(MotorcycleModels::Name(model));
        ASSERT_NE(m, nullptr) << MotorcycleModels::Name(model);
        // The factory paint is the one the models are built in, so a preview and the race agree.
        EXPECT_EQ(m->paints.front().palette.colors, MotorcycleModels::DefaultPaint(model).colors) << m->name;
    }

    // Every clip's curve finds its bone on a dressed rider, on every motorcycle.
    for (int model = 0; model < MotorcycleModels::MOTORCYCLE_COUNT; ++model) {
        GameObject* rider = GameObject::Instantiate(*Template(model, 1));
        Animator* animator = rider->GetComponentInChildren<Animator>();
        ASSERT_NE(animator, nullptr);
        for (const AnimatorState& state : animator->runtimeAnimatorController()->states())
            animator->Play(state.name);
        Frames(2, 1.0f / 60.0f);
        // Here a frame follows each Play, so every state has its own turn at driving the bones and
        // a curve without its target can reach the log.
        for (const AnimatorState& state : animator->runtimeAnimatorController()->states()) {
            animator->Play(state.name);
            Frame(1.0f / 60.0f);
        }
        Object::DestroyImmediate(rider);
    }
    // Matches part of a message, so any captured warning containing these words fails the test,
    // whatever raised it.
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "has no"));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "no behaviour named"));
}

/// A race on a shipped level with the dressed rider, no driver: the test rides.
class RiderDressingRaceTest : public RiderDressingTest {
protected:
    // Returns void because the ASSERT macros leave the function with a bare return. The level must
    // exist in the catalogue, since the result of Find is dereferenced directly. The level is set
    // and the scenes are registered before LoadScene asks for one by name.
    void Race(const char* level = "Desert01") {
        catalog = LevelCatalog::Load(ZORBEL_CONTENT_DIR);
        LevelFlow::StandIn().level = *catalog.Find(level);
        RaceAssembly::Configure(ZORBEL_CONTENT_DIR);
        catalog.RegisterScenes(true);
        ASSERT_TRUE(SceneManager::LoadScene(level));
        Frames(2, 1.0f / 60.0f);              // the rider is made and put on its start
        Game::SetStatus(GameStatus::Playing); // no countdown page here
        // One second for the rider to settle; the status check below then shows that the race is
        // still on.
        Frames(60, 1.0f / 60.0f);
        player = Player::instance;
        ASSERT_NE(player, nullptr);
        ASSERT_EQ(Game::Status(), GameStatus::Playing);
        animator = player->GetComponentInChildren<Animator>();
        wheelie = animator->transform()->Find(RiderDressing::WHEELIE);
        body = animator->transform()->Find("Wheelie/Bike/Seat/Body");
    }
    // Euler angles may be reported from 0 to 360, so a small backward tilt reads as a large
    // number. DeltaAngle maps it to the range around zero: 335 becomes -25, and 10 stays 10.
    static float Signed(float degrees) { return Mathf::DeltaAngle(0.0f, degrees); }

    LevelCatalog catalog;
    // These pointers are null until Race() has run and belong to the loaded scene, so tests must
    // not destroy them.
    Player* player = nullptr;
    Animator* animator = nullptr;
    Transform* wheelie = nullptr;
    Transform* body = nullptr;
};

// Five seconds of throttle bring the bike to speed, then the wheelie is held for four more without
// being released. Both the rearing and the lock are over by the end, so they are recorded frame by
// frame.
TEST_F(RiderDressingRaceTest, TheBikeRearsOnAWheelieTheRiderTucksInAtSpeedAndAFallLocksTheControlsForAWhile) {
    Race();
    player->SetAccelerate(true);
    Frames(300, 1.0f / 60.0f);
    EXPECT_NEAR(Signed(wheelie->localEulerAngles().x), 0.0f, 0.5f) << "both wheels down";
    EXPECT_GT(Signed(body->localEulerAngles().x), 10.0f) << "tucked in at top speed";

    player->SetWheelie(true);
    float highest = 0.0f;
    bool locked = false;
    for (int i = 0; i < 240; ++i) {
        Frame(1.0f / 60.0f);
        // Raising the front turns the x angle negative, so the highest point is the minimum: after
        // -10, -30 and -5 it holds -30.
        highest = std::min(highest, Signed(wheelie->localEulerAngles().x));
        locked = locked || !Player::controlsEnable;
    }
    EXPECT_LT(highest, -25.0f) << "the front came up";
    EXPECT_TRUE(locked) << "held all the way up, the wheelie tipped over and the rider took a moment";
    // Read after the loop, so the lock must both begin and end within the 240 frames.
    EXPECT_TRUE(Player::controlsEnable) << "and got the controls back";
    EXPECT_NEAR(Signed(wheelie->localEulerAngles().x), 0.0f, 1.0f);
}

TEST_F(RiderDressingRaceTest, ADeathThrowsTheRiderOffTheMotorcycle) {
    Race();
    player->SetAccelerate(true);
    Frames(60, 1.0f / 60.0f);
    auto* ragdoll = player->GetComponent<PlayerRagdoll>();
    Transform* hips = ragdoll->rigibody->transform();
    Transform* bike = animator->transform()->Find("Wheelie/Bike");
    // Damage is enabled before the hit, so that the hit can kill.
    player->GetComponent<PlayerShield>()->SetDisableDamage(false);
    player->GetComponent<PlayerShield>()->ApplyDamage(5.0f);
    Frames(45, 1.0f / 60.0f);
    EXPECT_TRUE(ragdoll->IsRagdoll());
    // The seat's position in the model is carried into the world through the bike's transform, so
    // the distance is measured to where the saddle is now, even if the bike has moved. This takes
    // model 0 to be the one being raced.
    EXPECT_GT((hips->position() - bike->TransformPoint(MotorcycleModels::Motorcycle(0).PartPosition(
                                      MotorcycleModels::Motorcycle(0).Find("Seat"))))
                  .magnitude(),
              1.0f)
        << "the rider is no longer in the saddle";
    for (const PlayerRagdoll::Bone& bone : ragdoll->bones) {
        // A bone may have no joint. Those that have one must now be held by it, whereas the bodies
        // were disabled while riding.
        if (bone.joint) {
            EXPECT_TRUE(bone.joint->isActive());
        }
    }
}

TEST_F(RiderDressingRaceTest, TheRaceOffersTheGaragesHelmetsToPutOnTheRidersHead) {
    Race();
    HelmetManager* helmets = HelmetManager::instance;
    ASSERT_NE(helmets, nullptr);
    EXPECT_EQ(helmets->helmets.size(), helmets->models.size());
    helmets->Dress(player->gameObject(), 3);
    ASSERT_NE(helmets->CurrentModel(), nullptr);
    Transform* head = body->Find("Head");
    EXPECT_EQ(helmets->CurrentModel()->transform()->parent(), head);
    // rfind from position 0 returns 0 only if the name starts with the model's name, so a suffix
    // added to the instance's name does no harm.
    EXPECT_EQ(helmets->CurrentModel()->name().rfind(helmets->CurrentHelmet()->model, 0), 0u);
    // The rider's own helmet stays under the head and is merely switched off.
    EXPECT_FALSE(head->Find(HelmetManager::OWN_HELMET)->gameObject()->activeSelf());
}

} // namespace
} // namespace zorbel
