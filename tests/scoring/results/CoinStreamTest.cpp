/*
 * Checks the coins that fly along a cubic Bezier curve, first the curve function by itself and
 * then a whole stream driven by frames. The fixture places four anchors and a coin to copy; Play()
 * starts the stream, frames launch coins and move each one's time on towards 1, and Stop() ends
 * the launching while coins already in the air fly on. The tests read the curve points and the
 * flying coins from the stream, and count the coin objects in the scene separately, so the list
 * and the scene are both checked.
 */
#include <gtest/gtest.h>

#include "core/GameSceneFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scoring/results/StatsAnimationCoins.h"
#include "ui/UiFactory.h"

namespace zorbel::resultstest {
namespace {

::testing::AssertionResult Near(Vector2 a, Vector2 b, float tol = 1e-3f) {
    // Each axis is held to the tolerance by itself. A NaN coordinate fails the comparison and so
    // counts as not near.
    if (std::abs(a.x - b.x) <= tol && std::abs(a.y - b.y) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

TEST(CoinCurve, IsTheCubicBezierOfItsFourPoints) {
    const Vector2 a{0, 0}, b{0, 300}, c{600, 300}, d{600, 0};
    struct Case {
        float t;
        Vector2 expected;
    };
    // The weights are (1-t)^3, 3(1-t)^2 t, 3(1-t)t^2 and t^3. At t = 0.25 they are 27, 27, 9 and 1
    // over 64, which gives (93.75, 168.75).
    const Case cases[] = {
        {0.0f, a},
        {1.0f, d},
        {0.5f, {300, 225}}, // (a + 3b + 3c + d) / 8
        {0.25f, a * (27.0f / 64) + b * (27.0f / 64) + c * (9.0f / 64) + d * (1.0f / 64)},
    };
    for (const Case& k : cases)
        EXPECT_TRUE(Near(StatsAnimationCoins::Bezier(a, b, c, d, k.t), k.expected)) << "t = " << k.t;
    // Symmetric control points give a curve symmetric about the middle.
    const Vector2 early = StatsAnimationCoins::Bezier(a, b, c, d, 0.2f);
    const Vector2 late = StatsAnimationCoins::Bezier(a, b, c, d, 0.8f);
    // The curve mirrors about x = 300, so the x values at t and 1 - t add up to 600 and the
    // heights match.
    EXPECT_NEAR(early.x + late.x, 600.0f, 1e-3f);
    EXPECT_NEAR(early.y, late.y, 1e-3f);
}

// A stream on a page: anchors placed anywhere on the canvas, coins flying under the stream's own object.
class CoinStreamTest : public scenetest::GameSceneTest {
protected:
    static constexpr float DT = 1.0f / 60.0f;

    CoinStreamTest() {
        canvas = UiFactory::CreateCanvas("Canvas", {1280, 720});
        Transform* root = canvas->transform();
        a = Mark("A", root, {-400, -200});
        b = Mark("B", root, {-400, 200});
        c = Mark("C", root, {400, 200});
        d = Mark("D", root, {400, -200});
        GameObject* go = UiFactory::CreateStretched("Stream", root);
        stream = go->AddComponent<StatsAnimationCoins>();
        stream->pointA = a;
        stream->pointB = b;
        stream->pointC = c;
        stream->pointD = d;
        Image* coin =
            UiFactory::CreateImage("Coin", go->transform(), "icon_coin", {0.5f, 0.5f}, {0, 0}, {1, 1});
        // The coin that gets copied stays inactive, which also keeps it out of CoinsUnder().
        coin->gameObject()->SetActive(false);
        stream->coin = coin->gameObject();
        stream->speed = 2.0f; // half a second in the air
        stream->rate = 10.0f;
        Frame(DT);
    }
    // Anchor and pivot are both the middle, so `at` is the offset of the mark's centre from the
    // canvas centre, the same numbers the tests expect in points().
    RectTransform* Mark(const char* name, Transform* root, Vector2 at) {
        GameObject* go = UiFactory::CreateElement(name, root, {0.5f, 0.5f}, at, {10, 10});
        UiFactory::Rect(go)->SetPivot({0.5f, 0.5f});
        return UiFactory::Rect(go);
    }
    int CoinsUnder() const {
        int n = 0;
        // Coins already marked for destruction can still hang under the stream, so they are left
        // out along with inactive children.
        for (Transform* child : stream->transform()->children())
            if (child->gameObject()->activeSelf() && !child->gameObject()->IsDestroying()) ++n;
        return n;
    }

    GameObject* canvas = nullptr;
    RectTransform *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    StatsAnimationCoins* stream = nullptr;
};

TEST_F(CoinStreamTest, CoinsStartAtTheRateAndFlyTheCurveFromAToD) {
    stream->Play();
    EXPECT_TRUE(Near(stream->points()[0], {-400, -200}, 0.5f));
    EXPECT_TRUE(Near(stream->points()[3], {400, -200}, 0.5f));
    Frames(int(0.45f / DT), DT);
    // One coin each tenth of a second, none landed yet.
    EXPECT_EQ(stream->animatedObjects().size(), 4u);
    // At 10 coins a second, 0.45 s launches them at about 0.1, 0.2, 0.3 and 0.4 s. The first has
    // then flown some 0.35 s of its 0.5 s, so all four are still up.
    EXPECT_EQ(CoinsUnder(), 4);
    // A reference into the stream's own list, so it is used only before the next frames change
    // that list. The Ref copied from it can be asked later whether the coin still exists.
    const StatsAnimationCoins::AnimatedObject& first = stream->animatedObjects().front();
    const Ref<GameObject> firstCoin = first.object;
    GameObject* coin = firstCoin.Get();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->transform()->localScale(), Vector3(stream->scale, stream->scale, stream->scale));
    const Vector2 at = coin->GetComponent<RectTransform>()->anchoredPosition();
    const auto& p = stream->points();
    EXPECT_TRUE(Near(at, StatsAnimationCoins::Bezier(p[0], p[1], p[2], p[3], first.time), 0.01f));
    // Each coin lands after half a second and goes.
    Frames(int(0.6f / DT), DT);
    EXPECT_EQ(firstCoin.Get(), nullptr);
    // The stream is still playing, so later coins may be in the list; a coin that has reached 1
    // must not be.
    for (const auto& flying : stream->animatedObjects())
        EXPECT_LT(flying.time, 1.0f);
}

TEST_F(CoinStreamTest, AfterStopTheCoinsInTheAirLandAndTheStreamEnds) {
    stream->Play();
    Frames(30, DT);
    stream->Stop();
    const std::size_t inAir = stream->animatedObjects().size();
    EXPECT_GT(inAir, 0u);
    Frame(DT);
    // Fewer is allowed because a coin may land in this very frame.
    EXPECT_LE(stream->animatedObjects().size(), inAir); // none started after Stop
    EXPECT_TRUE(stream->running());
    // Longer than one flight of 0.5 s, so even a coin launched just before Stop() has landed.
    Frames(int(0.55f / DT), DT);
    EXPECT_TRUE(stream->animatedObjects().empty());
    EXPECT_FALSE(stream->running());
    Frame(DT);
    EXPECT_EQ(CoinsUnder(), 0);
}

TEST_F(CoinStreamTest, ANewShapeOfScreenMovesTheCurveWithItsAnchors) {
    stream->Play();
    Frame(DT);
    // A copy, since the stream works out its points again while it plays.
    const Vector2 before = stream->points()[3];
    // Only the anchor moves, from (400, -200); the curve has to follow within a frame, without
    // another Play().
    d->SetAnchoredPosition({200, 100});
    Frame(DT);
    EXPECT_FALSE(Near(stream->points()[3], before, 1.0f));
    EXPECT_TRUE(Near(stream->points()[3], {200, 100}, 0.5f));
}

} // namespace
} // namespace zorbel::resultstest
