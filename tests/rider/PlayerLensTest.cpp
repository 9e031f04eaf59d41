/*
 * Checks how bright the two headlight flares get from steering, nitro and throttle, and from which
 * side a camera sees them lit. The inputs are set on the rider by hand, a frame lets the lens ease
 * towards its target, and the result is read both as a brightness and as the red of the flare's
 * material.
 */
#include "rider/PlayerLens.h"
#include "RiderLookFixture.h"
#include "engine/render/Camera.h"

namespace zorbel::ridertest {
namespace {

/// The rider with its two headlight flares, steered and throttled by hand.
class PlayerLensTest : public RiderLookTest {
protected:
    void MakeLensRider() {
        MakeLookRider({}, [this](GameObject& go) {
            // The flares are assigned while the rider is still being built, before its parts wake.
            left = Part("FlareLeft", modelObject);
            right = Part("FlareRight", modelObject);
            lens = go.AddComponent<PlayerLens>();
            lens->leftLend = left;
            lens->rightLend = right;
        });
    }
    MeshRenderer* left = nullptr;
    MeshRenderer* right = nullptr;
    PlayerLens* lens = nullptr;
};

TEST_F(PlayerLensTest, TheFlaresIdleBrightenWithNitroAndThrottleAndFlareOnTheSideSteeredTo) {
    MakeLensRider();
    EXPECT_EQ(lens->LeftBrightness(), 0.0f);
    // Only the sign of the steering counts: 0.5 to the right earns the full + 2. With nitro and
    // throttle the base is 1.8, giving 1.8 - 1 = 0.8 on the left and 1.8 + 2 = 3.8 on the right.
    struct Case {
        const char* what;
        float steer;
        bool nitro, throttle;
        float left, right;
    };
    // base = 1 + 0.5, + 0.2 with nitro, + 0.1 with the throttle; the side steered to gets + 2, the other - 1.
    const Case cases[] = {
        {"idle", 0.0f, false, false, 0.5f, 0.5f},
        {"left", -1.0f, false, false, 3.5f, 0.5f},
        {"right with nitro and throttle", 0.5f, true, true, 0.8f, 3.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->SetSteer(c.steer);
        player->SetNitro(c.nitro);
        player->SetAccelerate(c.throttle);
        Frame(); // 10 a second for a quarter second: the target at once
        EXPECT_NEAR(lens->LeftBrightness(), c.left, 1e-4f);
        EXPECT_NEAR(lens->RightBrightness(), c.right, 1e-4f);
    }
    // Nitro and throttle are still on from the last case, so the right flare heads for 0.8, not
    // 0.5, and reaches 3.5 in this frame.
    player->SetSteer(0.0f);
    Frame(0.01f);
    EXPECT_NEAR(lens->RightBrightness(), 3.8f + (0.8f - 3.8f) * 0.1f, 1e-4f)
        << "a tenth of the way a hundredth";
    EXPECT_GT(left->material().color().r, 0.0f);
    EXPECT_GT(right->material().color().r, left->material().color().r);

    // Death does not ease: a hundredth of a second would otherwise take off just a tenth.
    shield->Health = 0.0f;
    Frame(0.01f);
    EXPECT_EQ(lens->LeftBrightness(), 0.0f);
    EXPECT_EQ(lens->RightBrightness(), 0.0f);
    EXPECT_EQ(right->material().color().r, 0.0f);
}

TEST_F(PlayerLensTest, TheFlaresShowToACameraAheadAndStayDarkToOneBehind) {
    MakeLensRider();
    GameObject* eye = GameObject::Create("Camera");
    eye->AddComponent<Camera>();
    const Vector3 lamp = left->transform()->position();
    const Vector3 ahead = left->transform()->forward() * 10.0f;
    const struct {
        const char* where;
        Vector3 at;
        bool lit;
    } cases[] = {{"ahead", lamp + ahead, true}, {"behind, as the race camera rides", lamp - ahead, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        eye->transform()->SetPosition(c.at);
        // Steering left makes this flare the bright one, so darkness can come only from where the
        // camera stands.
        player->SetSteer(-1.0f);
        Frame();
        EXPECT_EQ(left->material().color().r > 0.0f, c.lit);
    }
}

} // namespace
} // namespace zorbel::ridertest
