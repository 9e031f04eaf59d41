#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameProcess.h"
#include "platform/KeyValueStore.h"

namespace zorbel::apptest {
namespace {

std::string StoredRecord(const std::filesystem::path& dataDir) {
    auto store = KeyValueStore::Open(dataDir / KeyValueStore::DEFAULT_FILE_NAME);
    return store ? store->GetString("GameData") : std::string();
}

// `--scene Stats` plays the whole results page after a stand-in run, and the player's record never hears of
// the coins and skulls it shows.
TEST(ResultsPreviewTest, ThePagePlaysToTheEndAndThePlayersRecordIsLeftAlone) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zorbel-results-preview";
    std::filesystem::remove_all(dir);
    const GameRun race = RunGameBinary("--headless --frames 5 --data-dir " + dir.string());
    ASSERT_EQ(race.exitCode, 0) << race.output;
    const std::string before = StoredRecord(dir);
    ASSERT_FALSE(before.empty());

    const GameRun preview = RunGameBinary("--scene Stats --headless --frames 420 --data-dir " + dir.string());
    EXPECT_EQ(preview.exitCode, 0) << preview.output;
    EXPECT_NE(preview.output.find("Results of a stand-in run on Desert01"), std::string::npos)
        << preview.output;
    EXPECT_EQ(preview.output.find("[error]"), std::string::npos) << preview.output;
    EXPECT_EQ(StoredRecord(dir), before);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace zorbel::apptest
