#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sys/wait.h>

namespace zorbel {
namespace {

struct GameRun {
    int exitCode;
    std::string output;
};

// Runs the game binary with arguments; stdout and stderr together.
GameRun RunGame(const std::string& args) {
    auto dataDir =
        std::filesystem::temp_directory_path() /
        ("zorbel-bin-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::string command =
        std::string(ZORBEL_BINARY) + " --data-dir '" + dataDir.string() + "' " + args + " 2>&1";
    GameRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::filesystem::remove_all(dataDir);
    return run;
}

TEST(BinaryTest, HeadlessRunOfSixHundredFramesExitsCleanly) {
    GameRun run = RunGame("--headless --frames 600 --json --seed 7");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("\"frames\":600"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\"status\":\"Playing\""), std::string::npos) << run.output;
}

TEST(BinaryTest, EveryShippedLevelStarts) {
    for (const char* level : {"Desert-1", "Ocean-1", "Snow-1", "City-1", "CityNight-1"}) {
        GameRun run = RunGame(std::string("--headless --frames 30 --level ") + level);
        EXPECT_EQ(run.exitCode, 0) << level << "\n" << run.output;
    }
}

TEST(BinaryTest, BadCommandLinesExitWithTwoAndSayWhy) {
    struct Case {
        const char* args;
        const char* message;
    };
    for (const Case& c : {Case{"--warp-speed", "unknown option '--warp-speed'"},
                          Case{"--frames lots", "--frames needs a whole number"},
                          Case{"--headless --level Atlantis", "no level named 'Atlantis'"}}) {
        GameRun run = RunGame(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

TEST(BinaryTest, HelpListsTheOptionsAndExitsZero) {
    GameRun run = RunGame("--help");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("--frames N"), std::string::npos);
}

TEST(BinaryTest, UnusableDataFolderIsReportedAndTheGameStillRuns) {
    // A regular file where the data folder should be.
    auto file = std::filesystem::temp_directory_path() / "zorbel-not-a-folder";
    FILE* f = fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fclose(f);
    GameRun run = RunGame("--headless --frames 10 --data-dir '" + file.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("nothing will be saved"), std::string::npos) << run.output;
    std::filesystem::remove(file);
}

} // namespace
} // namespace zorbel
