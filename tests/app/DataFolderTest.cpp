#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "app/GameProcess.h"
#include "platform/DataDirectoryLock.h"
#include "platform/KeyValueStore.h"
#include "progress/LocalStorage.h"

namespace zorbel::apptest {
namespace {

// A fresh data folder for one test, gone at the end.
class DataFolderTest : public ::testing::Test {
protected:
    DataFolderTest()
        : dir(TestDataDir(std::string("zorbel-data-") +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(dir);
    }
    ~DataFolderTest() override { std::filesystem::remove_all(dir); }

    std::string DataDirArg() const { return "--data-dir '" + dir.string() + "'"; }
    /// A race that never ends by itself, headless.
    std::unique_ptr<BackgroundGame> Endless(std::vector<std::string> extra = {}) {
        std::vector<std::string> args{"--headless", "--frames", "100000000", "--data-dir", dir.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        auto game = std::make_unique<BackgroundGame>(args);
        EXPECT_TRUE(game->WaitForOutput("headless for")) << game->Output();
        return game;
    }
    std::shared_ptr<GameData> StoredRecord() const {
        auto store = KeyValueStore::Open(dir / KeyValueStore::DEFAULT_FILE_NAME);
        return store ? LocalStorage(*store).Load() : nullptr;
    }

    std::filesystem::path dir;
};

TEST_F(DataFolderTest, ASecondCopyOnTheSameFolderRefusesToStartAndTheFolderIsFreeOnceTheFirstEnds) {
    auto first = Endless();
    const GameRun second = RunGameBinary("--headless --frames 5 " + DataDirArg());
    EXPECT_EQ(second.exitCode, 1) << second.output;
    EXPECT_NE(
        second.output.find("is in use by another copy of the game (process " + std::to_string(first->pid())),
        std::string::npos)
        << second.output;
    first->Signal(SIGTERM);
    EXPECT_EQ(first->Wait(), -SIGTERM) << first->Output();
    EXPECT_EQ(RunGameBinary("--headless --frames 5 " + DataDirArg()).exitCode, 0);

    // A copy that died without a word holds nothing: the kernel let its lock go with it.
    auto crashed = Endless();
    crashed->Signal(SIGKILL);
    EXPECT_EQ(crashed->Wait(), -SIGKILL);
    EXPECT_TRUE(std::filesystem::exists(dir / DataDirectoryLock::FILE_NAME));
    const GameRun after = RunGameBinary("--headless --frames 5 " + DataDirArg());
    EXPECT_EQ(after.exitCode, 0) << after.output;
}

} // namespace
} // namespace zorbel::apptest
