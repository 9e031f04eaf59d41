#include <cmath>
#include <limits>

#include "FlowFixture.h"
#include "core/Hermes.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/InGame.h"
#include "flow/InRaceButtons.h"
#include "flow/PausePage.h"
#include "progress/GoogleStats.h"

namespace zorbel::flowtest {
namespace {

/// A race under way on L0: the level, the HUD with its page controller, racing.
class InGameTest : public FlowTest {
protected:
    // The order matters: LoadInGame comes once the pre-race page offers its button, and
    // InGame::instance is read after the two frames that bring the HUD in. Setting Playing by hand
    // avoids waiting for the countdown.
    InGameTest() {
        LoadUntilPlay("L0");
        LevelManager::LoadInGame();
        Frames(2);
        page = InGame::instance;
        Game::SetStatus(GameStatus::Playing);
    }
    // The status changes before the broadcast, so whoever hears PlayerDied already finds the race
    // Dead.
    void Die(DeathCause cause) {
        Game::SetStatus(GameStatus::Dead);
        Hermes::Broadcast(HermesEvent::PlayerDied, cause);
    }
    InGame* page = nullptr;
};

// One race carries both deaths: no level is loaded between them, so the offer spent on the first
// is still spent at the second.
TEST_F(InGameTest, ATimeOutEndsTheRaceAtOnceAndLosingAllHealthOffersOneResurrectionAfterThreeSeconds) {
    ASSERT_NE(page, nullptr);
    Die(DeathCause::ZeroHealth);
    // The offer is due at 3 s, which is frame 180: 170 frames stop short of it, and 20 more make
    // 190, about 3.17 s.
    Frames(170); // 2.8 s
    EXPECT_FALSE(Loaded(FlowScenes::PROMPT_RESURRECT));
    Frames(20);
    EXPECT_TRUE(Loaded(FlowScenes::PROMPT_RESURRECT));
    EXPECT_EQ(audio.calls.front(), "MuteSFX");
    // Entry 0 is the "Open L0" noted when the race began, so the death comes second.
    EXPECT_EQ(services.calls[1], "Death L0 ZeroHealth");

    // Declining ends on the health page.
    GameObject::FindObjectOfType<CancelResurrectButton>()->Press();
    Frames(2);
    EXPECT_FALSE(Loaded(FlowScenes::PROMPT_RESURRECT));
    EXPECT_TRUE(Loaded(FlowScenes::GAME_OVER_HEALTH));
    EXPECT_EQ(Game::Status(), GameStatus::Paused);

    // A second death in the same race gets no offer.
    SceneManager::UnloadSceneAsync(FlowScenes::GAME_OVER_HEALTH);
    // The first death's page has to be gone by now, or the last check would pass on the old page.
    Frame();
    Die(DeathCause::ZeroHealth);
    Frames(190);
    EXPECT_FALSE(Loaded(FlowScenes::PROMPT_RESURRECT));
    EXPECT_TRUE(Loaded(FlowScenes::GAME_OVER_HEALTH));
}

TEST_F(InGameTest, DeathPagesByCause) {
    struct Case {
        DeathCause cause;
        // 0 skips the check that the page is still absent, since a timeout has no delay to
        // measure.
        int framesBefore; // nothing yet
        const char* page;
    } cases[] = {{DeathCause::Timeout, 0, FlowScenes::GAME_OVER_TIME},
                 // A fall off the road leaves nothing to resurrect: the health page after the usual delay.
                 {DeathCause::KillZoneEntered, 170, FlowScenes::GAME_OVER_HEALTH}};
    for (const auto& c : cases) {
        // A fresh race per case, because the one before ends Dead with its game over page still
        // loaded.
        LoadUntilPlay("L0");
        LevelManager::LoadInGame();
        Frames(2);
        Game::SetStatus(GameStatus::Playing);
        Die(c.cause);
        if (c.framesBefore) {
            Frames(c.framesBefore);
            EXPECT_FALSE(Loaded(c.page));
        }
        // The fall has now had 200 frames, about 3.3 s; the timeout has had 30, half a second, far
        // less than the 3 s delay.
        Frames(30);
        EXPECT_TRUE(Loaded(c.page)) << ToString(c.cause);
        EXPECT_FALSE(Loaded(FlowScenes::PROMPT_RESURRECT));
    }
}

TEST_F(InGameTest, AWatchedVideoResurrectsOnceAndAFailedOneEndsOnTheHealthPage) {
    int resurrections = 0;
    // The callback writes to the counter by reference, so the counter is declared first and
    // outlives the subscription.
    Subscription heard =
        Hermes::Subscribe(HermesEvent::PlayerResurrect, Hermes::Callback([&] { ++resurrections; }));
    Die(DeathCause::ZeroHealth);
    Frames(190);
    auto* offer = GameObject::FindObjectOfType<ResurrectButton>();
    ASSERT_NE(offer, nullptr);
    offer->Press(); // no video ready: nothing happens, the offer stays
    Frame();
    EXPECT_TRUE(Loaded(FlowScenes::PROMPT_RESURRECT));
    services.videoReady = true;
    offer->Press();
    services.FinishVideo(true);
    Frames(2);
    EXPECT_EQ(resurrections, 1);
    EXPECT_EQ(Game::Status(), GameStatus::Playing);
    EXPECT_FALSE(Loaded(FlowScenes::PROMPT_RESURRECT));
    EXPECT_EQ(audio.calls.back(), "UnMuteSFX") << "a rider brought back rides with its sounds";
}

TEST_F(InGameTest, LosingTheFocusPausesARunningRaceOnly) {
    engine().SendApplicationFocus(false);
    Frame();
    EXPECT_EQ(Game::Status(), GameStatus::Paused);
    EXPECT_TRUE(Loaded(FlowScenes::PAUSE));
    engine().SendApplicationFocus(true); // back: still paused, no second page
    // The race is already Paused when this second signal arrives, so the count of pause pages must
    // stay at 1.
    engine().SendApplicationPause(true);
    Frame();
    EXPECT_EQ(Count(FlowScenes::PAUSE), 1);

    LevelManager::UnloadPause();
    Frames(2);
    EXPECT_EQ(Game::Status(), GameStatus::Playing) << "closing the page gives the race back";
    Game::SetStatus(GameStatus::CountDown);
    engine().SendApplicationFocus(false);
    Frame();
    EXPECT_FALSE(Loaded(FlowScenes::PAUSE)) << "never during the countdown";
}

// The counterpart of closing the page with UnloadPause, which does resume the race: here the page
// disappears for other reasons, and its going must not set the status back to Playing.
TEST_F(InGameTest, APauseSweptAwayByASceneChangeDoesNotRestartTheRace) {
    LevelManager::LoadPause();
    Frame();
    ASSERT_TRUE(Loaded(FlowScenes::PAUSE));
    LevelManager::ReloadControlsAndPause(); // the old page goes in the background, a new one comes
    Frames(3);
    EXPECT_TRUE(Loaded(FlowScenes::PAUSE));
    EXPECT_EQ(Game::Status(), GameStatus::Paused);
    LevelManager::ReloadLevel(); // the page goes with everything else
    Frames(2);
    EXPECT_EQ(Game::Status(), GameStatus::Loading) << "the new race waits for its countdown";
}

TEST_F(InGameTest, TheLevelsEndIsRecordedOnceWithTheTimeSkullForStrictlyLessThanTheGoal) {
    manager->levels[0].minTime = 50.0f;
    manager->levels[0].maxAttempts = 2;
    // L1 normally asks for 1 skull; with 0 its unlocking no longer depends on what this race
    // earns.
    manager->levels[1].unblockSkulls = 0;
    struct Case {
        float time;
        bool timeSkull;
        bool goldBlock;
    } cases[] = {{50.0f, false, false}, {49.5f, true, true}};
    for (const auto& c : cases) {
        LoadUntilPlay("L0");
        LevelManager::LoadInGame();
        Frames(2);
        // Set after the frames that start the race, and none runs before the broadcast, so the
        // recorded time is exactly this one. 50.0 is not below the goal of 50.0 and earns no time
        // skull; 49.5 does.
        Game::transcurrentTime = c.time;
        Game::SetStatus(GameStatus::Playing);
        Hermes::Broadcast(HermesEvent::LevelDone);
        Hermes::Broadcast(HermesEvent::LevelDone); // a second trigger: still one race
        EXPECT_EQ(Game::Status(), GameStatus::LevelDone);
        EXPECT_EQ(GamePrefs::LastSkullTime(), c.timeSkull) << c.time;
        EXPECT_EQ(GamePrefs::GetLevelSkull("L0", SkullType::Time), c.timeSkull) << c.time;
        EXPECT_EQ(GamePrefs::GetLevelGoldBlock("L0"), c.goldBlock);
        EXPECT_TRUE(GamePrefs::GetLevelPlayed("L0"));
        EXPECT_EQ(GamePrefs::GetLevelStatus("L0"), LevelStatus::Completed);
        EXPECT_EQ(GamePrefs::GetLevelStatus("L1"), LevelStatus::None) << "unlocked";
        EXPECT_FLOAT_EQ(GamePrefs::GetLevelLastTime("L0"), c.time);
        // The results page comes 0.8 s after the finish, 48 frames, so 60 are enough.
        Frames(60);
        EXPECT_TRUE(Loaded(FlowScenes::STATS));
    }
    // LevelDone was broadcast four times over two races, yet two attempts are counted.
    EXPECT_EQ(GamePrefs::GetLevelAttemps("L0"), 2) << "one attempt per race";
    // The second finish reached the limit of attempts: the gold block and all three skulls.
    for (SkullType s : {SkullType::Combo, SkullType::Time, SkullType::Coin})
        EXPECT_TRUE(GamePrefs::GetLevelSkull("L0", s));
    EXPECT_FLOAT_EQ(GamePrefs::GetLevelBestTime("L0"), 49.5f);
}

TEST_F(InGameTest, TheLevelsEndUnlocksTheAchievementsItsRaceEarned) {
    // Set after the fixture has loaded the level, because LoadLevel clears the race's flags.
    GoogleStats::breakPressed = true;
    GoogleStats::crashEdge = false;
    GoogleStats::crash = true;
    Hermes::Broadcast(HermesEvent::LevelDone);
    auto has = [&](const std::string& call) {
        return std::find(services.calls.begin(), services.calls.end(), call) != services.calls.end();
    };
    EXPECT_FALSE(has("Achievement achievement_acceleration"));
    EXPECT_TRUE(has("Achievement achievement_no_nos"));
    EXPECT_TRUE(has("Achievement achievement_straight_shot"));
    EXPECT_FALSE(has("Achievement achievement_safe_driver"));
    EXPECT_TRUE(has("Achievement achievement_by_a_hair")) << "no rider: no health";
    // No frame has run since the broadcast, so the group is already invisible in the same frame as
    // the finish.
    const CanvasGroup* group = page->GetComponentInChildren<CanvasGroup>(true);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 0.0f);
}

TEST_F(InGameTest, TheSkinAchievementFollowsTheCharactersSkinOrUnderTheCanvasHudTheHelmets) {
    // Counts the calls instead of looking for one, so a repeated report would show.
    auto skinned = [&] {
        return std::count(services.calls.begin(), services.calls.end(),
                          std::string("Achievement ") + InGame::SKIN_ACHIEVEMENT);
    };
    GamePrefs::SetCharacterSkinHelmet(GamePrefs::Character(), 2);
    InGame::RecordLevelDone(false);
    EXPECT_EQ(skinned(), 0) << "a helmet is not a character skin";
    // With true the helmet set above is enough; the total of 1 comes from this call alone, as the
    // previous one added none.
    InGame::RecordLevelDone(true);
    EXPECT_EQ(skinned(), 1);
}

TEST_F(InGameTest, ABoardOverLockedMissingOrDamagedLevelsReportsNothing) {
    for (int i = 0; i < 4; ++i) {
        GamePrefs::SetLevelStatus("L" + std::to_string(i), LevelStatus::Completed);
        // Times are in seconds and scores in thousandths: 10.5 s counts as 10500, and the four
        // levels together make 48000.
        GamePrefs::SetLevelLastTime("L" + std::to_string(i), 10.5f + float(i));
    }
    EXPECT_EQ(InGame::GetScore(0, 4), 10500 + 11500 + 12500 + 13500);
    // The second argument is an end that is left out, not a count: 2 to 2 is an empty range worth
    // 0, where two levels from L2 would give 26000.
    EXPECT_EQ(InGame::GetScore(2, 2), 0);
    EXPECT_EQ(InGame::GetScore(0, 8), InGame::NO_SCORE) << "levels 4 to 7 do not exist";
    GamePrefs::SetLevelStatus("L2", LevelStatus::Bloked);
    EXPECT_EQ(InGame::GetScore(0, 4), InGame::NO_SCORE);
    // L2 is put right again so that the next refusals can come from L3's time alone.
    GamePrefs::SetLevelStatus("L2", LevelStatus::Completed);
    GamePrefs::SetLevelLastTime("L3", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(InGame::GetScore(0, 4), InGame::NO_SCORE);
    // A finite time can be unusable too: 3.0e30 s in thousandths is beyond even a 64-bit integer.
    GamePrefs::SetLevelLastTime("L3", 3.0e30f);
    EXPECT_EQ(InGame::GetScore(0, 4), InGame::NO_SCORE);
}

} // namespace
} // namespace zorbel::flowtest
