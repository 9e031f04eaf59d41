/*
 * Checks that a rider's ragdoll takes the bones over from the animator when it is thrown and hands
 * them back afterwards. The fixture builds two jointed bones under the model, and small predicates
 * read the state of their colliders and bodies. One test switches the ragdoll directly; the other
 * goes through a real death, a resurrection and the destruction of the rider, counting the bodies
 * left in the physics world. The rider has to be made before anything else, since the pointers of
 * the fixture are filled in by its setup callback.
 */
#include "rider/PlayerRagdoll.h"
#include "RiderLookFixture.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "rider/PlayerShield.h"

namespace zorbel::ridertest {
namespace {

/// The rider with a two-bone ragdoll in its model: hips, and a torso jointed to them, under an animator.
class PlayerRagdollTest : public RiderLookTest {
protected:
    void MakeRagdollRider() {
        // The bones hang under objectModel, so the callback relies on the fixture having made the
        // model before it runs.
        MakeLookRider({}, [this](GameObject& go) {
            animator = objectModel->gameObject()->AddComponent<Animator>();
            ragdoll = go.AddComponent<PlayerRagdoll>();
            ragdoll->animator = animator;
            hips = Bone("Hips", objectModel, {0.0f, 0.9f, 0.0f});
            torso = Bone("Torso", hips->transform(), {0.0f, 0.4f, 0.0f});
            joint = torso->gameObject()->AddComponent<CharacterJoint>();
            joint->connectedBody = hips;
            // The anchor lies where the two boxes meet: the torso is 0.4 above the hips and both
            // boxes are 0.4 high, so 0.2 below the torso's middle is also 0.2 above that of the
            // hips.
            joint->anchor = {0.0f, -0.2f, 0.0f};
            ragdoll->rigibody = hips;
            // The hips are the root and have no joint; the torso's entry names the joint that ties
            // it to them.
            ragdoll->bones = {{hips, {hips->GetComponent<BoxCollider>()}, {}},
                              {torso, {torso->GetComponent<BoxCollider>()}, joint}};
        });
    }
    static Rigidbody* Bone(const char* name, Transform* parent, const Vector3& at) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetLocalPosition(at);
        go->AddComponent<BoxCollider>()->SetSize({0.3f, 0.4f, 0.2f});
        auto* body = go->AddComponent<Rigidbody>();
        body->SetMass(10.0f);
        return body;
    }
    bool BonesRagdoll() const {
        for (const Rigidbody* b : {hips, torso})
            if (b->isKinematic() || !b->GetComponent<BoxCollider>()->enabled() || !b->detectCollisions())
                return false;
        return true;
    }
    // Not the opposite of BonesRagdoll: it looks at the colliders alone, so a ragdoll with one
    // collider on and one off fails both checks.
    bool BonesOff() const {
        for (const Rigidbody* b : {hips, torso})
            if (b->GetComponent<BoxCollider>()->enabled()) return false;
        return true;
    }

    /// Bodies of the rider's figure, and of its thrown model, that take part in the physics world.
    static int BodiesInTheWorld() {
        int count = 0;
        for (const Rigidbody* b : GameObject::FindObjectsOfType<Rigidbody>(true))
            if (b->enabled() && b->gameObject()->activeInHierarchy() && b->gameObject()->name() != "rider")
                ++count;
        return count;
    }
    /// A death by zero health: the ragdoll is thrown and the model flies off.
    void Die() {
        shield->SetDisableDamage(false); // no invulnerability left from an earlier return
        shield->ApplyDamage(5.0f);
        Frames(20, 1.0f / 60.0f);
        ASSERT_TRUE(ragdoll->IsRagdoll());
        ASSERT_TRUE(control->IsDead());
    }

    Animator* animator = nullptr;
    PlayerRagdoll* ragdoll = nullptr;
    Rigidbody* hips = nullptr;
    Rigidbody* torso = nullptr;
    CharacterJoint* joint = nullptr;
};

TEST_F(PlayerRagdollTest, TheBonesRideWithTheAnimationUntilADeathThrowsThemAndComeBackAfter) {
    MakeRagdollRider();
    Frame();
    EXPECT_TRUE(BonesOff());
    EXPECT_TRUE(animator->enabled());

    ragdoll->EnableRagdoll({0.0f, 200.0f, 50.0f});
    EXPECT_TRUE(ragdoll->IsRagdoll());
    EXPECT_FALSE(animator->enabled()) << "the animation lets go of the bones";
    EXPECT_TRUE(BonesRagdoll());
    // The impulse is divided by the mass of 10 given in Bone: 200 / 10 = 20 up and 50 / 10 = 5
    // forward.
    EXPECT_TRUE(enginetest::VecNear(hips->velocity(), {0.0f, 20.0f, 5.0f}, 1e-3f))
        << "an impulse on the hips";
    const float hipsStart = hips->transform()->position().y;
    // Three frames are 0.05 s, in which 20 m/s carries the hips up by nearly a metre, well over
    // the half metre asked for below.
    Frames(3, 1.0f / 60.0f);
    EXPECT_TRUE(joint->isActive());
    EXPECT_GT(hips->transform()->position().y, hipsStart + 0.5f) << "thrown";
    EXPECT_GT(torso->transform()->position().y, hipsStart) << "and the torso goes with the hips";

    ragdoll->DisableRagdoll();
    EXPECT_FALSE(ragdoll->IsRagdoll());
    EXPECT_TRUE(animator->enabled());
    EXPECT_TRUE(BonesOff());
}

TEST_F(PlayerRagdollTest, NoBodyOfTheRiderIsLeftInThePhysicsWorldAfterAResurrectionOrARestart) {
    MakeRagdollRider();
    Frame();
    EXPECT_EQ(BodiesInTheWorld(), 0) << "riding, the animation carries the bones";
    Die();
    EXPECT_EQ(BodiesInTheWorld(), 3) << "two bones and the thrown model";

    Hermes::Broadcast(HermesEvent::PlayerResurrect);
    Game::SetStatus(GameStatus::Playing);
    Frame();
    EXPECT_FALSE(ragdoll->IsRagdoll());
    EXPECT_EQ(BodiesInTheWorld(), 0) << "after a resurrection";

    Die();
    Object::Destroy(player->gameObject()); // the race is restarted without the scene around it
    // The count is taken a frame after Destroy, when the rider's objects are gone.
    Frame();
    EXPECT_EQ(BodiesInTheWorld(), 0) << "after a restart";
    EXPECT_EQ(GameObject::Find("Model"), nullptr) << "the thrown model went with its rider";
}

} // namespace
} // namespace zorbel::ridertest
