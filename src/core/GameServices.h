#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DeathCause.h"

namespace zorbel {

class RecordingGameServices;

/// What the pages of a race ask of the platform's services, which sit above them: analytics reports, the
/// achievements and leaderboards of a finished level, rewarded and in-between videos. The services layer
/// installs itself; until it does the engine's stand-in notes what was asked, has no video to show, and
/// reports nothing anywhere.
class GameServices {
public:
    /// A finished race for analytics.
    struct RaceReport {
        std::string levelName;
        float time = 0.0f;
        std::uint64_t coins = 0;
        int skulls = 0;
        int combos = 0;
        std::string motorcycle;
        float health = 0.0f;
        bool helmetSkin = false;
    };
    /// A death for analytics.
    struct DeathReport {
        std::string levelName;
        DeathCause cause = DeathCause::ZeroHealth;
        std::string motorcycle;
        bool characterSkin = false;
        int motorcycleIndex = 0;
        float time = 0.0f;
    };

    virtual ~GameServices() = default;

    virtual void ReportOpenLevel(std::string_view levelName) = 0;
    virtual void ReportWin(const RaceReport& report) = 0;
    virtual void ReportDeath(const DeathReport& report) = 0;
    /// Unlocks an achievement by its key in the services' catalogue ("achievement_black_coyote", ...).
    virtual void UnlockAchievement(std::string_view key) = 0;
    /// Moves a step achievement `steps` steps on.
    virtual void AdvanceAchievement(std::string_view key, int steps) = 0;
    /// Reports a score to a leaderboard by its number (0 to 7, the boards over level ranges).
    virtual void ReportScore(int board, std::int64_t score) = 0;
    /// Shows a rewarded video; `onResult` hears once, on the main loop, whether it was watched to the end.
    /// False (and no call) when no video is ready.
    virtual bool ShowRewardedVideo(std::function<void(bool)> onResult) = 0;
    /// Shows an in-between video if one is ready and the player allows them.
    virtual void ShowInterstitial() = 0;
    virtual void ShowBanner(bool visible) = 0;

    static void Install(GameServices* services);
    static GameServices& Current();
    static RecordingGameServices& StandIn();
};

/// The stand-in: every call as a short text ("Open Desert01", "Achievement NoBrake", "Score 0 112000"); a
/// rewarded video is shown only when a test says one is ready, and its result comes when the test says.
class RecordingGameServices final : public GameServices {
public:
    void ReportOpenLevel(std::string_view levelName) override;
    void ReportWin(const RaceReport& report) override;
    void ReportDeath(const DeathReport& report) override;
    void UnlockAchievement(std::string_view key) override;
    void AdvanceAchievement(std::string_view key, int steps) override;
    void ReportScore(int board, std::int64_t score) override;
    bool ShowRewardedVideo(std::function<void(bool)> onResult) override;
    void ShowInterstitial() override { calls.emplace_back("Interstitial"); }
    void ShowBanner(bool visible) override { calls.push_back(visible ? "Banner 1" : "Banner 0"); }

    /// Ends the video being shown with this result.
    void FinishVideo(bool watched);

    std::vector<std::string> calls;
    bool videoReady = false;

private:
    std::function<void(bool)> m_onVideo;
};

} // namespace zorbel
