/*
 * Checks how a coin leaves its pack, runs while in view and flies off once taken, and how
 * AnimatedObject bobs, spins and reports visibility. The view is played by hand: the tests call
 * OnBecameVisible and OnBecameInvisible on the AnimatedObject, and the coin is switched on or off
 * in answer. SetIsAnimated marks a coin as taken, after which frames move and shrink it while the
 * race runs. The second fixture tries AnimatedObject alone, with no coin listening.
 */
#include "items/CoinItem.h"
#include "ItemFixture.h"
#include "items/AnimatedObject.h"

namespace zorbel::itemtest {
namespace {

/// A coin pack: a pack root holding one coin, whose AnimatedObject sits on its renderer's object.
class CoinItemTest : public ItemWorldTest {
protected:
    void SetUp() override {
        MakeRoad();
        MakePlayer();
        GameObject* pack = GameObject::CreateTemplate("coin-pack");
        CoinItem* coin = MakeTemplate<CoinItem>("coin");
        coin->transform()->SetParent(pack->transform(), false);
        coin->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
        coin->GetComponentInChildren<MeshRenderer>()->gameObject()->AddComponent<AnimatedObject>();
        packTemplate = pack;
        GameObject* made = GameObject::Instantiate(*pack, {0.0f, 0.5f, 40.0f}, Quaternion::identity);
        packRoot = made;
        // The local coin belongs to the template and hides the member of the same name; the member
        // points into the copy. Both lookups come before the first frame, because the coin leaves
        // the pack when it starts and a search below the pack would then miss it.
        this->coin = made->GetComponentInChildren<CoinItem>();
        animated = made->GetComponentInChildren<AnimatedObject>();
        Frame(0.0f); // the coin starts
    }

