/*
 * Checks how an animator ties a clip's curves to the objects they drive, stepping it by hand so
 * that each clip time is known. A curve names a path below the animator's object, empty for the
 * object itself, and a property such as one axis, one colour channel or the active flag. A step
 * samples the curves at the new time and writes only those parts, so several tests give the
 * targets other values first and look for them afterwards. The last two tests blend two states,
 * where the weight of the fade counts as well.
 */
#include "engine/animation/AnimationFixture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace zorbel::enginetest {
namespace {

using Binding = AnimationTest;

// Wraps the clip in a controller with a single state, so it plays from the first step without
// parameters or transitions.
std::shared_ptr<AnimatorController> Playing(std::shared_ptr<AnimationClip> clip) {
    auto c = std::make_shared<AnimatorController>("Bind");
    c->AddState("S", std::move(clip));
    return c;
}

TEST_F(Binding, CurvesDriveOneAxisOfAChildByPathAndLeaveTheOthers) {
    auto clip = std::make_shared<AnimationClip>("c", 1.0f);
    clip->SetCurve("Body/Wheel", "localPosition.y", AnimationCurve::Linear(0, 0, 1, 2));
    clip->SetCurve("Body/Wheel", "localScale.x", AnimationCurve::Linear(0, 1, 1, 3));
    clip->SetCurve("Body", "localEulerAngles.z", AnimationCurve::Linear(0, 0, 1, 40));
    // The children are created after the animator gets its controller, so their paths must not be
    // resolved for good before the first step.
    Animator* a = MakeAnimator(Playing(clip));
    GameObject* body = GameObject::Create("Body", a->transform());
    GameObject* wheel = GameObject::Create("Wheel", body->transform());
    wheel->transform()->SetLocalPosition({5, 9, 7});
    wheel->transform()->SetLocalScale({1, 4, 1});
    body->transform()->SetLocalEulerAngles({10, 0, 0});
    // Halfway through, the wheel's y is 1 instead of 9, its x scale 2 instead of 1, and the body's
    // z angle 20.
    a->Step(0.5f);
    EXPECT_TRUE(VecNear(wheel->transform()->localPosition(), {5, 1, 7}));
    EXPECT_TRUE(VecNear(wheel->transform()->localScale(), {2, 4, 1}));
    EXPECT_TRUE(RotNear(body->transform()->localRotation(), Quaternion::Euler(10, 0, 20)));
    EXPECT_TRUE(VecNear(a->transform()->localPosition(), Vector3::zero))
        << "the animator's own object is untouched";
}

TEST_F(Binding, AnglesKeepTheirWindingPastWhatAQuaternionCanTell) {
    // A flip past 90 degrees reads back from the rotation as another triple of angles (x 100 as 80 with y and
    // z turned half round); driving one axis must not flip the other two.
    auto clip = std::make_shared<AnimationClip>("flip", 1.0f);
    clip->SetCurve("", "localEulerAngles.x", AnimationCurve::Linear(0, 0, 1, 180));
    Animator* a = MakeAnimator(Playing(clip));
    a->transform()->SetLocalEulerAngles({0, 30, 0});
    // Each quarter step adds 45 degrees. The last one lands on the end of the clip, which must
    // hold 180 and not wrap to 0.
    for (float x : {45.0f, 90.0f, 135.0f, 180.0f}) {
        a->Step(0.25f);
        EXPECT_TRUE(RotNear(a->transform()->localRotation(), Quaternion::Euler(x, 30, 0))) << x;
    }
    // Someone else turning the object is respected: their angles become the base.
    a->Play("S", 0.25f);
    a->transform()->SetLocalEulerAngles({0, 60, 0});
    // Play put the clip at 0.25, so this step reaches 0.5, where the curve gives 90.
    a->Step(0.25f);
    EXPECT_TRUE(RotNear(a->transform()->localRotation(), Quaternion::Euler(90, 60, 0)));
}

TEST_F(Binding, MaterialColourChannelsAndFloatsOnTheRenderersOwnMaterial) {
    auto clip = std::make_shared<AnimationClip>("fade", 1.0f);
    clip->SetCurve("Lamp", "material._Color.a", AnimationCurve::Linear(0, 1, 1, 0));
    clip->SetCurve("Lamp", "material._Color.g", AnimationCurve::Linear(0, 0, 1, 1));
    clip->SetCurve("Lamp", "material._Glow", AnimationCurve::Linear(0, 0, 1, 8));
    Animator* a = MakeAnimator(Playing(clip));
    GameObject* lamp = GameObject::Create("Lamp", a->transform());
    auto* renderer = lamp->AddComponent<MeshRenderer>();
    auto shared = std::make_shared<Material>("Shared");
    shared->SetMainColor({0.8f, 0.1f, 0.2f, 1.0f});
    // Red and blue have no curve, so this material's values must come through for them, while
    // green and alpha are overwritten.
    renderer->SetSharedMaterial(shared);
    // A quarter of the way in, alpha is 1 - 0.25 = 0.75, green is 0.25 and the glow 8 * 0.25 = 2.
    a->Step(0.25f);
    Color c = renderer->material().color();
    EXPECT_NEAR(c.r, 0.8f, 1e-5f);
    EXPECT_NEAR(c.g, 0.25f, 1e-5f);
    EXPECT_NEAR(c.b, 0.2f, 1e-5f);
    EXPECT_NEAR(c.a, 0.75f, 1e-5f);
    EXPECT_NEAR(renderer->material().GetFloat("_Glow"), 2.0f, 1e-5f);
    EXPECT_NEAR(shared->color().a, 1.0f, 1e-6f) << "other users of the shared material are untouched";
}

TEST_F(Binding, TheActiveFlagSwitchesAChildOnAndOff) {
    auto clip = std::make_shared<AnimationClip>("blink", 1.0f, AnimationClip::WrapMode::Loop);
    // Infinite tangents make a key hold its value until the next one, so the flag jumps from 1 to
    // 0 at 0.5 with nothing between.
    const float STEP = std::numeric_limits<float>::infinity();
    clip->SetCurve("Signal", "active", AnimationCurve({{0, 1, STEP, STEP}, {0.5f, 0, STEP, STEP}}));
    Animator* a = MakeAnimator(Playing(clip));
    GameObject* signal = GameObject::Create("Signal", a->transform());
    std::vector<bool> seen;
    for (int i = 0; i < 4; ++i) {
        a->Step(0.3f); // 0.3 0.6 0.9 1.2
        seen.push_back(signal->activeSelf());
    }
    // 1.2 wraps to 0.2, where the flag is 1 again, so the animator has to keep driving the child
    // while it is inactive.
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false, true}));
}

