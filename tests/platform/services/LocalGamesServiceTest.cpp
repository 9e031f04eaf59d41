/*
 * Checks the local profile of achievements, leaderboards and events from sign-in to the next run.
 * Calls go to the service, their answers are posted to the queue, and the helpers drain it so that
 * a test can read a result like a return value. Changes stay in memory until Flush writes them to
 * the store; Reopen then builds a new service that reads them back. A test must sign in first, and
 * again after Reopen, for its changes to count.
 */
#include <limits>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "platform/KeyValueStore.h"
#include "engine/TempFolder.h"
#include "platform/services/LocalGamesService.h"
#include "platform/services/MainLoopQueue.h"

namespace zorbel {
namespace {

// A profile with one plain and one ten-step achievement, a board of times and one of points, and an event,
// over a store in a throwaway folder; Reopen starts a new run on the same store.
class LocalGamesServiceTest : public ::testing::Test {
protected:
    // The store must be open before Reopen, which hands its plain pointer to the service.
    LocalGamesServiceTest() {
        m_store = KeyValueStore::Open(m_folder.Path() / "prefs.sqlite3");
        Reopen();
    }

    // The new service is built before the assignment destroys the old one, so it reads the store
    // as it stood at that moment. A test that wants its changes kept calls Flush first.
    void Reopen() {
        LocalGamesService::Definitions d;
        d.achievements = {{"plain", 0}, {"steps", 10}};
        d.leaderboards = {{"times", true}, {"points", false}};
        d.events = {"overtakes"};
        // Each reading of the clock is one higher than the last, the first being 1001, so two
        // stamps can't be equal by chance.
        games = std::make_unique<LocalGamesService>(m_store.get(), queue, d, [this] { return ++clock; });
    }

    std::vector<AchievementState> Achievements() {
        std::vector<AchievementState> list;
        // The callback fills a local by reference, so the drain has to happen before the function
        // returns.
        games->LoadAchievements([&](std::vector<AchievementState> l) { list = std::move(l); });
        queue.Drain();
        return list;
    }
    std::vector<LeaderboardEntry> Scores() {
        std::vector<LeaderboardEntry> list;
        games->LoadScores([&](std::vector<LeaderboardEntry> l) { list = std::move(l); });
        queue.Drain();
        return list;
    }
    // Signs in and drains the answer.
    void SignIn() {
        games->SignIn(true, {});
        queue.Drain();
    }
    // Each call's answer, after the drain.
    std::optional<bool> Steps(const char* id, int steps) {
        // Stays empty if no answer comes, which a plain bool could not tell from a refusal.
        std::optional<bool> answer;
        games->SetAchievementSteps(id, steps, [&](bool ok) { answer = ok; });
        queue.Drain();
        return answer;
    }