    GameObject* packTemplate = nullptr;
    Ref<GameObject> packRoot;
    CoinItem* coin = nullptr;
    AnimatedObject* animated = nullptr;
};

TEST_F(CoinItemTest, ACoinLeavesItsPackAndRunsOnlyWhileInView) {
    EXPECT_EQ(coin->transform()->parent(), nullptr);
    // Leaving the pack keeps the world position: the pack's (0, 0.5, 40) plus the coin's local (1,
    // 0, 0).
    EXPECT_NEAR(Vector3::Distance(coin->transform()->position(), {1.0f, 0.5f, 40.0f}), 0.0f, 1e-4f);
    EXPECT_FALSE(coin->enabled());
    animated->OnBecameVisible();
    EXPECT_TRUE(coin->enabled());
    animated->OnBecameInvisible();
    EXPECT_FALSE(coin->enabled());
    EXPECT_TRUE(coin->gameObject()->activeSelf()) << "a coin not taken stays on the road";
}

TEST_F(CoinItemTest, ACoinSeenBeforeItStartsKeepsRunning) {
    // Packs made in view are reported seen before their coins start, and nothing reports them again while
    // they stay in sight.
    GameObject* made = GameObject::Instantiate(*packTemplate, {0.0f, 0.5f, 30.0f}, Quaternion::identity);
    CoinItem* seen = made->GetComponentInChildren<CoinItem>();
    // The report comes before the coin's first frame, so starting must not switch off a coin that
    // has already been seen.
    made->GetComponentInChildren<AnimatedObject>()->OnBecameVisible();
    Frame(0.0f); // the coin starts
    EXPECT_TRUE(seen->enabled());
    seen->SetIsAnimated(true);
    const Vector3 before = seen->transform()->position();
    Frame(0.05f);
    EXPECT_GT(seen->transform()->position().y, before.y + 1.0f) << "a taken coin flies away";
}

TEST_F(CoinItemTest, ATakenCoinRisesInTheRidersFrameAndShrinks) {
    animated->OnBecameVisible();
    // The start is taken in the rider's local space and turned back to world space only after the
    // frame, so any way the rider covers in between is part of the expected point.
    const Vector3 start = player->transform()->InverseTransformPoint(coin->transform()->position());
    coin->SetIsAnimated(true);
    EXPECT_TRUE(coin->IsAnimated());
    Frame(0.05f);
    const Vector3 expected = player->transform()->TransformPoint(start + CoinItem::UP * 0.05f * coin->speed);
    EXPECT_NEAR(Vector3::Distance(coin->transform()->position(), expected), 0.0f, 1e-3f);
    EXPECT_NEAR(coin->transform()->localScale().x, 0.5f, 1e-4f); // lerp toward zero by 0.05 * 10
    EXPECT_NEAR(Quaternion::Angle(coin->transform()->rotation(), player->transform()->rotation()), 0.0f,
                1e-3f);
}

TEST_F(CoinItemTest, ATakenCoinIsSwitchedOffAfterItsFlightOrAsSoonAsItLeavesTheView) {
    animated->OnBecameVisible();
    coin->SetIsAnimated(true);
    coin->SetIsAnimated(true); // a second take changes nothing
    // Eleven frames of 0.25 s make 2.75 s, and the next one reaches 3 s. A quarter is exact in
    // binary, so the sum has no rounding error at the limit.
    Frames(11, 0.25f);
    EXPECT_TRUE(coin->gameObject()->activeSelf());
    Frame(0.25f);
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    EXPECT_FALSE(coin->IsAnimated());
}

TEST_F(CoinItemTest, ATakenCoinLeavingTheViewIsSwitchedOffAtOnce) {
    animated->OnBecameVisible();
    coin->SetIsAnimated(true);
    // No frame runs between this call and the checks, so the coin has to be switched off within
    // the callback itself.
    animated->OnBecameInvisible();
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    EXPECT_FALSE(coin->IsAnimated());
    EXPECT_FALSE(coin->enabled());
}

TEST_F(CoinItemTest, ACoinDoesNotMoveOutsideTheRace) {
    animated->OnBecameVisible();
    coin->SetIsAnimated(true);
    const Vector3 before = coin->transform()->position();
    // The coin is in view and taken, so the race's status is all that can hold it still here.
    Game::SetStatus(GameStatus::Paused);
    Frame(0.25f);
    EXPECT_EQ(coin->transform()->position(), before);
}

// Writes down each visibility report together with whether the component was switched on at that
// moment, so a test can check the order of report and switch.
class AnimatedObjectTest : public ridertest::RiderTest {
protected:
    AnimatedObject* Make(bool disableCallbacks) {
        AnimatedObject* a = nullptr;
        {
            Engine::BuildScope scope; // it wakes with its fields set, as a copy of a template does
            GameObject* go = GameObject::Create("pickup");
            go->transform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
            a = go->AddComponent<AnimatedObject>();
            a->disableCallbacks = disableCallbacks;
        }
        a->onVisible.Add(
            Delegate<>([this, a] { calls.push_back(a->IsSwitchedOn() ? "visible:on" : "visible:off"); }));
        a->onInvisible.Add(
            Delegate<>([this, a] { calls.push_back(a->IsSwitchedOn() ? "invisible:on" : "invisible:off"); }));
        return a;
    }
    std::vector<std::string> calls;
};

TEST_F(AnimatedObjectTest, ItBobsAndSpinsFromItsBaseEachFrame) {
    AnimatedObject* a = Make(true);
    a->translationAmount = {1.0f, 2.0f, 0.0f};
    a->translationSpeed = {0.0f, 1.0f, 3.0f}; // x does not bob; z bobs with nothing to move
    a->rotationSpeed = {0.0f, 90.0f, 0.0f};
    Frame(0.25f);
    const Vector3 p = a->transform()->localPosition();
    EXPECT_FLOAT_EQ(p.x, 0.0f);
    EXPECT_NEAR(p.y, 1.0f + 2.0f * std::sin(0.25f), 1e-5f);
    // 90 degrees a second for 0.25 s gives 22.5.
    EXPECT_NEAR(a->transform()->localEulerAngles().y, 22.5f, 1e-3f);
    Frame(0.25f);
    // The bob is measured from the base by total time: 1 + 2 sin(0.5) is about 1.96. Adding this
    // frame's offset to the last one's would give about 2.45.
    EXPECT_NEAR(a->transform()->localPosition().y, 1.0f + 2.0f * std::sin(0.5f), 1e-5f);
    EXPECT_NEAR(a->transform()->localEulerAngles().y, 45.0f, 1e-3f);
}

TEST_F(AnimatedObjectTest, NoBobLeavesThePositionAloneAndUpdateEnableStopsEverything) {
    AnimatedObject* a = Make(true);
    a->translationSpeed = Vector3::zero;
    // Moved away from where it was made, so a component that still wrote its base position would
    // pull it back.
    a->transform()->SetLocalPosition({3.0f, 4.0f, 5.0f});
    Frame(0.25f);
    EXPECT_EQ(a->transform()->localPosition(), Vector3(3.0f, 4.0f, 5.0f));
    a->updateEnable = false;
    const Vector3 angles = a->transform()->localEulerAngles();
    Frame(0.25f);
    EXPECT_EQ(a->transform()->localEulerAngles(), angles);
    // The second frame added nothing: updateEnable stops the clock as well as the motion.
    EXPECT_FLOAT_EQ(a->Time(), 0.25f);
}

TEST_F(AnimatedObjectTest, ItWaitsForTheViewAndReportsItInOrder) {
    AnimatedObject* a = Make(false);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(a->Time(), 0.0f) << "out of view it does not run";
    a->OnBecameVisible();
    a->OnBecameInvisible();
    // Coming into view is reported before the component switches on, and leaving it after it has
    // switched off, so listeners find it off both times.
    EXPECT_EQ(calls, (std::vector<std::string>{"visible:off", "invisible:off"}));
    a->OnBecameVisible();
    Frame(0.25f);
    // Only the frame after the second sighting counts, though 0.5 s have passed in all.
    EXPECT_FLOAT_EQ(a->Time(), 0.25f);
}

TEST_F(AnimatedObjectTest, WithCallbacksOffItNeitherReportsNorStops) {
    AnimatedObject* a = Make(true);
    a->OnBecameInvisible();
    // It was never reported visible, yet it runs: with callbacks off it does not wait for the
    // view.
    Frame(0.25f);
    EXPECT_TRUE(calls.empty());
    EXPECT_FLOAT_EQ(a->Time(), 0.25f);
}

} // namespace
} // namespace zorbel::itemtest
