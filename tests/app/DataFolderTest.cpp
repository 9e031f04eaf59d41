/*
 * Runs the real game binary in child processes on one data folder and checks who may use that
 * folder, what a signal leaves in it and what a failed save does to it. Endless starts a copy in
 * the background, while RunGameBinary and RunCommand run one to its end. The tests then judge exit
 * codes, printed text and the record, which StoredRecord reads from the same store file in the
 * test process. Each test opens the store itself only while no game process of its own is running.
 */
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
    // The name joins the test's name and, through TestDataDir, the process id, so parallel
    // processes do not meet. It is still cleared first, because a killed run with a reused id may
    // have left files behind.
    DataFolderTest()
        : dir(TestDataDir(std::string("zorbel-data-") +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(dir);
    }
    ~DataFolderTest() override { std::filesystem::remove_all(dir); }

    // For commands that go through a shell, hence the quotes. Endless hands the bare path to
    // execv, where quotes would become part of the name.
    std::string DataDirArg() const { return "--data-dir '" + dir.string() + "'"; }
    /// A race that never ends by itself, headless.
    std::unique_ptr<BackgroundGame> Endless(std::vector<std::string> extra = {}) {
        std::vector<std::string> args{"--headless", "--frames", "100000000", "--data-dir", dir.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        auto game = std::make_unique<BackgroundGame>(args);
        EXPECT_TRUE(game->WaitForOutput("headless for")) << game->Output();
        return game;
    }
    // Null when the store cannot be opened. The store is closed again on return, and the shared
    // pointer keeps the record alive after it.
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
    // Zero means the game caught the signal and left by itself; an uncaught SIGTERM would give
    // -15.
    EXPECT_EQ(first->Wait(), 0) << first->Output();
    EXPECT_EQ(RunGameBinary("--headless --frames 5 " + DataDirArg()).exitCode, 0);

    // A copy that died without a word holds nothing: the kernel let its lock go with it.
    auto crashed = Endless();
    crashed->Signal(SIGKILL);
    // Waiting also makes sure the process is gone, and its lock with it, before the next copy
    // starts.
    EXPECT_EQ(crashed->Wait(), -SIGKILL);
    // The lock file outlives its owner, so its mere presence must not count as the folder being in
    // use.
    EXPECT_TRUE(std::filesystem::exists(dir / DataDirectoryLock::FILE_NAME));
    const GameRun after = RunGameBinary("--headless --frames 5 " + DataDirArg());
    EXPECT_EQ(after.exitCode, 0) << after.output;
}

TEST_F(DataFolderTest, TermAndInterruptEndTheRaceCleanlyAndKeepWhatItWon) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        // Both signals use one folder. Without this the second pass could pass on the distance and
        // money saved by the first.
        std::filesystem::remove_all(dir);
        auto game = Endless({"--autopilot", "--json", "--seed", "1", "--level", "Desert01"});
        // The race takes a fraction of a second headless; whatever happens, the signal comes.
        const bool over = game->WaitForOutput("The race is over", 20.0);
        game->Signal(signal);
        ASSERT_EQ(game->Wait(), 0) << game->Output();
        const std::string output = game->Output();
        EXPECT_NE(output.find(std::string("Quitting on ") + (signal == SIGTERM ? "SIGTERM" : "SIGINT")),
                  std::string::npos)
            << output;
        // Cuts out the last line that starts with a brace. For "a\n{}\n" line is 1 and end is 4,
        // so two characters from index 2 are taken. With no such line an empty string is parsed
        // without exceptions, and the check below fails with the output shown.
        const std::size_t line = output.rfind("\n{");
        const std::size_t end = line == std::string::npos ? line : output.find('\n', line + 1);
        const nlohmann::json summary = nlohmann::json::parse(
            line == std::string::npos ? std::string() : output.substr(line + 1, end - line - 1), nullptr,
            false);
        ASSERT_TRUE(summary.is_object()) << output;
        EXPECT_TRUE(over) << output;

        const std::shared_ptr<GameData> record = StoredRecord();
        ASSERT_TRUE(record);
        EXPECT_GT(record->ships.at(0).travelDistance, 0u) << "the ride was saved";
        // The coins are compared only for a finished race; other results need only the saved
        // distance.
        if (summary["result"] == "finished") {
            EXPECT_GE(record->money, summary["coins"].get<std::uint64_t>()) << summary.dump();
            EXPECT_GT(record->money, 0u) << summary.dump();
        }
    }
}

TEST_F(DataFolderTest, AFileSizeLimitFailsTheSaveWithAMessageAndKeepsTheStoredRecord) {
    // A stored record far larger than the limit, so that saving it cannot fit while opening the store can.
    std::string before;
    {
        std::filesystem::create_directories(dir);
        auto store = KeyValueStore::Open(dir / KeyValueStore::DEFAULT_FILE_NAME);
        ASSERT_TRUE(store);
        GameData big;
        big.money = 777;
        // The names alone come to more than 600,000 characters, several times the limit set below.
        for (int i = 0; i < 3000; ++i)
            big.levels.push_back(LevelData{1.0f, 2.0f, 2, std::string(200, 'L') + std::to_string(i)});
        LocalStorage storage(*store);
        ASSERT_TRUE(storage.Save(&big));
        storage.SetIsPermissionRemoved(true);
        // Kept outside the block, which closes the store before the game opens the same file.
        before = store->GetString(LocalStorage::DATA_KEY);
        ASSERT_GT(before.size(), 500000u);
    }
    // 128 blocks of the shell's (64 or 128 KB): enough for the store's shared-memory file, not for the
    // record.
    const GameRun run = RunCommand("ulimit -f 128; exec '" + std::string(ZORBEL_BINARY) +
                                   "' --headless --frames 30 " + DataDirArg() + " 2>&1");
    // The exec puts the game in the shell's place, so death by a signal would arrive here as -1.
    EXPECT_EQ(run.exitCode, 0) << "the game ends by itself, not by SIGXFSZ:\n" << run.output;
    EXPECT_NE(run.output.find("could not be saved"), std::string::npos) << run.output;
    auto store = KeyValueStore::Open(dir / KeyValueStore::DEFAULT_FILE_NAME);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString(LocalStorage::DATA_KEY), before) << "the stored record is untouched";
}

} // namespace
} // namespace zorbel::apptest