TEST_F(Binding, AMissingChildOrRendererIsWarnedAboutAndTheRestStillPlays) {
    auto clip = std::make_shared<AnimationClip>("c", 1.0f);
    clip->SetCurve("Body/Gone", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 1));
    clip->SetCurve("", "material._Color.r", AnimationCurve::Linear(0, 0, 1, 1));
    clip->SetCurve("", "localPosition.z", AnimationCurve::Linear(0, 0, 1, 4));
    // Capturing starts before the animator exists, so a warning given during its setup would be
    // counted too.
    LogCapture log;
    Animator* a = MakeAnimator(Playing(clip));
    a->Step(0.5f);
    a->Step(0.25f);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Animator 'Car': clip 'c': no child 'Body/Gone'"));
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "Animator 'Car': clip 'c': 'Car' has no renderer for 'material._Color.r'"));
    EXPECT_EQ(log.Entries().size(), 2u) << "warned once, not every step";
    // 0.5 + 0.25 = 0.75 of the way to 4 is 3, so the two curves without a target did not hold up
    // the third.
    EXPECT_NEAR(a->transform()->localPosition().z, 3.0f, 1e-5f);

    // Rebind looks again: the child that appeared since is now driven.
    GameObject* body = GameObject::Create("Body", a->transform());
    GameObject* gone = GameObject::Create("Gone", body->transform());
    // The 0.5 expected after a single half-second step means that Rebind also starts the state
    // over; going on from 0.75 would pass the end of the clip.
    a->Rebind();
    a->Step(0.5f);
    EXPECT_NEAR(gone->transform()->localPosition().x, 0.5f, 1e-5f);
}

