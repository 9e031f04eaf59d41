/*
 * Follows the free-coins offer from the home button through the prompt and the sponsor card to the
 * payment, then through the ten-minute rest in which the button only shows the time left. Time
 * comes from a field the tests change by hand, and a frame has to run before the button shows the
 * change. Start installs that clock before the services come up and builds just the button,
 * without the rest of the home page.
 */
#include "engine/ui/CanvasGroup.h"
#include "progress/LocalStorage.h"
#include "services/AdsController.h"
#include "services/RewardMoeny.h"
#include "services/ServicesClock.h"
#include "services/ServicesFixture.h"
#include "services/pages/FreeCoinsShowRewardButton.h"
#include "services/pages/HomeVideoRewardButton.h"
#include "services/pages/SponsorCard.h"
#include "ui/UiFactory.h"

namespace zorbel::servicestest {
namespace {

constexpr std::int64_t SECOND = ServicesClock::TICKS_PER_SECOND;

// The home page's free-coins button on a canvas, under a clock the test sets.
class FreeCoinsTest : public ServicesTest {
protected:
    void Start(bool consent = true) {
        // The lambda reads the field on each call, so assigning to now is enough to move the time.
        ServicesClock::Override([this] { return now; });
        StartServices(consent);
        GameObject* canvas = UiFactory::CreateCanvas("Home");
        Image* image = UiFactory::CreateImage("Free Coins", canvas->transform(), "button_round_green",
                                              {0.5f, 0.5f}, {0, 0}, {120, 120});
        group = image->gameObject()->AddComponent<CanvasGroup>();
        button = image->gameObject()->AddComponent<HomeVideoRewardButton>();
        button->parent = group;
        button->timeText =
            UiFactory::CreateText("Time", image->transform(), "", 30, {0.5f, 0.5f}, {0, 0}, {200, 40});
        Frames(1);
    }
    std::string Shown() { return button->timeText->text(); }
    void WatchTheCard() {
        GameObject::FindObjectOfType<FreeCoinsShowRewardButton>()->Press();
        // Covers the card's length and its end hold at 60 frames a second, with three frames over
        // for closing and paying. The test's clock stands still meanwhile, so the rest begins with
        // its full length.
        Frames(int((SponsorCard::REWARDED_SECONDS + SponsorCard::END_HOLD_SECONDS) * 60) + 3);
    }

    // A fixed instant, so results do not depend on the machine's date.
    std::int64_t now = ServicesClock::UNIX_EPOCH_TICKS + 1'700'000'000 * SECOND;
    HomeVideoRewardButton* button = nullptr;
    CanvasGroup* group = nullptr;
};

TEST_F(FreeCoinsTest, ANewRecordOffersTheCoinsAtOnce) {
    Start();
    EXPECT_TRUE(RewardMoeny::CompletedTime());
    EXPECT_EQ(group->alpha, 1.0f);
    // The time text is hidden through its colour's alpha while the offer is open.
    EXPECT_EQ(button->timeText->color().a, 0.0f);
    button->Press();
    Frames(1);
    EXPECT_TRUE(Loaded(RewardMoeny::PROMPT_SCENE));
}

TEST_F(FreeCoinsTest, AWatchedCardPays2000ThenTheOfferRestsTenMinutes) {
    Start();
    GamePrefs::SetMoney(500);
    button->Press();
    Frames(1);
    WatchTheCard();
    EXPECT_EQ(GamePrefs::Money(), 2500u);
    EXPECT_EQ(LocalStorage::Decode(Store().GetString("GameData"))->money, 2500u); // saved at once
    EXPECT_FALSE(Loaded(RewardMoeny::PROMPT_SCENE));
    EXPECT_EQ(Shown(), "00:09:59");
    EXPECT_EQ(group->alpha, button->alpha);
    // Pressing during the rest must not open the prompt again.
    button->Press();
    Frames(1);
    EXPECT_FALSE(Loaded(RewardMoeny::PROMPT_SCENE));
    now += 599 * SECOND;
    Frames(1);
    // One second is left here although the label already reads zero, so the label is no sign that
    // the offer is open; CompletedTime is.
    EXPECT_FALSE(RewardMoeny::CompletedTime());
    EXPECT_EQ(Shown(), "00:00:00");
    now += SECOND;
    Frames(1);
    EXPECT_TRUE(RewardMoeny::CompletedTime());
}

TEST_F(FreeCoinsTest, SettingTheClockBackNeverMakesTheRestLonger) {
    Start();
    button->Press();
    Frames(1);
    WatchTheCard();
    // Taking the end time minus the clock would now leave about a year. The rest is fitted to the
    // new clock instead, and 600 seconds from there complete it.
    now -= 365 * 24 * 3600 * SECOND; // a year back
    Frames(1);
    EXPECT_EQ(Shown(), "00:09:59");
    now += 600 * SECOND;
    Frames(1);
    EXPECT_TRUE(RewardMoeny::CompletedTime());
}

TEST_F(FreeCoinsTest, TheTimeLeftReadsAsMinutesAndSeconds) {
    Start();
    const struct {
        // The half seconds keep the cases away from whole-second boundaries: 65.5 reads 01:05. A
        // time already past reads zero, and a far too distant end is held to ten minutes.
        double left;
        const char* text;
    } cases[] = {{600.5, "10:00"}, {545.5, "09:05"}, {65.5, "01:05"},
                 {0.5, "00:00"},   {-30, "00:00"},   {1e9, "10:00"}};
    for (const auto& c : cases) {
        GamePrefs::SetStartTicksRewardCoins(now);
        GamePrefs::SetEndTicksRewardCoins(now + std::int64_t(c.left * double(SECOND)));
        EXPECT_EQ(RewardMoeny::GetTime(), c.text) << c.left;
    }
}

TEST_F(FreeCoinsTest, WithoutACardReadyTheWatchButtonDoesNothing) {
    Start(false); // no consent: no card
    SceneManager::LoadScene(RewardMoeny::PROMPT_SCENE, LoadSceneMode::Additive);
    Frames(1);
    GameObject::FindObjectOfType<FreeCoinsShowRewardButton>()->Press();
    Frames(3);
    EXPECT_TRUE(Loaded(RewardMoeny::PROMPT_SCENE));
    EXPECT_FALSE(Loaded(SponsorCard::SCENE_NAME));
    // A receiver left behind by this press would be paid by some later card that it had not asked
    // for.
    EXPECT_FALSE(AdsController::onRewardResult());
    EXPECT_EQ(GamePrefs::Money(), 0u);
}

} // namespace
} // namespace zorbel::servicestest
