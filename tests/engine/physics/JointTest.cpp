/*
 * Hangs a dynamic box from a kinematic sphere by a character joint and checks when the constraint
 * holds. Hang() fills the shared body and joint pointers, so a test calls it before anything that
 * reads them, Gap() included. The tests then step frames and read positions and isActive(),
 * covering swinging, bodies leaving and returning, a joint tied to the world, and copying.
 */
#include "engine/Object.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/PhysicsFixture.h"

namespace zorbel::enginetest {
namespace {

/// A bone hanging from a kinematic hook by a joint at the bone's top, one metre above its centre.
class JointTest : public PhysicsFixture {
protected:
    void Hang() {
        hook = KinematicSphere("Hook", {0.0f, 10.0f, 0.0f}, 0.2f);
        bone = DynamicBox("Bone", {0.0f, 9.0f, 0.0f}, 0.3f);
        joint = bone->gameObject()->AddComponent<CharacterJoint>();
        joint->connectedBody = hook;
        joint->anchor = {0.0f, 1.0f, 0.0f};
    }
    /// How far the bone's top has come away from the hook.
    float Gap() const {
        // Starts at zero: the bone's centre at y = 9 plus the 1 m anchor offset gives 10, the
        // hook's own height.
        return (bone->transform()->TransformPoint({0.0f, 1.0f, 0.0f}) - hook->transform()->position())
            .magnitude();
    }

    Rigidbody* hook = nullptr;
    Rigidbody* bone = nullptr;
    CharacterJoint* joint = nullptr;
};

TEST_F(JointTest, AJointedBoneSwingsFromItsHookWhileAFreeOneFalls) {
    Hang();
    Rigidbody* free = DynamicBox("Free", {5.0f, 9.0f, 0.0f}, 0.3f);
    // The sideways push separates a joint that holds from a bone that merely hangs still; the free
    // box gives the fall to compare with.
    bone->AddForce({3.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    Frames(90);
    EXPECT_TRUE(joint->isActive());
    EXPECT_LT(Gap(), 0.05f);
    EXPECT_GT(std::abs(bone->transform()->position().x), 0.1f) << "it swings";
    EXPECT_LT(free->transform()->position().y, 0.0f);
}

TEST_F(JointTest, TheConstraintLastsOnlyWhileBothBodiesAreInTheWorld) {
    Hang();
    Frame();
    ASSERT_TRUE(joint->isActive());
    struct Case {
        const char* what;
        std::function<void()> leave, back;
    };
    const Case cases[] = {
        {"the hook is switched off", [&] { hook->SetEnabled(false); }, [&] { hook->SetEnabled(true); }},
        {"the bone is switched off", [&] { bone->SetEnabled(false); }, [&] { bone->SetEnabled(true); }},
        {"the joint is switched off", [&] { joint->SetEnabled(false); }, [&] { joint->SetEnabled(true); }},
        {"the bone's object goes inactive", [&] { bone->gameObject()->SetActive(false); },
         [&] { bone->gameObject()->SetActive(true); }},
    };
    // Each case undoes its own change, so the next one starts from an active joint.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.leave();
        // Checked before any step: leaving must end the constraint at once, while coming back is
        // given a frame to take effect.
        EXPECT_FALSE(joint->isActive());
        Frames(5); // stepping with half a joint in the world must not touch the missing body
        c.back();
        Frame();
        EXPECT_TRUE(joint->isActive());
    }
    // A destroyed hook lets the bone go; stepping on is safe.
    Object::Destroy(hook->gameObject());
    Frame();
    EXPECT_FALSE(joint->isActive());
    Frames(60);
    EXPECT_LT(bone->transform()->position().y, 5.0f);
}

TEST_F(JointTest, AJointWithoutAConnectedBodyHoldsTheBoneToTheWorld) {
    // Hang() is not used, so hook stays null and Gap() can't be called; the anchor is compared
    // with its starting world point, 9 + 1 = 10, instead.
    bone = DynamicBox("Bone", {0.0f, 9.0f, 0.0f}, 0.3f);
    joint = bone->gameObject()->AddComponent<CharacterJoint>();
    joint->anchor = {0.0f, 1.0f, 0.0f};
    Frames(60);
    EXPECT_TRUE(joint->isActive());
    EXPECT_TRUE(VecNear(bone->transform()->TransformPoint({0.0f, 1.0f, 0.0f}), {0.0f, 10.0f, 0.0f}, 0.05f));
}

TEST_F(JointTest, AnInstanceCopiesTheSettingsAndHangsFromTheSameBody) {
    Hang();
    joint->swingLimit = 15.0f;
    joint->twistLimit = 5.0f;
    joint->axis = Vector3::forward;
    GameObject* copy = GameObject::Instantiate(*bone->gameObject());
    auto* copied = copy->GetComponent<CharacterJoint>();
    ASSERT_NE(copied, nullptr);
    // The hook is outside the copied object, so the reference must still point at the original
    // body.
    EXPECT_EQ(copied->connectedBody.Get(), hook);
    EXPECT_EQ(copied->swingLimit, 15.0f);
    EXPECT_EQ(copied->twistLimit, 5.0f);
    EXPECT_TRUE(VecNear(copied->axis, Vector3::forward));
    EXPECT_TRUE(VecNear(copied->anchor, joint->anchor));
    Frame();
    EXPECT_TRUE(copied->isActive());
}

} // namespace
} // namespace zorbel::enginetest
