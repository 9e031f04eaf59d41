#pragma once

#include <string_view>

#include "controls/ControlServices.h"
#include "core/GameServices.h"
#include "engine/Delegate.h"
#include "hud/HudServices.h"

namespace zorbel {

/// What the race's pages, the HUD and the control layouts ask of the platform, answered by the online
/// services: each layer below names what it needs through an interface of its own, and these put the
/// services' wrappers behind them. Install() puts all three in the running engine, and has the props knocked
/// over counted toward their achievement; the destructor takes them off again.
class ServiceBridges final : public GameServices, public HudServices, public ControlServices {
public:
    /// The leaderboards by the number the level-end pages give them (the level ranges in order).
    static constexpr std::string_view BOARDS[8] = {
        "leaderboard_red_desert_day_time",    "leaderboard_red_desert_night_time",
        "leaderboard_ocean_pacific_day_time", "leaderboard_ocean_pacific_night_time",
        "leaderboard_snow_woods_day_time",    "leaderboard_snow_woods_night_time",
        "leaderboard_big_city_day_time",      "leaderboard_big_city_night_time"};

    ServiceBridges() = default;
    ~ServiceBridges() override;
    ServiceBridges(const ServiceBridges&) = delete;
    ServiceBridges& operator=(const ServiceBridges&) = delete;

    void Install();

    // The race's pages.
    void ReportOpenLevel(std::string_view levelName) override;
    void ReportWin(const RaceReport& report) override;
    void ReportDeath(const DeathReport& report) override;
    void UnlockAchievement(std::string_view key) override;
    void AdvanceAchievement(std::string_view key, int steps) override;
    void ReportScore(int board, std::int64_t score) override;
    bool ShowRewardedVideo(std::function<void(bool)> onResult) override;
    void ShowInterstitial() override;
    void ShowBanner(bool visible) override;

    // The HUD.
    void IncrementDistanceEvent() override;
    void UnlockComboAchievement(int combos) override;

    // The control layouts.
    void SendEvent(std::string_view name) override;

private:
    bool m_installed = false;
    Subscription m_props;
};

} // namespace zorbel
