/*
 * Checks the composite HUD scripts, each of which drives several texts or images at once. Every
 * test builds one script with its parts as children, changes the rider's or the run's state, runs
 * a frame and reads the parts back. The parts are assigned inside a build scope that closes before
 * the first frame.
 */
#include "HudFixture.h"
#include "hud/BonusUI.h"
#include "hud/HealthBarUI.h"
#include "hud/RPMArrowUI.h"

namespace zorbel::hudtest {
namespace {

class CompositeTest : public HudTest {
protected:
    // Creates a named child with one component on it and returns that component, ready to be
    // assigned to a field of the script.
    template <typename T>
    T* Part(GameObject* under, const std::string& name) {
        return GameObject::Create(name, under->transform())->AddComponent<T>();
    }
};

// The composite speed cuts the rider's speed first and then scales it: 20 reads 30.
TEST_F(CompositeTest, TheCompositeSpeedometerReadsTheCutSpeedScaled) {
    // Takes off the throttle as well as the speed, so the 20 set next is not changed by
    // acceleration.
    Stop();
    engine->SetSpeed(20.0f);
    GameObject* go = GameObject::Create("rpm");
    RPMArrowUI* rpm = nullptr;
    {
        Engine::BuildScope build;
        rpm = go->AddComponent<RPMArrowUI>();
        rpm->speed = Part<AtlasText>(go, "speed");
        rpm->odometer = Part<AtlasText>(go, "odometer");
        rpm->rmpArrow = Part<Image>(go, "needle");
    }
    // A frame of no duration refreshes the figures without moving the rider, so the speed is still
    // exactly 20 and the odometer still 0.
    Frame(0.0f);
    EXPECT_EQ(rpm->speed->text, "30");
    EXPECT_EQ(rpm->odometer->text, "0");
}

struct ComboCase {
    int combos;
    bool achievement;
};

// Reaching exactly 10, 25, 50 or 100 combos unlocks that combo achievement; the bonus text empties at 0.
TEST_F(CompositeTest, TheCompositeBonusUnlocksTheComboAchievements) {
    GameObject* go = GameObject::Create("bonus");
    BonusUI* ui = nullptr;
    {
        Engine::BuildScope build;
        ui = go->AddComponent<BonusUI>();
        ui->bonus = Part<AtlasText>(go, "bonus");
        ui->combo = Part<AtlasText>(go, "combo");
        // High enough not to cap the growth checked at the end.
        ui->endSclae = 2.0f;
    }
    Frame(STEP);
    EXPECT_EQ(ui->combo->text, "0/25");
    EXPECT_EQ(ui->bonus->text, "");
    // The neighbours 9, 11 and 49 show that the count must match exactly; passing a mark is not
    // enough.
    for (const ComboCase& c :
         {ComboCase{9, false}, ComboCase{10, true}, ComboCase{11, false}, ComboCase{25, true},
          ComboCase{49, false}, ComboCase{50, true}, ComboCase{100, true}}) {
        SCOPED_TRACE(c.combos);
        // The counter runs on through the cases, so each one is judged by its own increase.
        const int before = services.comboAchievements;
        stats->SetCombos(c.combos);
        Frame(STEP);
        EXPECT_EQ(services.comboAchievements - before, c.achievement ? 1 : 0);
        if (c.achievement) {
            EXPECT_EQ(services.lastComboAchievement, c.combos);
        }
        EXPECT_EQ(ui->combo->text, std::to_string(c.combos) + "/25");
    }
    bonus->bonusMultiply = 4;
    Frame(STEP);
    EXPECT_EQ(ui->bonus->text, "X4");
    // Four steps of a tenth over the start scale of 1, still below the end scale of 2.
    EXPECT_FLOAT_EQ(ui->bonus->scale, 1.4f);
}

TEST_F(CompositeTest, TheCompositeHealthBarsFollowTheHealthAndTheHelmet) {
    GameObject* go = GameObject::Create("health");
    HealthBarUI* ui = nullptr;
    {
        Engine::BuildScope build;
        ui = go->AddComponent<HealthBarUI>();
        ui->health = Part<Image>(go, "health");
        ui->helmet = Part<Image>(go, "helmet");
    }
    // The bar is built here without a colour of its own, so this is what it must return to outside
    // the damage bands.
    const Color normal = Color::white;
    shield->HelmetBonus = 0.25f;
    // The quarter above 1 is what the helmet bar shows.
    shield->Health = 1.25f;
    Frame(STEP);
    EXPECT_FLOAT_EQ(ui->helmet->fillAmount(), 0.25f);
    shield->Health = 0.4f;
    Frame(STEP);
    EXPECT_EQ(ui->health->color(), ui->halfDamageColor);
    EXPECT_FLOAT_EQ(ui->health->fillAmount(), 0.4f);
    // Exactly on the lower threshold, after a frame in the half-damage colour: the bar must change
    // back, not keep the last colour.
    shield->Health = 0.3f;
    Frame(STEP);
    EXPECT_EQ(ui->health->color(), normal);
}

} // namespace
} // namespace zorbel::hudtest
