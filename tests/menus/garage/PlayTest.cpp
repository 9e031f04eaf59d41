#include "GarageFixture.h"

#include "menus/garage/GarageIndicators.h"
#include "menus/garage/GaragePlayButton.h"

// The garage's play button: the selected level, on the same terms as the level map.
namespace zorbel::garagetest {
namespace {

class PlayTest : public GarageTest {
protected:
    void Play() {
        ASSERT_NE(GaragePlayButton::instance, nullptr);
        GaragePlayButton::instance->Press();
        Frames(4);
    }
};

TEST_F(PlayTest, TheSelectedLevelRacesOnlyWhenTheLevelMapWouldRaceIt) {
    GamePrefs::SetTutorial(false);
    const struct {
        const char* level;
        LevelStatus status;
        bool goldBlock;
        bool races;
    } CASES[] = {
        {"L1", LevelStatus::None, false, true},
        {"L1", LevelStatus::Completed, false, true},
        {"L1", LevelStatus::None, true, false}, // the attempt limit used up
        {"L2", LevelStatus::Bloked, false, false},
        {"Gone", LevelStatus::None, false, false}, // a level the list no longer has
    };
    for (const auto& c : CASES) {
        SCOPED_TRACE(std::string(c.level) + (c.goldBlock ? " gold-blocked" : ""));
        OpenGarage();
        GamePrefs::SetLevelStatus(c.level, c.status);
        GamePrefs::SetLevelGoldBlock(c.level, c.goldBlock);
        GamePrefs::SetSelectedLevel(c.level);
        Play();
        EXPECT_EQ(Loaded(FlowScenes::LOADING_POWERS), c.races);
        EXPECT_EQ(Loaded(FlowScenes::LOADING_SMALL) || Loaded(FlowScenes::LEVEL_MENU), !c.races)
            << "refused: on to the level map";
        Frames(30);
    }
}

TEST_F(PlayTest, NoSelectedLevelDoesNothing) {
    GamePrefs::SetSelectedLevel("");
    OpenGarage();
    Play();
    EXPECT_TRUE(Loaded(FlowScenes::GARAGE));
    EXPECT_FALSE(Loaded(FlowScenes::LOADING_POWERS));
}

TEST_F(PlayTest, ThePageNamesTheLevelPlayWillRaceAndNothingWhileNoneIsSelected) {
    GamePrefs::SetSelectedLevel("");
    OpenGarage();
    const auto* indicators = GameObject::FindObjectOfType<GarageIndicators>();
    ASSERT_TRUE(indicators && indicators->nextLevel);
    GameObject* next = indicators->nextLevel->gameObject();
    EXPECT_FALSE(next->activeSelf()) << "no \"NEXT:\" without a level after it";
    // Picked while the page is up (the level flow picks the first level for a new player once it starts).
    GamePrefs::SetSelectedLevel("L1");
    Frame();
    EXPECT_TRUE(next->activeSelf());
    EXPECT_EQ(next->GetComponent<Text>()->text(), "NEXT: LEVEL 2") << "L1 is the second level, by its number as the map shows it";
}

TEST_F(PlayTest, TheFirstRunStartsTheFirstLevelWithTheChoiceOfControls) {
    SceneManager::Register(FlowScenes::CONTROLS_START,
                           [](Scene&) { GameObject::Create("Controls-Start marker"); });
    GamePrefs::SetTutorial(true);
    GamePrefs::SetSelectedLevel("L0");
    OpenGarage();
    Play();
    EXPECT_TRUE(Loaded(FlowScenes::CONTROLS_START));
    EXPECT_FALSE(Loaded(FlowScenes::LOADING_POWERS));

    // Once the tutorial is done the first level is a level like any other.
    GamePrefs::SetTutorial(false);
    OpenGarage();
    Play();
    EXPECT_TRUE(Loaded(FlowScenes::LOADING_POWERS));
}

TEST_F(PlayTest, WithoutAControlChooserTheFirstRunStillRaces) {
    GamePrefs::SetTutorial(true);
    GamePrefs::SetSelectedLevel("L0");
    OpenGarage();
    Play();
    EXPECT_TRUE(Loaded(FlowScenes::LOADING_POWERS)) << "nothing to choose with: the level starts";
}

} // namespace
} // namespace zorbel::garagetest
