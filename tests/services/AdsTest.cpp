#include <thread>

#include "platform/services/SponsorCardAds.h"
#include "services/AdsController.h"
#include "services/ServicesFixture.h"
#include "services/pages/SponsorCard.h"

namespace zorbel::servicestest {
namespace {

// An ads service in the manner of a real network: it answers from a thread of its own, and may say "closed"
// more than once.
class ThreadedAds final : public AdsService {
public:
    void Load(Placement placement) override {
        std::thread([this, placement] { onLoaded(placement); }).join();
    }
    bool Show(Placement) override {
        std::thread([this] {
            if (earn) onEarned();
            onClosed(Placement::Rewarded);
            onClosed(Placement::Rewarded);
        }).join();
        return true;
    }
    bool earn = true;
};

class AdsTest : public ServicesTest {
protected:
    // A receiver as the resurrection page sets one: it clears itself when called.
    void Ask() {
        AdsController::onRewardResult() = [this](bool earned) {
            results.push_back(earned);
            onMainThread = onMainThread && std::this_thread::get_id() == main;
            AdsController::onRewardResult() = nullptr;
        };
        AdsController::ShowVideoReward(1);
    }
    SponsorCard* Card() { return GameObject::FindObjectOfType<SponsorCard>(); }
    void WatchToTheEnd() {
        Frames(int((SponsorCard::REWARDED_SECONDS + SponsorCard::END_HOLD_SECONDS) * 60) + 3);
    }

    std::vector<bool> results;
    bool onMainThread = true;
    const std::thread::id main = std::this_thread::get_id();
};

TEST_F(AdsTest, NothingIsShownWithoutConsent) {
    StartServices(false);
    AdsController::SetInterstitialsEnabled(true);
    EXPECT_FALSE(AdsController::RewardVideoAvailable());
    Ask();
    AdsController::ShowInterstitial();
    Frames(3);
    EXPECT_FALSE(Loaded(SponsorCard::SCENE_NAME));
    EXPECT_TRUE(results.empty());
    PrivacyConsent::Accept();
    Frames(2);
    EXPECT_TRUE(AdsController::RewardVideoAvailable());
    PrivacyConsent::Revoke();
    EXPECT_FALSE(AdsController::RewardVideoAvailable());
}

TEST_F(AdsTest, ACardWatchedToItsEndPaysOnceAndAnEarlierRewardNeverPaysForTheNext) {
    StartServices(true);
    ASSERT_TRUE(AdsController::RewardVideoAvailable());
    Ask();
    Frames(1);
    ASSERT_TRUE(Loaded(SponsorCard::SCENE_NAME));
    ASSERT_NE(Card(), nullptr);
    AdsController::ShowVideoReward(1); // pressed again while it shows: one card at a time
    Frames(1);
    EXPECT_EQ(GameObject::FindObjectsOfType<SponsorCard>().size(), 1u);
    WatchToTheEnd();
    EXPECT_FALSE(Loaded(SponsorCard::SCENE_NAME));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(AdsController::videoRewardResult(), "True");
    Frames(10);
    EXPECT_EQ(results.size(), 1u); // exactly once

    ASSERT_TRUE(AdsController::RewardVideoAvailable()); // the next card is ready
    Ask();
    Frames(60);
    Card()->Close(); // skipped after a second
    Frames(3);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_TRUE(onMainThread);
}

TEST_F(AdsTest, AResurrectionIsPaidOnceAndALaterCardWithoutAReceiverHasNoEffect) {
    StartServices(true);
    int resurrections = 0;
    AdsController::onRewardResult() = [&](bool earned) {
        if (earned) ++resurrections;
        AdsController::onRewardResult() = nullptr;
    };
    AdsController::ShowVideoReward(1);
    WatchToTheEnd();
    EXPECT_EQ(resurrections, 1);
    AdsController::ShowVideoReward(1); // nobody asked for this one's result
    WatchToTheEnd();
    EXPECT_EQ(resurrections, 1);
    EXPECT_FALSE(Loaded(SponsorCard::SCENE_NAME));
}

TEST_F(AdsTest, CallbacksFromAnotherThreadAreDeliveredOnTheMainLoopOnce) {
    ThreadedAds threaded;
    StartServices(true);
    SwappedBackends swap([&](ServiceBackends& b) {
        b.ads = &threaded;
        b.sponsorCards = nullptr;
    });
    // A controller of its own over the threaded service (the started one listens to the card backend).
    GameObject::Destroy(AdsController::m_instance->gameObject()->GetComponent<AdsController>());
    Frames(1);
    GameObject* object = GameObject::Create("Ads");
    object->AddComponent<AdsController>();
    Frames(1);
    ASSERT_TRUE(AdsController::RewardVideoAvailable());
    Ask();
    EXPECT_TRUE(results.empty()); // never from inside the service's callback
    Frames(1);
    EXPECT_EQ(results, std::vector<bool>{true});
    Frames(5);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_TRUE(onMainThread);

    threaded.earn = false;
    Frames(1); // the controller asks for the next video from the main loop
    Ask();
    Frames(2);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(AdsTest, InterstitialsShowOnlyWhenTheSettingIsOnAndNeverPay) {
    StartServices(true);
    AdsController::ShowInterstitial();
    Frames(2);
    EXPECT_FALSE(Loaded(SponsorCard::SCENE_NAME)); // off by default
    AdsController::SetInterstitialsEnabled(true);
    EXPECT_EQ(Store().GetInt(AdsController::INTERSTITIAL_KEY), 1);
    AdsController::onRewardResult() = [&](bool earned) { results.push_back(earned); };
    AdsController::ShowInterstitial();
    Frames(1);
    ASSERT_TRUE(Loaded(SponsorCard::SCENE_NAME));
    EXPECT_EQ(Card()->placement, AdsService::Placement::Interstitial);
    Frames(int((SponsorCard::INTERSTITIAL_SECONDS + SponsorCard::END_HOLD_SECONDS) * 60) + 3);
    EXPECT_FALSE(Loaded(SponsorCard::SCENE_NAME));
    EXPECT_TRUE(results.empty());
}

} // namespace
} // namespace zorbel::servicestest
