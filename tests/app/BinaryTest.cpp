/*
 * Runs the built game and its level generator as separate processes and judges them by exit code
 * and printed text. Most game runs go through RunGame, which supplies a data folder and deletes it
 * afterwards; the display test builds its own shell command because it has to change the
 * environment. Generator runs go through RunGenerator, which reads a pipe to its end before asking
 * for the exit code. Across the tests 0 means success, 2 means bad input or content, and 1 means
 * no display could be opened.
 */
#include <gtest/gtest.h>

#include "app/GameProcess.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>

namespace zorbel {
namespace {

using apptest::GameRun;

// Runs the game binary with arguments; stdout and stderr together.
GameRun RunGame(const std::string& args) {
    // A data folder of its own: one copy of the game at a time may use a folder.
    auto dataDir = apptest::TestDataDir(
        "zorbel-bin-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The arguments are pasted into the command as they are, so callers put quotes around paths
    // themselves. The data folder comes first, which lets a caller name another one after it.
    GameRun run = apptest::RunGameBinary("--data-dir '" + dataDir.string() + "' " + args);
    // Several tests call this more than once under the same test name, so the folder has to go
    // before the next run or that run would find the earlier one's saves.
    std::filesystem::remove_all(dataDir);
    return run;
}

TEST(BinaryTest, HeadlessRunOfSixHundredFramesExitsCleanly) {
    GameRun run = RunGame("--headless --frames 600 --json --seed 7");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The JSON is searched as plain text, so these checks also depend on there being no space
    // after the colon.
    EXPECT_NE(run.output.find("\"frames\":600"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\"status\":\"Home\""), std::string::npos) << "it opens on the home page\n"
                                                                         << run.output;
}

TEST(BinaryTest, EveryShippedLevelStarts) {
    for (const char* level : {"Desert01", "Ocean01", "Snow01", "City01", "CityNight01"}) {
        GameRun run = RunGame(std::string("--headless --frames 120 --json --unlock-all --level ") + level);
        EXPECT_EQ(run.exitCode, 0) << level << "\n" << run.output;
        // Looking for the level's name in the report catches a run that exits with 0 but played a
        // different level.
        EXPECT_NE(run.output.find(std::string("\"level\":\"") + level + "\""), std::string::npos)
            << run.output;
    }
}

// The run asks for Desert01, whose file is a good copy, yet must fail because of Ocean01. A level
// that is only listed in levels.json is therefore checked too.
TEST(BinaryTest, BrokenLevelContentExitsWithTwoNamingFileAndField) {
    auto content = std::filesystem::temp_directory_path() / "zorbel-bin-broken-content";
    std::filesystem::remove_all(content);
    std::filesystem::create_directories(content / "levels");
    const std::filesystem::path shipped = ZORBEL_CONTENT_DIR;
    std::filesystem::copy_file(shipped / "levels" / "Desert01.json", content / "levels" / "Desert01.json");
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // game starts. The same holds for the next line.
    std::ofstream(content / "levels.json") << R"({"levels": ["Desert01", "Ocean01"]})";
    std::ofstream(content / "levels" / "Ocean01.json") << R"({"world": "Ocean", "road": {"segments": 5}})";

    GameRun run = RunGame("--headless --frames 10 --level Desert01 --content-dir '" + content.string() + "'");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("levels/Ocean01.json: 'road.segments' must be a list"), std::string::npos)
        << run.output;

    // Ocean01.json is still broken here, but the missing list has to be the error that is
    // reported.
    std::filesystem::remove(content / "levels.json");
    run = RunGame("--headless --frames 10 --content-dir '" + content.string() + "'");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("levels.json: can't be read"), std::string::npos) << run.output;
    std::filesystem::remove_all(content);
}

// The generator sits next to the game binary.
GameRun RunGenerator(const std::string& args) {
    std::string command = (std::filesystem::path(ZORBEL_BINARY).parent_path() / "zorbel_levelgen").string() +
                          " " + args + " 2>&1";
    // The exit code stays -1 if the pipe can't be opened, which matches none of the codes the
    // tests expect.
    GameRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    // fread returns 0 at the end of the output and ends the loop. Only the n bytes just read are
    // appended, since the rest of the buffer may hold older data.
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), n);
    int status = pclose(pipe);
    // WEXITSTATUS has a meaning only after a normal exit; any other ending is reported as -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(BinaryTest, GeneratorWritesTheSameBytesForTheSameSeed) {
    const std::string args = "--seed 77 --world Snow --length 3000 --curviness 0.8 --hills 0.6 --name Gen";
    GameRun a = RunGenerator(args);
    GameRun b = RunGenerator(args);
    // Two runs failing in the same way would also print equal text, so success is required before
    // the outputs are compared.
    ASSERT_EQ(a.exitCode, 0) << a.output;
    EXPECT_EQ(a.output, b.output);
    EXPECT_NE(a.output.find("\"levelName\": \"Gen\""), std::string::npos);
    // Only the seed differs from args, 78 instead of 77, so a generator that ignored its seed
    // would fail here.
    EXPECT_NE(
        RunGenerator("--seed 78 --world Snow --length 3000 --curviness 0.8 --hills 0.6 --name Gen").output,
        a.output);

    // An existing file is only replaced when asked to.
    auto file = std::filesystem::temp_directory_path() / "zorbel-bin-gen" / "Gen.json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "keep me";
    GameRun refused = RunGenerator(args + " --out '" + file.string() + "'");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.output.find("--force"), std::string::npos) << refused.output;
    GameRun forced = RunGenerator(args + " --force --out '" + file.string() + "'");
    EXPECT_EQ(forced.exitCode, 0) << forced.output;
    std::ifstream in(file);
    std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The captured output holds stderr as well as stdout, so this match also needs the first run
    // to have printed nothing besides the level.
    EXPECT_EQ(written, a.output);
    std::filesystem::remove_all(file.parent_path());

    // Each entry is a separate run that must be refused. The last one gives a level name that
    // differs from the name of its output file.
    for (const char* bad : {"--world Mars", "--length 10", "--curviness 2", "--seed -1", "--bogus 1",
                            "--name A --out B.json"}) {
        GameRun run = RunGenerator(bad);
        EXPECT_EQ(run.exitCode, 2) << bad << ": " << run.output;
    }
}