    // Members are destroyed in reverse order: the service goes first, while the clock, queue and
    // store it was given still exist, and the store goes before its folder.
    TempFolder m_folder;
    std::unique_ptr<KeyValueStore> m_store;
    MainLoopQueue queue;
    std::int64_t clock = 1000;
    std::unique_ptr<LocalGamesService> games;
};

TEST_F(LocalGamesServiceTest, AnswersWaitForTheMainLoopAndNothingCountsWhileSignedOut) {
    std::optional<bool> signedIn, unlocked;
    games->UnlockAchievement("plain", [&](bool ok) { unlocked = ok; });
    games->IncrementEvent("overtakes", 3);
    games->ReportScore("times", 5, {});
    EXPECT_FALSE(unlocked.has_value()); // never inside the call
    queue.Drain();
    EXPECT_EQ(unlocked, false);
    // Lists come back in the order of the definitions: achievement 0 is "plain" and 1 is "steps",
    // board 0 is "times" and 1 is "points".
    EXPECT_FALSE(Achievements()[0].unlocked);
    EXPECT_FALSE(Scores()[0].hasScore);
    EXPECT_EQ(games->pendingWrites(), 0u);

    games->SignIn(true, [&](bool ok) { signedIn = ok; });
    EXPECT_FALSE(signedIn.has_value());
    queue.Drain();
    EXPECT_EQ(signedIn, true);
    EXPECT_TRUE(games->IsAuthenticated());
    games->SignOut();
    EXPECT_FALSE(games->IsAuthenticated());
}

TEST_F(LocalGamesServiceTest, StepAchievementsMoveUpToTheAskedCountAndUnlockAtTheirTotal) {
    SignIn();
    struct Case {
        const char* id;
        int steps;
        bool accepted;
        int after;
        bool unlocked;
    };
    // The rows run in order on one profile, so each starts from the count the row before it left:
    // 3, still 3 after 2 and -5, then 9, then 10. A request that changes nothing is still
    // accepted.
    const Case cases[] = {
        {"steps", 3, true, 3, false},    {"steps", 2, true, 3, false}, // never goes back
        {"steps", -5, true, 3, false},   {"steps", 9, true, 9, false},
        {"steps", 25, true, 10, true}, // capped at the total, which unlocks it
        {"steps", 4, true, 10, true},    {"plain", 5, false, 0, false}, // a plain one has no steps
        {"missing", 1, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " to " + std::to_string(c.steps));
        EXPECT_EQ(Steps(c.id, c.steps), c.accepted);
        // An unknown id has no entry to look up, so its refusal is all there is to check.
        if (std::string(c.id) == "missing") continue;
        const AchievementState a = Achievements()[std::string(c.id) == "plain" ? 0 : 1];
        EXPECT_EQ(a.currentSteps, c.after);
        EXPECT_EQ(a.unlocked, c.unlocked);
    }
    // The clock has passed 1000 before its first reading, so a real stamp is above it. A second
    // stamp would be higher still, so an equal one shows that the first was kept.
    const std::int64_t when = Achievements()[1].unlockedAt;
    EXPECT_GT(when, 1000);
    games->UnlockAchievement("steps", {}); // unlocking again keeps the first date
    EXPECT_EQ(Achievements()[1].unlockedAt, when);
}

TEST_F(LocalGamesServiceTest, BoardsKeepTheBestScoreByTheirOrder) {
    SignIn();
    // The smallest 64-bit value is a legal score here, so it can't double as a mark for "no
    // score"; hasScore tells that. 4200 comes twice to cover a tie.
    for (std::int64_t score : {std::int64_t(5000), std::int64_t(7000), std::int64_t(4200), std::int64_t(4200),
                               std::numeric_limits<std::int64_t>::min()}) {
        games->ReportScore("times", score, {});
        games->ReportScore("points", score, {});
    }
    const auto scores = Scores();
    EXPECT_EQ(scores[0].best, std::numeric_limits<std::int64_t>::min()); // lowest time
    EXPECT_EQ(scores[1].best, 7000);                                     // highest points
    EXPECT_TRUE(scores[1].hasScore);
}

TEST_F(LocalGamesServiceTest, FlushKeepsTheProfileForTheNextRun) {
    SignIn();
    games->UnlockAchievement("plain", {});
    Steps("steps", 6);
    games->ReportScore("times", 61234, {});
    games->IncrementEvent("overtakes", 7);
    games->IncrementEvent("overtakes", 5);
    // The drain delivers the answers but writes nothing to the store; the next check relies on
    // that.
    queue.Drain();
    EXPECT_FALSE(m_store->HasKey("games.achievement.plain")); // nothing written before the flush
    games->Flush();
    EXPECT_EQ(games->pendingWrites(), 0u);
    Reopen();
    SignIn();
    const auto a = Achievements();
    EXPECT_TRUE(a[0].unlocked);
    EXPECT_GT(a[0].unlockedAt, 0);
    EXPECT_EQ(a[1].currentSteps, 6);
    EXPECT_EQ(Scores()[0].best, 61234);
    std::vector<EventCount> events;
    games->LoadEvents([&](std::vector<EventCount> e) { events = std::move(e); });
    queue.Drain();
    // Increments add up: 7 + 5 = 12.
    EXPECT_EQ(events[0].count, 12);
}

TEST_F(LocalGamesServiceTest, AnUnreadableEntryStartsAgainAndIsKeptAside) {
    // The entries are planted before Reopen because the service reads them while it is being
    // built, and the log capture must already be listening then. "12 x" starts with a valid
    // number, so a reader that stopped at the first bad character would wrongly take it as 12.
    m_store->SetString("games.achievement.steps", "lots of steps");
    m_store->SetString("games.leaderboard.times", "12 x");
    LogCapture log;
    Reopen();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "games.achievement.steps"));
    SignIn();
    EXPECT_EQ(Achievements()[1].currentSteps, 0);
    EXPECT_FALSE(Scores()[0].hasScore);
    // A new value on the damaged achievement makes the flush write that key, and the old text must
    // survive under the .damaged key.
    Steps("steps", 2);
    games->Flush();
    EXPECT_EQ(m_store->GetString("games.achievement.steps.damaged"), "lots of steps");
    EXPECT_EQ(m_store->GetString("games.leaderboard.times.damaged"), "12 x");
    EXPECT_EQ(m_store->GetString("games.leaderboard.times"), "12 x"); // untouched until it is beaten
}

} // namespace
} // namespace zorbel
