/*
 * Checks two promises of the bridges between the race and the online services: the keys the race
 * uses exist in the catalogue with the right kind, and a rewarded video answers its asker once.
 * The catalogue part reads the real content directory and needs no running services. The other
 * part installs the bridges in SetUp, starts the services with or without consent, asks for a
 * video and then steps frames until the card has run out.
 */
#include <gtest/gtest.h>

#include "services/ServicesFixture.h"

#include "app/services/ServiceBridges.h"
#include "core/GameServices.h"
#include "flow/InGame.h"
#include "flow/LevelManager.h"
#include "services/AdsController.h"
#include "services/GPGSIds.h"
#include "services/ServiceCatalogue.h"
#include "services/pages/SponsorCard.h"

// The race's pages, the HUD and the layouts reach the online services through the bridges: every name they
// use is one the services know, and a rewarded video answers its asker once.
namespace zorbel::servicestest {
namespace {

TEST(ServiceBridgesCatalogueTest, EveryAchievementAndBoardTheRaceNamesIsInTheCatalogue) {
    const ServiceCatalogue catalogue = ServiceCatalogue::Load(ZORBEL_CONTENT_DIR);
    ASSERT_TRUE(catalogue.errors().empty());
    std::vector<std::string> achievements = {InGame::SKIN_ACHIEVEMENT,     InGame::NO_BRAKE_ACHIEVEMENT,
                                             InGame::NO_NITRO_ACHIEVEMENT, InGame::NO_EDGE_CRASH_ACHIEVEMENT,
                                             InGame::NO_CRASH_ACHIEVEMENT, InGame::LOW_HEALTH_ACHIEVEMENT};
    // The key is built from the index, so a number added here also needs an achievement entry in
    // the catalogue.
    for (int index : {3, 8, 14, 20, 25, 30, 37, 44})
        achievements.emplace_back(LevelManager::UnlockAchievementKey(index));
    for (const std::string& key : achievements) {
        const ServiceCatalogue::Entry* entry = catalogue.Find(key);
        ASSERT_NE(entry, nullptr) << key;
        EXPECT_EQ(entry->kind, ServiceCatalogue::Kind::Achievement) << key;
    }
    for (std::string_view board : ServiceBridges::BOARDS) {
        const ServiceCatalogue::Entry* entry = catalogue.Find(board);
        ASSERT_NE(entry, nullptr) << board;
        EXPECT_EQ(entry->kind, ServiceCatalogue::Kind::Leaderboard) << board;
    }
}

class ServiceBridgesTest : public ServicesTest {
protected:
    void SetUp() override { bridges.Install(); }
    void WatchToTheEnd() {
        // Seconds become frames at 60 a second; the cast drops any fraction, and the three spare
        // frames make up for it.
        Frames(int((SponsorCard::REWARDED_SECONDS + SponsorCard::END_HOLD_SECONDS) * 60) + 3);
    }
    ServiceBridges bridges;
};

TEST_F(ServiceBridgesTest, ARewardedVideoAnswersOnceAndLeavesNoHandlerBehind) {
    StartServices(true);
    std::vector<bool> answers;
    ASSERT_TRUE(GameServices::Current().ShowRewardedVideo([&](bool watched) { answers.push_back(watched); }));
    WatchToTheEnd();
    // Comparing the whole vector checks both the value and that there was a single call.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(AdsController::onRewardResult()) << "a later card must not answer this asker";
    // A second card with no asker: a handler left behind would push a second answer.
    AdsController::ShowVideoReward(1);
    WatchToTheEnd();
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(ServiceBridgesTest, WithoutConsentThereIsNoVideoAndNothingWaits) {
    StartServices(false);
    // The false return is the whole answer here, so a callback that runs at all fails the test.
    EXPECT_FALSE(
        GameServices::Current().ShowRewardedVideo([](bool) { ADD_FAILURE() << "no video was shown"; }));
    EXPECT_FALSE(AdsController::onRewardResult());
}

} // namespace
} // namespace zorbel::servicestest
