#include "camera/CameraShake.h"
#include "CameraFixture.h"

namespace zorbel::cameratest {
namespace {

/// The race camera with its shake, following a rider that stands or rides straight along +z.
class CameraShakeTest : public CameraTest {
protected:
    CameraShakeTest() {
        Game::SetStatus(GameStatus::Playing);
        MakeScene({0.0f, 0.0f, 40.0f});
        shake = camera->gameObject()->AddComponent<CameraShake>();
        Frames(60); // the framing settles
    }

    /// The largest distance, over `frames` frames, between where the follow camera put the camera and
    /// where it ended up; the follow camera's place is worked out again from its framing.
    float LargestOffset(int frames) {
        float largest = 0.0f;
        for (int i = 0; i < frames; ++i) {
            Frame();
            const Vector3 framed = rider->transform()->position() -
                                   Vector3::forward * follow->CurrentDistance() +
                                   Vector3::up * follow->CurrentHeight() -
                                   Vector3::forward * follow->CurrentDistanceTorqueOffset();
            largest = std::max(largest, Vector3::Distance(cam().position(), framed));
        }
        return largest;
    }

    CameraShake* shake = nullptr;
};

TEST_F(CameraShakeTest, StillAtLowSpeedGrowingWithSpeedMostUnderNitroAndNeverDrifting) {
    rider->speed = shake->shakeFromSpeed * 0.5f;
    EXPECT_LT(LargestOffset(60), 1e-4f) << "slow: no shake";

    rider->speed = shake->fullShakeSpeed;
    const float full = LargestOffset(120);
    EXPECT_GT(full, shake->amplitude * 0.3f) << "at top speed the camera shakes";
    EXPECT_LE(full, shake->amplitude * 1.5f) << "a little";
    EXPECT_NEAR(shake->strength(), 1.0f, 0.01f);

    rider->nitro = true;
    const float nitro = LargestOffset(120);
    EXPECT_GT(nitro, full * 1.5f) << "more under nitro";

    // Each frame starts from the follow camera's own placement: the shake never adds up.
    rider->nitro = false;
    rider->speed = 0.0f;
    Frames(100);
    EXPECT_LT(LargestOffset(60), 1e-3f) << "stopped again, the camera is back at its framing";
}

TEST_F(CameraShakeTest, OnlyWhileTheRaceIsOn) {
    rider->speed = shake->fullShakeSpeed * 2.0f;
    rider->nitro = true;
    Game::SetStatus(GameStatus::Paused);
    EXPECT_LT(LargestOffset(60), 1e-4f);
}

} // namespace
} // namespace zorbel::cameratest
