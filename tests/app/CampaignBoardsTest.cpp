#include <gtest/gtest.h>

#include "app/LevelCatalog.h"
#include "core/GameSceneFixture.h"
#include "engine/GameObject.h"
#include "flow/InGame.h"
#include "flow/LevelManager.h"
#include "progress/GamePrefs.h"
#include "progress/ProgressBootstrap.h"

namespace zorbel {
namespace {

// The shipped campaign feeds the eight boards over level indices up to 50; it has fewer levels than that, so
// a board reaching past its last level must report nothing rather than a sum over the levels it has.
class CampaignBoardsTest : public scenetest::GameSceneTest {
protected:
    CampaignBoardsTest() {
        progress.Start(nullptr, {});
        catalog = LevelCatalog::Load(ZORBEL_CONTENT_DIR);
        Engine::BuildScope build;
        manager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        manager->levels = catalog.levels();
    }

    ProgressBootstrap progress;
    LevelCatalog catalog;
    LevelManager* manager = nullptr;
};

TEST_F(CampaignBoardsTest, EveryLevelFinishedFillsTheBoardsItCoversAndNoneBeyond) {
    Frame();
    const std::vector<Level>& levels = catalog.levels();
    ASSERT_GE(levels.size(), 45u);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        GamePrefs::SetLevelStatus(levels[i].levelName, LevelStatus::Completed);
        GamePrefs::SetLevelLastTime(levels[i].levelName, 100.0f + static_cast<float>(i));
    }
    for (const auto& board : InGame::BOARDS) {
        const int start = board[0], end = board[1];
        if (end > static_cast<int>(levels.size())) {
            EXPECT_EQ(InGame::GetScore(start, end), InGame::NO_SCORE) << start << ".." << end;
            continue;
        }
        std::int64_t sum = 0;
        for (int i = start; i < end; ++i)
            sum += static_cast<std::int64_t>((100.0 + i) * 1000.0);
        EXPECT_EQ(InGame::GetScore(start, end), sum) << start << ".." << end;
    }
    // Every unlock achievement's index is a level of the campaign.
    for (int index : {3, 8, 14, 20, 25, 30, 37, 44})
        EXPECT_LT(index, static_cast<int>(levels.size()));
}

} // namespace
} // namespace zorbel
