/*
 * Forwards calls made through three service interfaces to static wrappers for analytics,
 * achievements, leaderboards, ads and events. Install() registers this one object in all three
 * slots as a plain pointer, so it must outlive their use of it. The rewarded-video callback is
 * kept in the ads controller's slot, not here.
 */
#include "app/services/ServiceBridges.h"

#include <algorithm>
#include <cstdint>

#include "engine/Log.h"
#include "items/PhysicItem.h"
#include "services/AdsController.h"
#include "services/Analytics.h"
#include "services/GPGSIds.h"
#include "services/GoogleAchievements.h"
#include "services/GoogleFirebase.h"
#include "services/GoogleLeaderboard.h"
#include "services/GoogleQuest.h"
#include "services/RaceAchievements.h"

namespace zorbel {

// Clears a slot only while it still holds this object, so bridges installed later by another owner
// stay in place.
ServiceBridges::~ServiceBridges() {
    if (!m_installed) return;
    if (&GameServices::Current() == this) GameServices::Install(nullptr);
    if (&HudServices::Current() == this) HudServices::Install(nullptr);
    if (&ControlServices::Current() == this) ControlServices::Install(nullptr);
}

void ServiceBridges::Install() {
    GameServices::Install(this);
    HudServices::Install(this);
    ControlServices::Install(this);
    // The 64-bit progress is capped before it narrows to int: 3,000,000,000 is sent as
    // 2,147,483,647 instead of turning negative.
    m_props = PhysicItem::onAchievementProgress().Subscribe([](std::uint64_t progress) {
        GoogleAchievements::Increment(GPGSIds::achievement_tough_guy,
                                      static_cast<int>(std::min<std::uint64_t>(progress, INT32_MAX)));
    });
    m_installed = true;
}

void ServiceBridges::ReportOpenLevel(std::string_view levelName) {
    Analytics::OpenLevel(levelName);
}

void ServiceBridges::ReportWin(const RaceReport& r) {
    Analytics::Win(r.levelName, r.time, static_cast<std::int64_t>(r.coins), r.skulls, r.combos, r.motorcycle,
                   r.health, r.helmetSkin);
}

void ServiceBridges::ReportDeath(const DeathReport& r) {
    Analytics::Death(r.levelName, r.cause, r.motorcycle, r.characterSkin, r.motorcycleIndex, r.time);
}

void ServiceBridges::UnlockAchievement(std::string_view key) {
    GoogleAchievements::Unlock(key);
}

void ServiceBridges::AdvanceAchievement(std::string_view key, int steps) {
    // Increment is handed the new total, not the difference: at step 7, advancing by 3 sends 10.
    GoogleAchievements::Increment(key, GoogleAchievements::GetCurrentStep(key) + steps);
}

void ServiceBridges::ReportScore(int board, std::int64_t score) {
    // Valid boards are 0 to 7; -1 or 8 is logged and the score dropped, so BOARDS is never read
    // out of range.
    if (board < 0 || board >= static_cast<int>(std::size(BOARDS))) {
        Log::Error(Log::Cat("ServiceBridges: no leaderboard number ", board));
        return;
    }
    GoogleLeaderboard::Report(BOARDS[board], score);
}

bool ServiceBridges::ShowRewardedVideo(std::function<void(bool)> onResult) {
    // On false, onResult is dropped without being called, so the caller must handle that case
    // itself.
    if (!AdsController::RewardVideoAvailable()) return false;
    // The handler takes itself off before it answers, so a second video starts with a clean slot.
    AdsController::onRewardResult() = [onResult = std::move(onResult)](bool watched) {
        // Clearing the slot can destroy this running lambda and its captured callback, so the call
        // goes through a local copy.
        auto answer = onResult;
        AdsController::onRewardResult() = nullptr;
        if (answer) answer(watched);
    };
    // Comes after the handler is set, so a result arriving during this call still finds it.
    AdsController::ShowVideoReward(1);
    return true;
}

void ServiceBridges::ShowInterstitial() {
    AdsController::ShowInterstitial();
}

void ServiceBridges::ShowBanner(bool visible) {
    if (visible)
        AdsController::ShowBanner();
    else
        AdsController::HideBanner();
}

void ServiceBridges::IncrementDistanceEvent() {
    GoogleQuest::IncrementEvent(GPGSIds::event_drive_one_kilometer);
}

void ServiceBridges::UnlockComboAchievement(int combos) {
    RaceAchievements::Combo(combos);
}

void ServiceBridges::SendEvent(std::string_view name) {
    GoogleFirebase::SendEvent(name);
}

} // namespace zorbel
