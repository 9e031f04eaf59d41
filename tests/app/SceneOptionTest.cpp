#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameProcess.h"

namespace zorbel::apptest {
namespace {

// `--scene` shows one registered scene alone: the gallery runs and pictures, an unknown name is a clear
// error.
TEST(SceneOptionTest, TheGalleryRunsAloneAndAnUnknownSceneIsRefused) {
    const std::filesystem::path dataDir = TestDataDir("zorbel-scene-option");
    const std::string data = " --data-dir '" + dataDir.string() + "'";
    const GameRun gallery = RunGameBinary("--scene UI-Gallery --headless --frames 30" + data);
    EXPECT_EQ(gallery.exitCode, 0) << gallery.output;

    const GameRun unknown = RunGameBinary("--scene Nope --headless --frames 5" + data);
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.output.find("Nope"), std::string::npos) << unknown.output;

    const std::filesystem::path shot = std::filesystem::temp_directory_path() / "zorbel-scene-test.png";
    std::filesystem::remove(shot);
    const GameRun picture =
        RunGameBinary("--scene UI-Gallery --screenshot " + shot.string() + " --size 640x360" + data);
    std::filesystem::remove_all(dataDir);
    if (picture.exitCode == 1) GTEST_SKIP() << "no OpenGL context here: " << picture.output;
    EXPECT_EQ(picture.exitCode, 0) << picture.output;
    EXPECT_TRUE(std::filesystem::exists(shot)) << picture.output;
    std::filesystem::remove(shot);
}

// `--scene Pause` races on a level of its choice and pauses it, on a record of its own: the player's is never
// touched. Too few frames to reach the race is said, not shown.
TEST(SceneOptionTest, ThePausePreviewPausesARaceAndKeepsNothing) {
    const FreshDataDir data("pause-preview");
    const GameRun paused =
        RunGameBinary("--scene Pause --level Snow01 --headless --frames 900 --json " + data.option(), false);
    ASSERT_EQ(paused.exitCode, 0) << paused.output;
    const nlohmann::json summary = LastJsonLine(paused.output);
    EXPECT_EQ(summary.value("status", ""), "Paused") << paused.output;
    EXPECT_EQ(summary.value("level", ""), "Snow01") << "a locked level is previewed too";
    const std::vector<std::string> pages = summary.value("pages", std::vector<std::string>{});
    EXPECT_NE(std::find(pages.begin(), pages.end(), "Pause"), pages.end()) << paused.output;
    const GameRun record = RunGameBinary(data.option() + " --show-progress", false);
    EXPECT_EQ(LastJsonLine(record.output).value("stored", true), false) << record.output;

    const GameRun early = RunGameBinary("--scene Pause --headless --frames 10 " + data.option());
    EXPECT_EQ(early.exitCode, 1);
    EXPECT_NE(early.output.find("nothing to pause"), std::string::npos) << early.output;
    EXPECT_EQ(early.output.find("[error]"), std::string::npos) << early.output;
}

} // namespace
} // namespace zorbel::apptest
