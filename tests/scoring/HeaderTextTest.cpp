/*
 * Exercises the texts that show money and combo gains. A gain makes its text visible, later gains
 * add to the total while it is still rising, and the total falls back to zero once the lifetime is
 * over. The fixture tests call StartRace first and then step frames, which is what ages the
 * animation. The last test builds a bare component in its own engine to see what works without a
 * full set of texts.
 */
#include "ScoringFixture.h"

#include <cmath>

#include "scoring/PlainHeaderText.h"

namespace zorbel::scoringtest {
namespace {

TEST_F(ScoringTest, TheTextsStartInvisibleAndRiseAndFadeOverTheirLifetime) {
    StartRace();
    auto& outline = static_cast<HeaderTextRecorder&>(*header->meshTextOverline);
    EXPECT_EQ(MoneyText().GetColor().a, 0.0f);
    EXPECT_EQ(outline.GetColor().a, 0.0f);
    EXPECT_EQ(ComboText().GetColor().a, 0.0f);

    header->Add(10, HeaderTextType::Money);
    EXPECT_EQ(MoneyText().GetColor().a, 1.0f);
    Frames(2); // age 0.5 s
    const Vector3 at = MoneyText().transform()->localPosition();
    // Alpha falls as one minus the age, so at 0.5 s it is 0.5 while the height is about 3.44.
    EXPECT_FLOAT_EQ(at.y, 2.0f + 3.0f * std::sin(0.5f));
    EXPECT_FLOAT_EQ(MoneyText().GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(outline.GetColor().a, 0.5f);
    EXPECT_EQ(outline.GetColor().r, 0.0f); // outlines are black
    EXPECT_EQ(outline.Text(), "10");

    // Past its lifetime the text is gone and the next gain starts a new total at the base place.
    Frames(3);
    // Three more quarter-second frames bring the age to 1.25 s.
    EXPECT_FALSE(header->MoneyRising());
    EXPECT_EQ(header->MoneyTotal(), 0);
    EXPECT_EQ(MoneyText().GetColor().a, 0.0f);
    header->Add(5, HeaderTextType::Money);
    EXPECT_EQ(MoneyText().Text(), "5");
    EXPECT_FLOAT_EQ(MoneyText().transform()->localPosition().y, 2.0f);
}

TEST_F(ScoringTest, ComboGainsAddUpWhileRisingAndReadWithAPlus) {
    StartRace();
    header->Add(1, HeaderTextType::Combo);
    Frame();
    header->Add(2, HeaderTextType::Combo);
    EXPECT_EQ(ComboText().Text(), "+3");
    EXPECT_FLOAT_EQ(ComboText().GetColor().a, 0.75f); // the animation went on: not restarted
    EXPECT_EQ(MoneyText().Text(), "");
}

TEST_F(ScoringTest, TextsHoldStillOutsidePlay) {
    StartRace();
    header->Add(10, HeaderTextType::Money);
    Game::SetStatus(GameStatus::Paused);
    // Eight frames are 2 s, longer than the lifetime, so a text still rising at its base height
    // proves that its age stood still.
    Frames(8);
    EXPECT_TRUE(header->MoneyRising());
    EXPECT_FLOAT_EQ(MoneyText().transform()->localPosition().y, 2.0f);
}

TEST(PlayerHeaderTextAlone, WithoutItsTextsItOnlyCounts) {
    Engine engine;
    GameObject* go = GameObject::Create("rider");
    auto* header = go->AddComponent<PlayerHeaderText>();
    header->meshText = GameObject::Create("money", go->transform())->AddComponent<PlainHeaderText>();
    engine.RunFrames(1);
    Game::SetStatus(GameStatus::Playing);
    header->Add(2, HeaderTextType::Combo);
    header->Add(10, HeaderTextType::Money);
    engine.RunFrames(2);
    EXPECT_EQ(header->ComboTotal(), 2);
    EXPECT_EQ(header->MoneyTotal(), 10);
    EXPECT_EQ(header->meshText->Text(), ""); // inert: shown nowhere
}

} // namespace
} // namespace zorbel::scoringtest
