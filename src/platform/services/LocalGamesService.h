#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/services/GamesService.h"

namespace zorbel {

class KeyValueStore;
class MainLoopQueue;

/// The games service of a desktop without one: a local profile whose achievements, leaderboard bests and
/// event counts live in the key-value store ("games.achievement.<id>", "games.leaderboard.<id>",
/// "games.event.<id>"). Signing in is choosing to use the profile. Calls change the profile in memory;
/// Flush writes the changes in one transaction. Main loop only.
class LocalGamesService final : public GamesService {
public:
    static constexpr const char* ACHIEVEMENT_PREFIX = "games.achievement.";
    static constexpr const char* LEADERBOARD_PREFIX = "games.leaderboard.";
    static constexpr const char* EVENT_PREFIX = "games.event.";
    /// Appended to the key of an entry that could not be read, where its text is kept before it is replaced.
    static constexpr const char* DAMAGED_SUFFIX = ".damaged";

    struct Definitions {
        std::vector<AchievementDefinition> achievements;
        std::vector<LeaderboardDefinition> leaderboards;
        std::vector<std::string> events;
    };

    /// `store` (may be null: the profile then lasts one run) and `queue` must outlive the service. `clock`
    /// gives seconds since 1970; the system clock when empty.
    LocalGamesService(KeyValueStore* store, MainLoopQueue& queue, Definitions definitions,
                      std::function<std::int64_t()> clock = {});

    bool IsAvailable() const override { return true; }
    void SignIn(bool interactive, Answer<bool> done) override;
    void SignOut() override { m_signedIn = false; }
    bool IsAuthenticated() const override { return m_signedIn; }

    void UnlockAchievement(const std::string& id, Answer<bool> done) override;
    void SetAchievementSteps(const std::string& id, int steps, Answer<bool> done) override;
    void LoadAchievements(Answer<std::vector<AchievementState>> done) override;
    void ReportScore(const std::string& id, std::int64_t score, Answer<bool> done) override;
    void LoadScores(Answer<std::vector<LeaderboardEntry>> done) override;
    void IncrementEvent(const std::string& id, int steps) override;
    void LoadEvents(Answer<std::vector<EventCount>> done) override;
    void Flush() override;

    /// Changes not yet written.
    std::size_t pendingWrites() const { return m_dirty.size(); }

    // The stored forms, exposed for tests of damaged entries.
    static std::string EncodeAchievement(const AchievementState& a);
    static bool DecodeAchievement(const std::string& text, AchievementState& a);
    static std::string EncodeScore(const LeaderboardEntry& e);
    static bool DecodeScore(const std::string& text, LeaderboardEntry& e);

private:
    struct Board {
        LeaderboardDefinition definition;
        LeaderboardEntry entry;
    };

    void Load();
    template <typename T>
    void Answer_(Answer<T> done, T value);
    std::int64_t Now() const;

    KeyValueStore* m_store;
    MainLoopQueue& m_queue;
    std::function<std::int64_t()> m_clock;
    bool m_signedIn = false;
    std::vector<std::string> m_achievementOrder;
    std::map<std::string, AchievementState, std::less<>> m_achievements;
    std::vector<std::string> m_boardOrder;
    std::map<std::string, Board, std::less<>> m_boards;
    std::vector<std::string> m_eventOrder;
    std::map<std::string, std::int64_t, std::less<>> m_events;
    std::set<std::string> m_dirty;                     // store keys to write
    std::map<std::string, std::string> m_damagedTexts; // store key -> unreadable text, copied at the flush
};

} // namespace zorbel
