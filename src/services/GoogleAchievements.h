#pragma once

#include <string_view>
#include <vector>

#include "engine/Delegate.h"
#include "platform/services/GamesService.h"

namespace zorbel {

/// The game's achievements on the games service, named by GPGSIds keys. Every operation returns at once and
/// does nothing while the player is signed out or the key is not in the catalogue.
class GoogleAchievements {
public:
    GoogleAchievements() = delete;

    /// Scene name of the in-game achievements page.
    static constexpr const char* SCENE_NAME = "Services-Achievements";

    /// Reports the achievement as complete; the cached list is refreshed when the service answers.
    static void Unlock(std::string_view id);
    /// The cached step count of a step achievement; 0 when signed out, not found or not a step achievement.
    static int GetCurrentStep(std::string_view id);
    /// Brings a step achievement to `step` steps (callers pass the count it should reach: its current count
    /// plus the increase). Nothing for a completed achievement or a plain one.
    static void Increment(std::string_view id, int step);
    /// Opens the achievements page.
    static void ShowUI();
    /// Fetches the achievement list from the service into the cache.
    static void ReloadAttachments();

    /// The last list fetched (service ids, in the catalogue's order); empty until the first fetch.
    static const std::vector<AchievementState>& m_achievemnts();
    /// Changes each time a fetched list replaces the cache (pages redraw on it).
    static int listVersion();
    /// Told the catalogue key of each achievement that a fetched list shows newly unlocked.
    static Event<std::string_view>& onUnlocked();
};

} // namespace zorbel