TEST(BinaryTest, BadCommandLinesExitWithTwoAndSayWhy) {
    struct Case {
        const char* args;
        const char* message;
    };
    // The first two fail on the options themselves, the third on a well-formed level name that the
    // content doesn't have.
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

// Asked for a window with no display to open it on, the game says how to get one and what runs without one,
// and stops there instead of logging an error and running headless unasked; headless runs need no display.
TEST(BinaryTest, WithoutADisplayTheGameSaysWhatToRunInstead) {
    // Both runs below share this folder, so the second starts with whatever the first left there.
    const apptest::FreshDataDir data("no-display");
    // env -u removes the variables for this one command only, so the test's own environment and
    // the other tests keep theirs.
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ";
    GameRun run =
        apptest::RunCommand(noDisplay + ZORBEL_BINARY + " --level Desert01 " + data.option() + " 2>&1");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    for (const char* advice : {"no display", "--headless", "race simulator", "--screenshot"})
        EXPECT_NE(run.output.find(advice), std::string::npos) << advice << "\n" << run.output;
    // The exit code and the advice alone would not show that the game stopped there, so the traces
    // of an error log and of a headless run must be absent too.
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("headless for"), std::string::npos) << run.output;

    run =
        apptest::RunCommand(noDisplay + ZORBEL_BINARY + " --headless --frames 5 " + data.option() + " 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST(BinaryTest, UnusableDataFolderIsReportedAndTheGameStillRuns) {
    // A regular file where the data folder should be.
    auto file = std::filesystem::temp_directory_path() / "zorbel-not-a-folder";
    // Opening for writing creates the file, or empties one left by an earlier run.
    FILE* f = fopen(file.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fclose(f);
    // RunGame has already passed a data folder, so this command line names two. The expected
    // message appears only if the later one is used.
    GameRun run = RunGame("--headless --frames 10 --data-dir '" + file.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("nothing will be saved"), std::string::npos) << run.output;
    std::filesystem::remove(file);
}

} // namespace
} // namespace zorbel
