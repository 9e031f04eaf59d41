#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zorbel {

/// An achievement the game's account defines: its service id and, for a step achievement, how many steps
/// complete it (0 for a plain one).
struct AchievementDefinition {
    std::string id;
    int totalSteps = 0;
};

/// One achievement as the service holds it for the player.
struct AchievementState {
    std::string id;
    int totalSteps = 0; // 0: a plain achievement
    int currentSteps = 0;
    bool unlocked = false;
    std::int64_t unlockedAt = 0; // seconds since 1970 (UTC); 0 while locked
};

/// A leaderboard the game's account defines; boards of times keep the lowest score.
struct LeaderboardDefinition {
    std::string id;
    bool lowerIsBetter = true;
};

/// The player's best on one leaderboard.
struct LeaderboardEntry {
    std::string id;
    bool hasScore = false;
    std::int64_t best = 0;
    std::int64_t reportedAt = 0; // seconds since 1970 (UTC) of the best score
};

/// A counted event and the player's count.
struct EventCount {
    std::string id;
    std::int64_t count = 0;
};

/// The platform's games service: the player's sign-in, achievements, leaderboards and counted events.
/// Every answer runs later on the main loop (never inside the call that asked for it), exactly once.
class GamesService {
public:
    template <typename T>
    using Answer = std::function<void(T)>;

    virtual ~GamesService() = default;

    /// The machine has a usable games service.
    virtual bool IsAvailable() const = 0;
    /// Signs the player in (`interactive`: the player asked for it); answers whether it worked.
    virtual void SignIn(bool interactive, Answer<bool> done) = 0;
    virtual void SignOut() = 0;
    virtual bool IsAuthenticated() const = 0;

    /// Unlocks a plain or step achievement; answers whether the service took it.
    virtual void UnlockAchievement(const std::string& id, Answer<bool> done) = 0;
    /// Brings a step achievement to at least `steps` steps (it unlocks at its total); answers as above.
    virtual void SetAchievementSteps(const std::string& id, int steps, Answer<bool> done) = 0;
    virtual void LoadAchievements(Answer<std::vector<AchievementState>> done) = 0;

    /// Offers a score; the board keeps the better one. Answers whether the service took it.
    virtual void ReportScore(const std::string& id, std::int64_t score, Answer<bool> done) = 0;
    virtual void LoadScores(Answer<std::vector<LeaderboardEntry>> done) = 0;

    virtual void IncrementEvent(const std::string& id, int steps) = 0;
    virtual void LoadEvents(Answer<std::vector<EventCount>> done) = 0;

    /// Makes what changed durable. The game calls it where a short stall does not matter (between races,
    /// when the window loses the focus, at exit), so no call above costs a disk write.
    virtual void Flush() = 0;
};

} // namespace zorbel
