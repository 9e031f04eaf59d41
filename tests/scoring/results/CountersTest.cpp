/*
 * Checks how figures are written and how they count up or down on the results page and in the
 * menus. For the counters, Counter() builds one with two texts beside it, SetText() gives it a
 * target, and CountOut() runs frames until it stops while noting what was shown. The money figure
 * is driven by frames alone, both for a set amount and for the demonstration it plays by itself.
 * The last test writes new totals to GamePrefs and expects the menu texts to pick them up.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameSceneFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "progress/GamePrefs.h"
#include "scoring/results/GameMoneyText.h"
#include "scoring/results/GameSkullText.h"
#include "scoring/results/MoneyTextUpdate.h"
#include "scoring/results/StatsNumberText.h"
#include "scoring/results/StatsUpdateText.h"
#include "ui/text/AtlasText.h"

namespace zorbel::resultstest {
namespace {

// The text pointers belong to the counter built last; another call to Counter() points them at the
// new one.
class CountersTest : public scenetest::GameSceneTest {
protected:
    /// A counter writing into both a bitmap text and a plain text; every number it shows is noted.
    StatsUpdateText* Counter(float speed) {
        GameObject* go = GameObject::Create("Counter");
        atlas = go->AddComponent<AtlasText>();
        plain = go->AddComponent<Text>();
        StatsUpdateText* counter = go->AddComponent<StatsUpdateText>();
        counter->speed = speed;
        return counter;
    }
    /// Frames of `dt` until the counter stops (at most `limit` seconds); returns the seconds it took.
    float CountOut(StatsUpdateText* counter, float dt, float limit = 10.0f) {
        // The result is a whole number of frames, so it can run up to one frame past the exact
        // time. The limit ends the loop for a counter that does not stop, and one that is already
        // idle returns 0 and notes nothing.
        float t = 0.0f;
        while (counter->active() && t < limit) {
            Frame(dt);
            t += dt;
            shown.push_back(atlas->text);
        }
        return t;
    }

    AtlasText* atlas = nullptr;
    Text* plain = nullptr;
    std::vector<std::string> shown;
};

TEST_F(CountersTest, NumbersAreGroupedByThousandsWithPoints) {
    // The first group may have one to three digits; the last case is the largest 64-bit value,
    // with twenty.
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0, "0"},          {999, "999"},           {1000, "1.000"},
        {12530, "12.530"}, {1234567, "1.234.567"}, {18446744073709551615ull, "18.446.744.073.709.551.615"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(StatsNumberText::Grouped(value), text) << value;
}

// The counter advances whole units at its speed whatever the frame rate, and lands on the target exactly.
TEST_F(CountersTest, CountingTo250AtSpeed500TakesHalfASecondAndLandsExactly) {
    // At 144 frames a second a step is 500 / 144 = 3.47 units. Dropping the fraction would give 3
    // a frame and take 84 frames, 0.58 s, so the remainder has to carry over to stay within one
    // frame of 0.5 s.
    for (float dt : {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 144.0f}) {
        SCOPED_TRACE(dt);
        StatsUpdateText* counter = Counter(500.0f);
        int starts = 0, completions = 0;
        Subscription a = counter->onStart.Subscribe(Delegate<>([&] { ++starts; }));
        Subscription b = counter->onCompleted.Subscribe(Delegate<>([&] { ++completions; }));
        shown.clear();
        counter->SetText(250, true, true);
        // The zero and the start event come from SetText() itself, before any frame has run.
        EXPECT_EQ(atlas->text, "0");
        EXPECT_EQ(starts, 1);
        const float took = CountOut(counter, dt);
        EXPECT_NEAR(took, 0.5f, dt + 1e-4f);
        EXPECT_EQ(atlas->text, "250");
        EXPECT_EQ(plain->text(), "250");
        EXPECT_EQ(counter->currentNumber(), 250u);
        EXPECT_EQ(completions, 1);
        // Every step is a whole number on the way up, never past the target.
        long previous = 0;
        for (const std::string& s : shown) {
            // stol stops at the first character that is not a digit, so this reading works only
            // below 1000, where no grouping point appears.
            const long v = std::stol(s);
            EXPECT_GE(v, previous);
            EXPECT_LE(v, 250);
            previous = v;
        }
        Frames(30, dt);
        EXPECT_EQ(completions, 1); // landed once, stays put
        // Removed at once, so the next row's frames do not drive this counter too.
        Object::DestroyImmediate(counter->gameObject());
    }
}

TEST_F(CountersTest, CountingDownStartsFromThePreviousTargetAndStopsAtTheNewOne) {
    StatsUpdateText* counter = Counter(400.0f);
    counter->SetText(1200); // at once
    EXPECT_EQ(atlas->text, "1.200");
    EXPECT_FALSE(counter->active());
    counter->SetText(1000, true, false);
    EXPECT_EQ(counter->currentNumber(), 1200u);
    // 200 units at 400 a second take 0.5 s, give or take a frame.
    EXPECT_NEAR(CountOut(counter, 1.0f / 60.0f), 0.5f, 1.0f / 60.0f + 1e-4f);
    EXPECT_EQ(atlas->text, "1.000");
    // A count that is passed while running starts from where the last one was headed.
    counter->SetText(1400, true, true);
    Frame(0.1f);
    counter->SetText(1500, true, true);
    // Only about 40 of the 400 units were counted in 0.1 s, yet the new count begins at the old
    // target, 1400, and not near 1040.
    EXPECT_EQ(counter->currentNumber(), 1400u);
    CountOut(counter, 1.0f / 60.0f);
    EXPECT_EQ(counter->currentNumber(), 1500u);
}

TEST_F(CountersTest, AFigureWithoutAnimationStopsACountAndShowsAtOnce) {
    StatsUpdateText* counter = Counter(5.0f);
    // 900 units at 5 a second would take 180 s, so this count is certainly still running when the
    // plain figure arrives.
    counter->SetText(900, true, true);
    Frame(0.5f);
    counter->SetText(42);
    EXPECT_FALSE(counter->active());
    EXPECT_EQ(atlas->text, "42");
    // Another frame shows that the stopped count does not come back and write over the 42.
    Frame(0.5f);
    EXPECT_EQ(atlas->text, "42");
    counter->SetText(std::string("-"));
    EXPECT_EQ(plain->text(), "-");
}

TEST_F(CountersTest, AMoneyFigureRollsUpOverItsDurationAndDropsAtOnce) {
    GameObject* go = GameObject::Create("Money");
    AtlasText* text = go->AddComponent<AtlasText>();
    auto* roll = go->AddComponent<MoneyTextUpdate>();
    Frame(0.01f); // Start: the demonstration begins waiting
    roll->SetMoney(800);
    Frames(24, 1.0f / 60.0f); // 0.4 s: half way
    EXPECT_NEAR(roll->currentValue(), 400.0f, 15.0f);
    Frames(30, 1.0f / 60.0f);
    // After 54 frames, 0.9 s, the roll is over and rests on the amount instead of running past it.
    EXPECT_FLOAT_EQ(roll->currentValue(), 800.0f);
    EXPECT_EQ(text->text, "800");
    roll->SetMoney(100);
    // One frame is enough for a drop, where the rise took many.
    Frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(roll->currentValue(), 100.0f);
    EXPECT_EQ(text->text, "100");
}

TEST_F(CountersTest, TheMoneyFigureDemonstrationShowsItsFourAmountsThreeSecondsApart) {
    GameObject* go = GameObject::Create("Money");
    go->AddComponent<AtlasText>();
    auto* roll = go->AddComponent<MoneyTextUpdate>();
    std::vector<float> targets;
    // 13 s of frames: four changes three seconds apart need 12, which leaves a second to spare.
    for (int i = 0; i < 60 * 13; ++i) {
        Frame(1.0f / 60.0f);
        // value() is the amount being headed for and currentValue() the rolling one, so noting
        // only changes of value() gives one entry per amount. The leading 0 is the figure before
        // the first of the four.
        if (targets.empty() || targets.back() != roll->value()) targets.push_back(roll->value());
    }
    EXPECT_EQ(targets, (std::vector<float>{0, 1800, 500, 9000, 0}));
    EXPECT_FLOAT_EQ(roll->currentValue(), 0.0f);
}

TEST_F(CountersTest, TheMenuTotalsFollowTheRecord) {
    GameObject::Create("GamePrefs")->AddComponent<GamePrefs>();
    // The record gets a frame of its own before any amounts are written to it.
    Frame();
    GamePrefs::SetMoney(1500);
    GamePrefs::SetSkulls(4);
    GameObject* coins = GameObject::Create("Coins");
    AtlasText* coinText = coins->AddComponent<AtlasText>();
    coins->AddComponent<GameMoneyText>();
    GameObject* skulls = GameObject::Create("Skulls");
    AtlasText* skullText = skulls->AddComponent<AtlasText>();
    skulls->AddComponent<GameSkullText>();
    Frame();
    EXPECT_EQ(coinText->text, "1.500");
    EXPECT_EQ(skullText->text, "4");
    GamePrefs::SetMoney(2750);
    GamePrefs::SetSkulls(5);
    // Nothing tells the texts about the new totals directly; one frame after the record changes
    // they must show them.
    Frame();
    EXPECT_EQ(coinText->text, "2.750");
    EXPECT_EQ(skullText->text, "5");
}

} // namespace
} // namespace zorbel::resultstest
