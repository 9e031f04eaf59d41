#include <cmath>
#include <limits>

#include "ControlsFixture.h"
#include "controls/ControlPage.h"
#include "controls/TiltSteering.h"
#include "progress/GamePrefs.h"

namespace zorbel::controlstest {
namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

struct TiltCase {
    float a;
    float sensibility;
    float steer;
};

// The gains at the boundary (after the sensitivity factor), the sensitivity clamp, and the limit of the
// rider's steering for a hard shake or a reading that is no number.
TEST(TiltSteeringTest, GainsBoundarySensitivityAndLimits) {
    for (const TiltCase& c : {
             TiltCase{0.05f, 3.0f, 0.125f},      // k = 1, centre gain
             TiltCase{0.2f, 3.0f, 0.7f},         // edge gain
             TiltCase{0.125f, 3.0f, 0.4375f},    // exactly at the boundary: edge gain
             TiltCase{0.1249f, 3.0f, 0.31225f},  // just below it: centre gain
             TiltCase{-0.125f, 3.0f, -0.4375f},  // the same to the left
             TiltCase{0.0625f, 6.0f, 0.4375f},   // k = 2 brings 0.0625 to the boundary
             TiltCase{0.06f, 6.0f, 0.3f},        // ... and just under it stays gentle
             TiltCase{0.1f, 0.0f, 0.25f / 3.0f}, // sensitivity below 1 counts as 1: k = 1/3
             TiltCase{0.1f, 9.0f, 0.7f},         // above 6 counts as 6: k = 2
             TiltCase{0.1f, NaN, 0.25f},         // no number: the default 3
             TiltCase{0.25f, 3.0f, 0.875f},      // the largest tilt still under full lock
             TiltCase{1.0f, 3.0f, 1.0f},         // 3.5 by the gain, held to full lock
             TiltCase{-3.0f, 6.0f, -1.0f},       // a hard shake
             TiltCase{NaN, 3.0f, 0.0f},          // a broken reading steers straight on
             TiltCase{INF, 3.0f, 0.0f},
         }) {
        SCOPED_TRACE(testing::Message() << "a " << c.a << " sensibility " << c.sensibility);
        EXPECT_NEAR(TiltSteering::Steer(c.a, c.sensibility), c.steer, 1e-6f);
    }
}

struct TiltLayoutCase {
    const char* scene;
    float a;
    float sensibility;
};

class TiltLayoutTest : public ControlsTest {};

// The tilt layouts steer by the sensor every frame, within the rider's range; the arrow layouts do not.
TEST_F(TiltLayoutTest, TheTiltPagesSteerFromTheSensorWithinTheRidersRange) {
    for (const TiltLayoutCase& c : {TiltLayoutCase{ControlScenes::TILT, 0.2f, 3.0f},
                                    TiltLayoutCase{ControlScenes::TILT_AUTO, -0.05f, 3.0f},
                                    TiltLayoutCase{ControlScenes::TILT, 2.5f, 3.0f},
                                    TiltLayoutCase{ControlScenes::TILT_AUTO, 0.1f, 6.0f}}) {
        SCOPED_TRACE(testing::Message() << c.scene << " a " << c.a);
        GamePrefs::SetSensibility(c.sensibility);
        Load(c.scene);
        FrameWith(STEP, AccelerometerAvailableEvent{true}, AccelerometerEvent{{c.a, 0.0f, -1.0f}});
        EXPECT_FLOAT_EQ(player->Steer(), TiltSteering::Steer(c.a, c.sensibility));
        EXPECT_LE(std::fabs(player->Steer()), 1.0f);
        SceneManager::UnloadSceneAsync(c.scene);
        Frame(STEP);
    }
    Load(ControlScenes::ARROWS);
    player->SetSteer(0.0f);
    FrameWith(STEP, AccelerometerEvent{{0.5f, 0.0f, -1.0f}});
    EXPECT_EQ(player->Steer(), 0.0f);
}

} // namespace
} // namespace zorbel::controlstest
