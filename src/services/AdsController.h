#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/ContextValue.h"
#include "platform/services/AdsService.h"

namespace zorbel {

/// The only part of the game that talks to the ads service: keeps a rewarded "video" and an interstitial
/// loaded and turns the service's callbacks, which may come from any thread, into one result delivered on
/// the main loop to whoever asked, exactly once per video shown. Nothing is loaded or shown before the
/// player's consent at the privacy prompt. Interstitials are off unless the player's setting turns them on.
/// Lives for the whole program (kept across scene loads).
class AdsController : public Component {
public:
    static constexpr InstanceSlot<AdsController> m_instance{};
    /// Key-value entry (integer, 0 by default): 1 shows the sponsor card between races.
    static constexpr const char* INTERSTITIAL_KEY = "sponsor_card_between_races";

    /// A rewarded video is loaded and may be shown.
    static bool RewardVideoAvailable();
    /// Shows the loaded rewarded video; nothing when none is loaded. `i` tells the caller's purpose (2 for
    /// the free coins) and is not used.
    static void ShowVideoReward(int i);
    /// Shows the interstitial when the setting is on and one is loaded.
    static void ShowInterstitial();
    /// Banners are not shown on the desktop.
    static void ShowBanner() {}
    static void HideBanner() {}

    /// The single receiver of the next result (true: the reward was earned); the asker sets it before showing
    /// a video and clears it when called.
    static std::function<void(bool)>& onRewardResult();
    /// The last delivered result as the boolean's text ("True"/"False"); empty at program start.
    static std::string videoRewardResult();

    static bool InterstitialsEnabled();
    static void SetInterstitialsEnabled(bool enabled);
    /// The privacy prompt's answer (PrivacyConsent calls it).
    static void OnConsentChanged(bool consented);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// Loads the first video and interstitial; runs at creation once the player has consented.
    void Initialize();

private:
    // The service's handlers: they only note what happened.
    void OnLoaded(AdsService::Placement placement);
    void OnFailedToLoad(AdsService::Placement placement);
    void OnEarned();
    void OnClosed(AdsService::Placement placement);
    void Withdraw();

    std::atomic<bool> m_isVideoRewardLoad{false};
    std::atomic<bool> m_rewardResult{false};
    std::atomic<bool> m_isVideoRewardStart{false};
    std::atomic<bool> m_closeVideoReward{false};
    std::atomic<bool> m_interstitialLoad{false};
    std::atomic<bool> m_requestVideo{false};
    std::atomic<bool> m_requestInterstitial{false};
    bool m_videoShowing = false; // a video was shown whose result is still to be delivered
    bool m_initialized = false;
    bool m_subscribed = false;
};

} // namespace zorbel
