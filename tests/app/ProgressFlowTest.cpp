/*
 * Runs the built game as a separate process and checks what it leaves on disk between starts. Each
 * test makes its own data folder and passes it on the command line, so state goes from one start
 * to the next through the files there. Races report through the last JSON line of their output,
 * while ShowProgress starts the game once more to print the stored record, which LevelIn searches
 * by level name.
 */
#include <gtest/gtest.h>

#include "app/GameProcess.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/KeyValueStore.h"
#include "progress/LocalStorage.h"

// Whole races through the level flow, read back from the saved record the way a player would find it on
// the next start.
namespace zorbel::apptest {
namespace {

nlohmann::json ShowProgress(const FreshDataDir& data, int* exitCode = nullptr) {
    GameRun run = RunGameBinary(data.option() + " --show-progress", false);
    if (exitCode) *exitCode = run.exitCode;
    // The last argument turns exceptions off: output that isn't JSON comes back as a discarded
    // value, which a test can assert on.
    return nlohmann::json::parse(run.output, nullptr, false);
}

const nlohmann::json& LevelIn(const nlohmann::json& progress, const std::string& name) {
    for (const nlohmann::json& level : progress["levels"])
        if (level["name"] == name) return level;
    // Static, so the reference stays valid after the return. An unknown name gives this null
    // value, and reading a key of it throws, which fails the test.
    static const nlohmann::json none;
    return none;
}

TEST(ProgressFlowTest, AnUnusedDataFolderIsReportedEmptyAndLeftUnmade) {
    FreshDataDir data("unused");
    // Starts at a value other than 0, so the check below passes only if the run's code was really
    // copied out.
    int exitCode = -1;
    nlohmann::json progress = ShowProgress(data, &exitCode);
    EXPECT_EQ(exitCode, 0);
    ASSERT_FALSE(progress.is_discarded());
    EXPECT_FALSE(progress["stored"]);
    EXPECT_EQ(LevelIn(progress, "Desert01")["status"], "None") << "the first level is always open";
    EXPECT_EQ(LevelIn(progress, "Ocean01")["status"], "Bloked");
    EXPECT_FALSE(std::filesystem::exists(data.path())) << "a report writes nothing";
}

TEST(ProgressFlowTest, AFinishedRaceIsInTheRecordOnTheNextStart) {
    FreshDataDir data("finished");
    GameRun first =
        RunGameBinary(data.option() + " --headless --autopilot --json --level Desert01 --seed 2", false);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    nlohmann::json race = LastJsonLine(first.output);
    ASSERT_EQ(race["result"], "finished") << first.output;

    nlohmann::json progress = ShowProgress(data);
    ASSERT_TRUE(progress["stored"]);
    const nlohmann::json& level = LevelIn(progress, "Desert01");
    EXPECT_EQ(level["status"], "Completed");
    EXPECT_TRUE(level["played"]);
    EXPECT_EQ(level["attempts"], 1);
    EXPECT_FLOAT_EQ(level["best_time"].get<float>(), race["race_time"].get<float>());
    EXPECT_EQ(progress["money"], race["money"]);
    EXPECT_EQ(progress["skulls"], race["skulls_total"]);
    EXPECT_EQ(progress["selected_level"], "Desert01");

    // A second race of the same level counts as a second attempt and keeps the better time.
    GameRun second =
        RunGameBinary(data.option() + " --headless --autopilot --json --level Desert01 --seed 7", false);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    nlohmann::json again = LastJsonLine(second.output);
    progress = ShowProgress(data);
    // Looked up again because the assignment above replaced the data that the earlier level
    // reference points into.
    const nlohmann::json& after = LevelIn(progress, "Desert01");
    // Only a finished race adds an attempt: a finish makes 2, any other result leaves the 1 from
    // the first race.
    EXPECT_EQ(after["attempts"], again["result"] == "finished" ? 2 : 1);
    EXPECT_LE(after["best_time"].get<float>(), race["race_time"].get<float>());
    EXPECT_GE(progress["money"].get<int>(), race["money"].get<int>()) << "money earned is never taken back";
}

TEST(ProgressFlowTest, ALockedLevelIsRefusedUnlessEverythingIsUnlocked) {
    FreshDataDir data("locked");
    GameRun locked = RunGameBinary(data.option() + " --headless --autopilot --json --level Snow01");
    EXPECT_EQ(locked.exitCode, 2);
    EXPECT_NE(locked.output.find("'Snow01' is locked"), std::string::npos) << locked.output;

    GameRun open =
        RunGameBinary(data.option() + " --headless --autopilot --json --level Snow01 --unlock-all", false);
    EXPECT_EQ(open.exitCode, 0) << open.output;
    EXPECT_EQ(LastJsonLine(open.output)["level"], "Snow01");
}

TEST(ProgressFlowTest, ADamagedRecordIsReportedAndLeftAsItIs) {
    FreshDataDir data("damaged");
    // The data folder doesn't exist yet, as the test of the unused folder shows, and the store's
    // file goes inside it.
    std::filesystem::create_directories(data.path());
    {
        // The inner scope ends this test's own use of the store before the game opens the same
        // file.
        auto store = KeyValueStore::Open(data.path() / KeyValueStore::DEFAULT_FILE_NAME);
        ASSERT_TRUE(store);
        ASSERT_TRUE(store->SetString(LocalStorage::DATA_KEY, "not a record"));
    }
    GameRun run = RunGameBinary(data.option() + " --show-progress");
    // An unreadable record gives 1, while the locked level above gives 2.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("can't be read"), std::string::npos) << run.output;
    auto store = KeyValueStore::Open(data.path() / KeyValueStore::DEFAULT_FILE_NAME);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString(LocalStorage::DATA_KEY), "not a record");
}

} // namespace
} // namespace zorbel::apptest
