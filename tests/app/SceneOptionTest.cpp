#include <gtest/gtest.h>

#include <filesystem>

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

} // namespace
} // namespace zorbel::apptest