TEST_F(Binding, ACrossFadeBetweenAnglesEitherSideOfZeroTurnsTheShortWay) {
    // -10 degrees reads back from the rotation as 350: a fade to +10 must pass through 0, not 180.
    auto c = std::make_shared<AnimatorController>("Tilt");
    auto back = std::make_shared<AnimationClip>("back", 1.0f, AnimationClip::WrapMode::Loop);
    back->SetCurve("", "localEulerAngles.x", AnimationCurve::Constant(0, 1, -10));
    auto forth = std::make_shared<AnimationClip>("forth", 1.0f, AnimationClip::WrapMode::Loop);
    forth->SetCurve("", "localEulerAngles.x", AnimationCurve::Constant(0, 1, 10));
    c->AddState("Back", back);
    c->AddState("Forth", forth);
    c->AddTrigger("go");
    AnimatorStateTransition* t = c->AddTransition("Back", "Forth");
    t->AddCondition(AnimatorConditionMode::If, 0, "go");
    t->duration = 0.4f;
    Animator* a = MakeAnimator(c);
    a->Step(0.1f);
    a->SetTrigger("go");
    // This step takes the transition and starts the fade at weight 0. The steps in the loop then
    // add 0.1 / 0.4 = 0.25 each: -10 + 20 * 0.25 = -5, then 0, then 5.
    a->Step(0.1f);
    for (float expected : {-5.0f, 0.0f, 5.0f}) {
        a->Step(0.1f);
        // Compares rotations and not angles, since -5 could read back as 355.
        EXPECT_LT(Quaternion::Angle(a->transform()->localRotation(), Quaternion::Euler(expected, 0, 0)), 0.01f)
            << expected;
    }
}

TEST_F(Binding, ACrossFadeBlendsTheValuesOfBothClips) {
    auto c = std::make_shared<AnimatorController>("Fade");
    auto low = std::make_shared<AnimationClip>("low", 1.0f, AnimationClip::WrapMode::Loop);
    low->SetCurve("", "localPosition.y", AnimationCurve::Constant(0, 1, 0));
    auto high = std::make_shared<AnimationClip>("high", 1.0f, AnimationClip::WrapMode::Loop);
    high->SetCurve("", "localPosition.y", AnimationCurve::Constant(0, 1, 10));
    c->AddState("Low", low);
    c->AddState("High", high);
    c->AddTrigger("up");
    AnimatorStateTransition* t = c->AddTransition("Low", "High");
    t->AddCondition(AnimatorConditionMode::If, 0, "up");
    t->duration = 0.4f;
    Animator* a = MakeAnimator(c);
    a->Step(0.1f);
    // Set after a first step, so Low is already playing and supplies the 0 to blend from.
    a->SetTrigger("up");
    a->Step(0.1f); // the fade begins at weight 0
    EXPECT_NEAR(a->transform()->localPosition().y, 0.0f, 1e-4f);
    // Weight 0.25 gives 0.75 * 0 + 0.25 * 10 = 2.5.
    a->Step(0.1f);
    EXPECT_NEAR(a->transform()->localPosition().y, 2.5f, 1e-4f);
    a->Step(0.1f);
    EXPECT_NEAR(a->transform()->localPosition().y, 5.0f, 1e-4f);
    // A double step takes the weight from 0.5 to 1, which ends the transition and leaves High
    // alone.
    a->Step(0.2f);
    EXPECT_NEAR(a->transform()->localPosition().y, 10.0f, 1e-4f);
    EXPECT_FALSE(a->IsInTransition());
}

} // namespace
} // namespace zorbel::enginetest
