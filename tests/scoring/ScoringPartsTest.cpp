/*
 * Dresses a rider template with the scoring parts, clones it, and checks that coins and combos
 * show up in the clone's own texts while the template's stay blank.
 */
#include "ScoringFixture.h"

#include "scoring/PlainHeaderText.h"
#include "scoring/ScoringParts.h"
#include "scoring/SpawnerTrafficView.h"

namespace zorbel::scoringtest {
namespace {

TEST_F(ScoringTest, ARiderMadeFromADressedTemplateScoresWithItsOwnTexts) {
    GameObject* prototype = GameObject::CreateTemplate("rider-template");
    prototype->AddComponent<BoxCollider>()->SetSize({0.8f, 1.4f, 2.0f});
    prototype->AddComponent<TestRider>();
    ScoringParts::AddTo(prototype);
    ScoringParts::AddTo(prototype); // a second dressing adds nothing
    EXPECT_EQ(prototype->GetComponents<Stats>().size(), 1u);
    EXPECT_EQ(prototype->transform()->childCount(), 2);

    GameObject* made = nullptr;
    {
        Engine::BuildScope scope;
        made = GameObject::Instantiate(*prototype);
    }
    Frame(0.0f);
    Game::SetStatus(GameStatus::Playing);
    auto* text = made->GetComponent<PlayerHeaderText>();
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->meshText);
    // These parents show that the clone's text references lead to its own children rather than to
    // the objects of the template it was copied from.
    EXPECT_EQ(text->meshText->transform()->parent(), made->transform());
    EXPECT_EQ(text->comboTextOutline->transform()->parent(), text->comboText->transform());

    made->GetComponent<MoneyManager>()->AddMoney(10);
    made->GetComponent<Stats>()->SetCombos(2);
    EXPECT_EQ(text->meshText->Text(), "10");
    EXPECT_EQ(text->meshTextOverline->Text(), "10");
    EXPECT_EQ(text->comboText->Text(), "+2");
    // Were a reference still shared with the template, the "10" written through the clone would
    // show up here.
    EXPECT_EQ(prototype->GetComponent<PlayerHeaderText>()->meshText->Text(), "");

    // No spawner in the scene: the traffic view reports no traffic and nothing counts.
    EXPECT_EQ(made->GetComponent<SpawnerTrafficView>()->Count(), 0);
    // The frames give the per-frame scoring code a chance to report an overtake by mistake, which
    // a check straight after cloning would not catch.
    Frames(4);
    EXPECT_EQ(bus->Count("StatsAddOvertake"), 0);
}

} // namespace
} // namespace zorbel::scoringtest
