#include "ControlsFixture.h"
#include "progress/GoogleStats.h"
#include "rider/PlayerEngine.h"

namespace zorbel::controlstest {
namespace {

class BrakeAndSpecialTest : public ControlsTest {
protected:
    void SetUp() override {
        ControlsTest::SetUp();
        Load(ControlScenes::ARROWS);
        brake = Find<BrakeButton>();
        special = Find<SpecialButton>();
    }
    BrakeButton* brake = nullptr;
    SpecialButton* special = nullptr;
};

struct BrakeCase {
    float speed; // the rider's
    bool sound;  // the brake sound starts
};

// The brake sound starts only above a displayed speed (x 1.5) of 5.
TEST_F(BrakeAndSpecialTest, TheBrakeSoundStartsAboveADisplayedSpeedOfFive) {
    for (const BrakeCase& c :
         {BrakeCase{3.0f, false}, BrakeCase{3.33f, false}, BrakeCase{3.34f, true}, BrakeCase{20.0f, true}}) {
        SCOPED_TRACE(c.speed);
        engine->SetSpeed(c.speed);
        Touch({brake});
        EXPECT_TRUE(player->Brake());
        EXPECT_TRUE(GoogleStats::breakPressed);
        EXPECT_EQ(brake->GetAudioSource()->isPlaying(), c.sound);
        Touch({});
        EXPECT_FALSE(player->Brake());
        EXPECT_FALSE(brake->GetAudioSource()->isPlaying());
    }
}

TEST_F(BrakeAndSpecialTest, TheBrakeSoundStopsOnceTheMotorcycleStandsStill) {
    engine->SetSpeed(10.0f);
    Touch({brake});
    ASSERT_TRUE(brake->GetAudioSource()->isPlaying());
    Frame(STEP);
    EXPECT_TRUE(brake->GetAudioSource()->isPlaying());
    engine->SetSpeed(0.0f); // braking holds it there
    Frame(STEP);
    EXPECT_EQ(player->Speed(), 0.0f);
    EXPECT_FALSE(brake->GetAudioSource()->isPlaying());
}

// The special stays on while held and for its duration after, its bar running down; a wheelie comes down.
TEST_F(BrakeAndSpecialTest, TheSpecialLastsItsDurationAfterTheRelease) {
    player->SetWheelie(true);
    Touch({special});
    EXPECT_TRUE(player->Special());
    EXPECT_FALSE(player->Wheelie());
    EXPECT_TRUE(special->bar->enabled());
    EXPECT_EQ(services.events, std::vector<std::string>{"use_ingame_special"});
    Run(1.0f);
    EXPECT_EQ(special->bar->fillAmount(), 1.0f);
    Touch({});
    Run(special->duration * 0.5f);
    EXPECT_TRUE(player->Special());
    EXPECT_NEAR(special->bar->fillAmount(), 0.5f, 0.02f);
    Run(special->duration * 0.5f + STEP);
    EXPECT_FALSE(player->Special());
    EXPECT_FALSE(special->bar->enabled());
}

} // namespace
} // namespace zorbel::controlstest
