/*
 * Keeps ads loaded and carries a rewarded video's outcome from the service's handlers to the one
 * registered receiver. The handlers only set atomic flags; Update reads them on the main loop,
 * asks for the next loads and delivers the result. A video runs through ShowVideoReward, OnEarned
 * if the reward was won, OnClosed and then Update. Consent gates every load and show, and
 * withdrawing it drops the loaded state.
 */
#include "services/AdsController.h"

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "platform/KeyValueStore.h"
#include "platform/services/SponsorCardAds.h"
#include "services/OnlineServices.h"
#include "services/PrivacyConsent.h"

namespace zorbel {

namespace {

// Held by the engine context rather than the component, so a receiver can be set even when no
// controller exists.
struct RewardReceiver {
    std::function<void(bool)> onRewardResult;
    std::string videoRewardResult;
};

RewardReceiver& Receiver() {
    return EngineContext::Current().Get<RewardReceiver>();
}

using Placement = AdsService::Placement;

} // namespace

std::function<void(bool)>& AdsController::onRewardResult() {
    return Receiver().onRewardResult;
}

std::string AdsController::videoRewardResult() {
    // Tolerates a missing context or record and then answers with an empty string.
    EngineContext* context = EngineContext::TryCurrent();
    const RewardReceiver* r = context ? context->Find<RewardReceiver>() : nullptr;
    return r ? r->videoRewardResult : std::string();
}

bool AdsController::RewardVideoAvailable() {
    AdsController* c = m_instance;
    return c && c->m_isVideoRewardLoad && PrivacyConsent::HasConsented();
}

void AdsController::ShowVideoReward(int) {
    AdsController* c = m_instance;
    AdsService* ads = OnlineServices::Current().ads;
    if (!c || !ads || !RewardVideoAvailable() || c->m_videoShowing) return;
    // Each video earns its own reward: one earned before must not pay for this one.
    c->m_rewardResult = false;
    c->m_isVideoRewardStart = false;
    c->m_closeVideoReward = false;
    // Set before Show, so that a close reported from inside that call already counts as belonging
    // to this video. If Show refuses, the mark is taken back and no result will be delivered.
    c->m_videoShowing = true;
    if (!ads->Show(Placement::Rewarded)) c->m_videoShowing = false;
}

void AdsController::ShowInterstitial() {
    AdsController* c = m_instance;
    AdsService* ads = OnlineServices::Current().ads;
    if (!c || !ads || !c->m_interstitialLoad || !InterstitialsEnabled() || !PrivacyConsent::HasConsented())
        return;
    // The flag falls only when the ad was really shown; a refused one stays available for the next
    // call.
    if (ads->Show(Placement::Interstitial)) c->m_interstitialLoad = false;
}

bool AdsController::InterstitialsEnabled() {
    const KeyValueStore* store = OnlineServices::Current().store;
    return store && store->GetInt(INTERSTITIAL_KEY) == 1;
}

void AdsController::SetInterstitialsEnabled(bool enabled) {
    // The setting goes both to the store, which Awake reads at the next start, and to the sponsor
    // cards, which need it now.
    if (KeyValueStore* store = OnlineServices::Current().store)
        store->SetInt(INTERSTITIAL_KEY, enabled ? 1 : 0);
    if (SponsorCardAds* cards = OnlineServices::Current().sponsorCards)
        cards->SetInterstitialsEnabled(enabled);
}

void AdsController::OnConsentChanged(bool consented) {
    AdsController* c = m_instance;
    // Without a controller the answer isn't lost: Awake checks the consent itself.
    if (!c) return;
    if (consented)
        c->Initialize();
    else
        c->Withdraw();
}

void AdsController::Awake() {
    // The first controller stays and a later duplicate removes itself before it subscribes to
    // anything.
    if (m_instance && m_instance != this) {
        Destroy(gameObject());
        return;
    }
    m_instance = this;
    DontDestroyOnLoad(gameObject());
    if (AdsService* ads = OnlineServices::Current().ads) {
        using P = Delegate<Placement>;
        Keep(ads->onLoaded.Subscribe(P::From<&AdsController::OnLoaded>(this)));
        Keep(ads->onFailedToLoad.Subscribe(P::From<&AdsController::OnFailedToLoad>(this)));
        Keep(ads->onEarned.Subscribe(Delegate<>::From<&AdsController::OnEarned>(this)));
        Keep(ads->onClosed.Subscribe(P::From<&AdsController::OnClosed>(this)));
        m_subscribed = true;
    }
    if (SponsorCardAds* cards = OnlineServices::Current().sponsorCards)
        cards->SetInterstitialsEnabled(InterstitialsEnabled());
    if (PrivacyConsent::HasConsented()) Initialize();
}

void AdsController::Initialize() {
    AdsService* ads = OnlineServices::Current().ads;
    // Loading needs the subscriptions, because the handlers are the only way to learn that an ad
    // is ready. The first flag makes repeated calls harmless until Withdraw resets it.
    if (m_initialized || !ads || !m_subscribed || !PrivacyConsent::HasConsented()) return;
    m_initialized = true;
    ads->Load(Placement::Interstitial);
    ads->Load(Placement::Rewarded);
}

// Forgets loaded ads and pending requests, and stops Update from loading more. The state of a
// video already on screen is left alone, so its result still arrives; a later consent loads
// everything afresh.
void AdsController::Withdraw() {
    m_initialized = false;
    m_isVideoRewardLoad = false;
    m_interstitialLoad = false;
    m_requestVideo = false;
    m_requestInterstitial = false;
}

void AdsController::OnDestroy() {
    // A duplicate being destroyed must not clear the slot of the controller in use.
    if (m_instance == this) m_instance = nullptr;
}

void AdsController::OnLoaded(Placement placement) {
    (placement == Placement::Rewarded ? m_isVideoRewardLoad : m_interstitialLoad) = true;
}

void AdsController::OnFailedToLoad(Placement placement) {
    if (placement == Placement::Rewarded) {
        m_isVideoRewardLoad = false;
        m_requestVideo = true;
    } else {
        m_interstitialLoad = false;
        m_requestInterstitial = true;
    }
}

void AdsController::OnEarned() {
    // Only noted here; the receiver hears of it after the video has closed.
    m_rewardResult = true;
}

void AdsController::OnClosed(Placement placement) {
    if (placement == Placement::Interstitial) {
        m_requestInterstitial = true;
        return;
    }
    m_isVideoRewardLoad = false;
    m_isVideoRewardStart = true;
    // Update waits for both this flag and the one before it, so the result is handled once the
    // close has been reported.
    m_closeVideoReward = true;
    m_requestVideo = true;
}

void AdsController::Update() {
    AdsService* ads = OnlineServices::Current().ads;
    // New loads are asked for here, on the main loop, whatever thread the handlers ran on.
    if (ads && m_initialized) {
        // The exchange reads and clears in one step, so a request raised by a handler at the same
        // moment is kept for the next frame instead of being overwritten.
        if (m_requestVideo.exchange(false)) ads->Load(Placement::Rewarded);
        if (m_requestInterstitial.exchange(false)) ads->Load(Placement::Interstitial);
    }
    if (!(m_isVideoRewardStart && m_closeVideoReward)) return;
    m_isVideoRewardStart = false;
    m_closeVideoReward = false;
    if (!m_videoShowing) return; // a close without a video of ours: nothing to deliver
    // Cleared before the receiver runs, so this flag doesn't stop it from asking for another
    // video.
    m_videoShowing = false;
    const bool result = m_rewardResult.exchange(false);
    RewardReceiver& receiver = Receiver();
    if (receiver.onRewardResult) {
        // The receiver clears itself (or sets the next one) from inside the call.
        std::function<void(bool)> call = receiver.onRewardResult;
        // Calling the copy keeps the callable and its captures alive while the stored one is
        // replaced.
        call(result);
        receiver.videoRewardResult = result ? "True" : "False";
    }
}

} // namespace zorbel
