/*
 * Tests achievements, leaderboards, events and their pages against the local games profile. Calls
 * go in through the game's wrappers and race hooks, and results are mostly read back from the
 * backend itself, so a wrapper's cache cannot hide a write that never arrived. Tests name things
 * by key, and the catalogue turns a key into the id that the service uses. Answers come through a
 * queue, so the read helpers drain it, and tests that rely on the refreshed cache run frames
 * between calls.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "progress/GoogleStats.h"
#include "scoring/ScoringServices.h"
#include "services/AchievementToast.h"
#include "services/GPGSIds.h"
#include "services/GoogleAchievements.h"
#include "services/GoogleLeaderboard.h"
#include "services/GoogleQuest.h"
#include "services/RaceAchievements.h"
#include "services/ServicesFixture.h"
#include "services/pages/AchievementsPage.h"
#include "services/pages/LeaderboardsPage.h"

namespace zorbel::servicestest {
namespace {

class GamesServicesTest : public ServicesTest {
protected:
    // What the local profile holds, straight from the backend.
    AchievementState Achievement(const char* key) {
        // The key has to be in the catalogue, because the entry found is dereferenced at once.
        const std::string id = services.catalogue().Find(key)->id;
        AchievementState found;
        services.games()->LoadAchievements([&](std::vector<AchievementState> list) {
            for (const AchievementState& a : list)
                if (a.id == id) found = a;
        });
        // The answer is only queued by the call above. Draining here delivers it before the
        // return, while the locals that the callback refers to still exist.
        services.queue().Drain();
        return found;
    }
    LeaderboardEntry Board(const char* key) {
        const std::string id = services.catalogue().Find(key)->id;
        LeaderboardEntry found;
        services.games()->LoadScores([&](std::vector<LeaderboardEntry> list) {
            for (const LeaderboardEntry& e : list)
                if (e.id == id) found = e;
        });
        services.queue().Drain();
        return found;
    }
    std::int64_t Event(const char* key) {
        const std::string id = services.catalogue().Find(key)->id;
        // Tells an id missing from the list, which leaves -1, from an event that is listed with a
        // count of 0.
        std::int64_t count = -1;
        services.games()->LoadEvents([&](std::vector<EventCount> list) {
            for (const EventCount& e : list)
                if (e.id == id) count = e.count;
        });
        services.queue().Drain();
        return count;
    }
};

TEST_F(GamesServicesTest, TheStartUpSignsInToTheLocalProfileAndFetchesTheList) {
    StartServices();
    EXPECT_TRUE(GoogleLogin::IsAvailable());
    EXPECT_EQ(GoogleLogin::Status(), GoogleLogin::State::Connect);
    // Compared with the catalogue's own size, so the check holds as achievements are added.
    EXPECT_EQ(GoogleAchievements::m_achievemnts().size(), services.catalogue().achievements().size());
    EXPECT_TRUE(Manager().googlePlayEnable());
}

TEST_F(GamesServicesTest, EveryWrapperIsSilentWhileSignedOut) {
    StartServices();
    GoogleLogin::Disconnect();
    ASSERT_EQ(GoogleLogin::Status(), GoogleLogin::State::Disconnect);
    EXPECT_FALSE(Manager().googlePlayEnable()); // the save manager heard the sign-out
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"Unlock", [] { GoogleAchievements::Unlock(GPGSIds::achievement_safe_driver); }},
        {"Increment", [] { GoogleAchievements::Increment(GPGSIds::achievement_crash_dummy, 5); }},
        {"Report", [] { GoogleLeaderboard::Report(GPGSIds::leaderboard_red_desert_day_time, 90000); }},
        {"IncrementEvent", [] { GoogleQuest::IncrementEvent(GPGSIds::event_pass_a_vehicle); }},
        {"Overtake", [] { ScoringServices::Current().IncrementOvertakeEvent(3); }},
        {"Money", [] { ScoringServices::Current().UnlockMoneyAchievement(); }},
        {"Achievements page", [] { GoogleAchievements::ShowUI(); }},
        {"Leaderboards page", [] { GoogleLeaderboard::ShowUIAll(); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        call();
        // Gives anything the call may have put off time to happen while its name is still in the
        // trace.
        Frames(2);
    }
    // The wrapper's cached step is checked here and the profile's own below, since a call that
    // ignored the sign-out could change either one.
    EXPECT_EQ(GoogleAchievements::GetCurrentStep(GPGSIds::achievement_crash_dummy), 0);
    EXPECT_FALSE(Achievement(GPGSIds::achievement_safe_driver).unlocked);
    EXPECT_FALSE(Achievement(GPGSIds::achievement_millionaire).unlocked);
    EXPECT_EQ(Achievement(GPGSIds::achievement_crash_dummy).currentSteps, 0);
    EXPECT_FALSE(Board(GPGSIds::leaderboard_red_desert_day_time).hasScore);
    EXPECT_EQ(Event(GPGSIds::event_pass_a_vehicle), 0);
    EXPECT_FALSE(Loaded(GoogleAchievements::SCENE_NAME));
    EXPECT_FALSE(Loaded(GoogleLeaderboard::SCENE_NAME));
    // Nothing may be waiting either, or it would be written at a later sign-in.
    EXPECT_EQ(services.games()->pendingWrites(), 0u);
}

TEST_F(GamesServicesTest, StepAchievementsAdvanceToTheCountAsked) {
    StartServices();
    const char* crashes = GPGSIds::achievement_crash_dummy; // 100 steps
    for (int crash = 1; crash <= 3; ++crash) {
        // Increment takes the step to reach, not the number to add, hence the current step plus
        // one: 1, 2, then 3. Without the frames that follow, the cache would still give the old
        // step and the next crash would ask for the same one again.
        GoogleAchievements::Increment(crashes, GoogleAchievements::GetCurrentStep(crashes) + 1);
        Frames(2); // answered, and the cache refreshed
    }
    EXPECT_EQ(GoogleAchievements::GetCurrentStep(crashes), 3);
    EXPECT_EQ(Achievement(crashes).currentSteps, 3);
    GoogleAchievements::Increment(crashes, 150); // capped at its total, which completes it
    Frames(2);
    EXPECT_TRUE(Achievement(crashes).unlocked);
    EXPECT_EQ(GoogleAchievements::GetCurrentStep(crashes), 100);
    GoogleAchievements::Increment(GPGSIds::achievement_safe_driver, 1); // a plain one takes no steps
    Frames(2);
    EXPECT_FALSE(Achievement(GPGSIds::achievement_safe_driver).unlocked);
    // An unknown key reads as no steps and is not an error.
    EXPECT_EQ(GoogleAchievements::GetCurrentStep("no_such_achievement"), 0);
}

TEST_F(GamesServicesTest, AnUnlockDuringARaceShowsItsNameAndIsKeptForTheNextRun) {
    StartServices();
    auto* toast = GameObject::FindObjectOfType<AchievementToast>();
    ASSERT_NE(toast, nullptr);
    ScoringServices::Current().UnlockMoneyAchievement(); // what the coin counter does above 49.999 coins
    Frames(3);
    EXPECT_EQ(toast->showing(), "Millionaire");
    // The toast's full time at 60 frames a second, with five frames over for it to clear.
    Frames(int(AchievementToast::SHOW_SECONDS * 60) + 5);
    EXPECT_TRUE(toast->showing().empty());
    EXPECT_TRUE(Achievement(GPGSIds::achievement_millionaire).unlocked);
    // The entry in the store, under the prefix and the id, is what outlives this run; the check
    // above reads only the running service.
    EXPECT_TRUE(Store().HasKey(std::string(LocalGamesService::ACHIEVEMENT_PREFIX) +
                               services.catalogue().Find(GPGSIds::achievement_millionaire)->id));
}

TEST_F(GamesServicesTest, ALevelDoneUnlocksWhatTheRaceEarned) {
    StartServices();
    const struct {
        const char* what;
        bool skin, brake, nitro, edge, crash;
        float health;
        // The complete expected set, so a key not named here must stay locked. Straight shot
        // survives braking, nitro and a crash, but is lost in the third case, where the edge flag
        // is set. Safe driver is missing there too although nothing crashed, so it takes more than
        // a ride without a crash.
        std::vector<const char*> unlocked;
    } cases[] = {
        {"a clean ride",
         false,
         false,
         false,
         false,
         false,
         1.0f,
         {GPGSIds::achievement_acceleration, GPGSIds::achievement_no_nos, GPGSIds::achievement_straight_shot,
          GPGSIds::achievement_safe_driver}},
        {"braked, used nitro, crashed",
         false,
         true,
         true,
         false,
         true,
         0.9f,
         {GPGSIds::achievement_straight_shot}},
        {"scraped the edge, skin, nearly dead",
         true,
         true,
         true,
         true,
         false,
         0.29f,
         {GPGSIds::achievement_smooth_operator, GPGSIds::achievement_by_a_hair}},
    };
    // Each case checks all of these keys, so an unlock too many fails just like one too few.
    const char* levelEnd[] = {GPGSIds::achievement_smooth_operator, GPGSIds::achievement_acceleration,
                              GPGSIds::achievement_no_nos,          GPGSIds::achievement_straight_shot,
                              GPGSIds::achievement_safe_driver,     GPGSIds::achievement_by_a_hair};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Unlocks stay with a profile, so on a shared one the four from the clean ride would still
        // be open in the next case. It is declared before the swap and therefore outlives it.
        LocalGamesService fresh(nullptr, services.queue(),
                                services.catalogue().Definitions()); // a new profile
        SwappedBackends swap([&](ServiceBackends& b) { b.games = &fresh; });
        // The start-up signed in only the original service, so this one needs its own sign-in
        // before it can take unlocks.
        fresh.SignIn(true, {});
        // These flags are static and keep their values between cases, so each case sets all four.
        GoogleStats::breakPressed = c.brake;
        GoogleStats::nitroPressed = c.nitro;
        GoogleStats::crashEdge = c.edge;
        GoogleStats::crash = c.crash;
        RaceAchievements::LevelDone(c.skin, c.health);
        Frames(1);
        std::vector<AchievementState> list;
        fresh.LoadAchievements([&](std::vector<AchievementState> l) { list = std::move(l); });
        services.queue().Drain();
        for (const char* key : levelEnd) {
            const std::string id = services.catalogue().Find(key)->id;
            const bool expected = std::find(c.unlocked.begin(), c.unlocked.end(), key) != c.unlocked.end();
            for (const AchievementState& a : list) {
                if (a.id == id) {
                    EXPECT_EQ(a.unlocked, expected) << key;
                }
            }
        }
    }
}

TEST_F(GamesServicesTest, CombosAndCrashesFeedTheirAchievements) {
    StartServices();
    // One combo unlocks every threshold it has reached: 30 covers 10 and 25 but not 50.
    RaceAchievements::Combo(30);
    for (int i = 0; i < 4; ++i) {
        RaceAchievements::Crash();
        // Each crash asks for one step more than the cache holds, so the cache has to catch up
        // before the next.
        Frames(2);
    }
    RaceAchievements::PropKnocked();
    Frames(2);
    EXPECT_TRUE(Achievement(GPGSIds::achievement_x_10).unlocked);
    EXPECT_TRUE(Achievement(GPGSIds::achievement_x_25).unlocked);
    EXPECT_FALSE(Achievement(GPGSIds::achievement_x_50).unlocked);
    // Four crashes and one knocked prop end as 4, 1 and 0, which shows that the three counters are
    // fed separately.
    EXPECT_EQ(Achievement(GPGSIds::achievement_crash_dummy).currentSteps, 4);
    EXPECT_EQ(Achievement(GPGSIds::achievement_tough_guy).currentSteps, 1);
    EXPECT_EQ(Achievement(GPGSIds::achievement_hardheaded).currentSteps, 0);
}

TEST_F(GamesServicesTest, OvertakesCountOnTheirEvent) {
    StartServices();
    ScoringServices::Current().IncrementOvertakeEvent(1);
    ScoringServices::Current().IncrementOvertakeEvent(2);
    GoogleQuest::IncrementEvent(GPGSIds::event_drive_one_kilometer);
    // Event amounts add up, 1 + 2 = 3, unlike achievement steps, which name a target. A call
    // without an amount counts one.
    EXPECT_EQ(Event(GPGSIds::event_pass_a_vehicle), 3);
    EXPECT_EQ(Event(GPGSIds::event_drive_one_kilometer), 1);
}

TEST_F(GamesServicesTest, TheLargestScoreStandsForNoneAndIsDropped) {
    StartServices();
    const char* board = GPGSIds::leaderboard_snow_woods_day_time;
    GoogleLeaderboard::Report(board, GoogleLeaderboard::NO_SCORE);
    EXPECT_FALSE(Board(board).hasScore);
    GoogleLeaderboard::Report(board, 400000);
    GoogleLeaderboard::Report(board, 420000);
    // Scores are times, so the lower one is better and the later 420000 does not replace 400000.
    EXPECT_EQ(Board(board).best, 400000);
}

TEST_F(GamesServicesTest, LevelScoresNeverConvertATimeThatIsNoRaceTime) {
    StartServices();
    const std::vector<std::string> levels = {"L0", "L1", "L2"};
    // Sets both the status and the time, since a level needs to be completed as well as timed to
    // count towards a score.
    auto finished = [](const std::string& name, float time) {
        GamePrefs::SetLevelStatus(name, LevelStatus::Completed);
        GamePrefs::SetLevelLastTime(name, time);
    };
    const float huge = std::numeric_limits<float>::max();
    const struct {
        const char* what;
        float second;
        // A score is the sum of the times in milliseconds: 100 s and 61.25 s give 161250. One
        // unusable time spoils the whole range and is not just left out, or the NaN case would
        // give 100000. Such values must be caught before the conversion, because turning NaN,
        // infinity or a float too large for the integer type into an integer is undefined in C++.
        std::int64_t score;
    } cases[] = {
        {"two finished levels", 61.25f, 100000 + 61250},
        {"not a number", std::nanf(""), GoogleLeaderboard::NO_SCORE},
        {"infinite", std::numeric_limits<float>::infinity(), GoogleLeaderboard::NO_SCORE},
        {"huge", huge, GoogleLeaderboard::NO_SCORE},
        {"negative", -5.0f, GoogleLeaderboard::NO_SCORE},
        {"never finished", 0.0f, GoogleLeaderboard::NO_SCORE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        finished("L0", 100.0f);
        finished("L1", c.second);
        // The end index is not included, so 0 and 2 cover L0 and L1 and leave out the locked L2.
        EXPECT_EQ(GoogleLeaderboard::GetScore(levels, 0, 2), c.score);
    }
    // The last case left this level with a time of zero, which would spoil the sums below; with 20
    // s they come to 100000 + 20000.
    GamePrefs::SetLevelLastTime("L1", 20.0f);
    EXPECT_EQ(GoogleLeaderboard::GetScore(levels, 0, 9), GoogleLeaderboard::NO_SCORE); // L2 is still locked
    EXPECT_EQ(GoogleLeaderboard::GetScore(levels, 0, 2), 120000);
    // An empty range contains no unfinished level, so it gives a sum of 0 and not NO_SCORE.
    EXPECT_EQ(GoogleLeaderboard::GetScore(levels, 2, 2), 0);
    GoogleLeaderboard::ReportLevelBoards(levels); // [0, 8) holds the locked L2: nothing is reported
    EXPECT_FALSE(Board(GPGSIds::leaderboard_red_desert_day_time).hasScore);
}

TEST_F(GamesServicesTest, ThePagesListTheProfile) {
    StartServices();
    GoogleAchievements::Unlock(GPGSIds::achievement_x_10);
    GoogleAchievements::Increment(GPGSIds::achievement_tough_guy, 40);
    GoogleLeaderboard::Report(GPGSIds::leaderboard_big_city_night_time, 754321);
    // Lets the unlock and the steps be answered and cached before the page is opened.
    Frames(2);
    GoogleAchievements::ShowUI();
    Frames(3);
    ASSERT_TRUE(Loaded(GoogleAchievements::SCENE_NAME));
    auto* achievements = GameObject::FindObjectOfType<AchievementsPage>();
    ASSERT_NE(achievements, nullptr);
    EXPECT_EQ(achievements->rows(), int(services.catalogue().achievements().size()));
    // The one unlocked is x_10; tough_guy, at 40 steps, is only part of the way. The total is
    // written out here, so a change to the number of achievements in the catalogue has to be made
    // in this text too.
    EXPECT_EQ(achievements->summary->text(), "1 OF 26 UNLOCKED");
    achievements->Close();
    Frames(2);
    EXPECT_FALSE(Loaded(GoogleAchievements::SCENE_NAME));

    GoogleLeaderboard::ShowUI(GPGSIds::leaderboard_big_city_night_time);
    Frames(3);
    auto* boards = GameObject::FindObjectOfType<LeaderboardsPage>();
    ASSERT_NE(boards, nullptr);
    ASSERT_EQ(boards->shown().size(), 8u);
    // The board asked for comes first, and the others are still listed after it even without a
    // score.
    EXPECT_EQ(boards->shown()[0].id, services.catalogue().Find(GPGSIds::leaderboard_big_city_night_time)->id);
    EXPECT_EQ(boards->shown()[0].best, 754321);
    EXPECT_FALSE(boards->shown()[1].hasScore);
    // 754321 ms are 12 minutes and 34.321 seconds, shown to a tenth. Hours appear only once there
    // are any, and the minutes are then padded to two digits: 3723400 ms are 1 h, 2 min and 3.4 s.
    EXPECT_EQ(LeaderboardsPage::ScoreText(754321), "12:34.3");
    EXPECT_EQ(LeaderboardsPage::ScoreText(3723400), "1:02:03.4");
}

} // namespace
} // namespace zorbel::servicestest
