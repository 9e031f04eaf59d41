/*
 * Checks the HUD's arithmetic alone, with no scene, rider or frames: static functions take a game
 * value and return the figure, colour or scale to show. Each test walks a table whose rows sit on
 * and around the points where the result changes.
 */
#include <gtest/gtest.h>

#include "hud/HudDisplay.h"
#include "hud/RPMArrowUI.h"
#include "hud/RoadLenghtUI.h"
#include "hud/UI/Controls/GameTime.h"

namespace zorbel::hudtest {
namespace {

// The two speedometers handle the same speed in a different order, so they may disagree by one or
// more.
struct SpeedCase {
    float speed;
    int controls;  // UI::Controls::Speed: scaled, then cut
    int composite; // RPMArrowUI: cut, then scaled and rounded
};

TEST(HudDisplayTest, SpeedIsScaledThenCutOnTheSpeedometerAndCutThenRoundedOnTheComposite) {
    // The factor is just under 1.5. For 20 the product is a hair below 30, which is cut to 29 but
    // rounds to 30. For 20.7 scaling first gives about 31.05, while cutting first gives 20 and so
    // 30. For 41 the product stays just under 61.5 and rounds down to 61.
    for (const SpeedCase& c : {SpeedCase{20.0f, 29, 30}, SpeedCase{0.0f, 0, 0}, SpeedCase{0.9f, 1, 0},
                               SpeedCase{20.7f, 31, 30}, SpeedCase{41.0f, 61, 61}}) {
        SCOPED_TRACE(c.speed);
        EXPECT_EQ(HudDisplay::DisplaySpeed(c.speed), c.controls);
        EXPECT_EQ(RPMArrowUI::ShownSpeed(c.speed), c.composite);
    }
}

struct HealthCase {
    float health;
    const char* colour;
};

// Exactly 0.3 and exactly 0.5 keep the bar's own colour: both bands are strict.
TEST(HudDisplayTest, HealthColoursAtTheThresholds) {
    const Color normal = Color::green;
    // 0.49 and 0.29 lie just inside the bands and 0.5 and 0.3 on their edges, so a change from
    // strict to inclusive comparison fails here.
    for (const HealthCase& c :
         {HealthCase{1.25f, "normal"}, HealthCase{0.5f, "normal"}, HealthCase{0.49f, "half"},
          HealthCase{0.4f, "half"}, HealthCase{0.3f, "normal"}, HealthCase{0.29f, "high"},
          HealthCase{0.0f, "high"}}) {
        SCOPED_TRACE(c.health);
        const Color got = HudDisplay::HealthColor(c.health, normal, Color::yellow, Color::red, 0.5f, 0.3f);
        const Color want = std::string(c.colour) == "half"   ? Color::yellow
                           : std::string(c.colour) == "high" ? Color::red
                                                             : normal;
        EXPECT_EQ(got, want);
    }
}

struct HelmetCase {
    float health, bonus, fill;
};

TEST(HudDisplayTest, TheHelmetBarShowsHealthAboveOneOnlyWithAHelmetBonus) {
    // The fill is health minus 1 and is not clamped below: 0.6 with a bonus gives -0.4. Without a
    // bonus it is 0 even at 1.25.
    for (const HelmetCase& c : {HelmetCase{1.25f, 0.25f, 0.25f}, HelmetCase{1.25f, 0.0f, 0.0f},
                                HelmetCase{1.0f, 0.25f, 0.0f}, HelmetCase{0.6f, 0.25f, -0.4f}}) {
        SCOPED_TRACE(testing::Message() << c.health << " " << c.bonus);
        EXPECT_FLOAT_EQ(HudDisplay::HelmetFill(c.health, c.bonus), c.fill);
    }
}

struct BonusCase {
    int multiplier;
    float endScale;
    float scale;
    float tint; // share of the way from the start colour to the end colour
};

TEST(HudDisplayTest, TheBonusGrowsATenthPerStepUpToItsEndScaleAndTintsTowardsItsEndColour) {
    const Color start = Color::white, end = Color::red;
    // With 3 steps the scale would be 1.3, and an end scale of 1.2 holds it there while the tint
    // stays at 0.3. The tint is full at 10 steps, but the scale goes on to 2.5 at 15.
    for (const BonusCase& c :
         {BonusCase{0, 2.0f, 1.0f, 0.0f}, BonusCase{3, 2.0f, 1.3f, 0.3f}, BonusCase{3, 1.2f, 1.2f, 0.3f},
          BonusCase{10, 3.0f, 2.0f, 1.0f}, BonusCase{15, 3.0f, 2.5f, 1.0f}}) {
        SCOPED_TRACE(c.multiplier);
        EXPECT_FLOAT_EQ(HudDisplay::BonusScale(c.multiplier, 1.0f, c.endScale), c.scale);
        EXPECT_EQ(HudDisplay::BonusColor(c.multiplier, start, end), Color::Lerp(start, end, c.tint));
    }
}

struct ClockCase {
    float timeLeft;
    float shown;
};

// The clock shows tenths: it changes, and is rebuilt, only when the tenth does; it never shows below zero.
TEST(HudDisplayTest, TheClockShowsTenthsAndNothingBelowZero) {
    // 83.56 is cut to 83.5, not rounded up, yet 83.4999 also gives 83.5: a value only a hair below
    // a tenth counts as having reached it.
    for (const ClockCase& c : {ClockCase{83.56f, 83.5f}, ClockCase{83.5f, 83.5f}, ClockCase{83.4999f, 83.5f},
                               ClockCase{83.449f, 83.4f}, ClockCase{0.05f, 0.0f}, ClockCase{-0.3f, 0.0f}}) {
        SCOPED_TRACE(c.timeLeft);
        EXPECT_FLOAT_EQ(UI::Controls::GameTime::Shown(c.timeLeft), c.shown);
    }
    // The road figure uses the same kind of factor, just under 1.5 for every thousand units of
    // road.
    EXPECT_FLOAT_EQ(RoadLenghtUI::Shown(1000.0f), 1.4999999f);
}

} // namespace
} // namespace zorbel::hudtest
