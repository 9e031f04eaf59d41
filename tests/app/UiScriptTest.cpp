/*
 * Runs the game's own binary with small scripts of UI steps and judges each run from outside, by
 * its exit code, its output and the files it leaves. Most tests go through Script, which ties a
 * data directory and a script file into one command line. A new FreshDataDir stands for a new
 * player, while two runs on the same one stand for a restart. The last test calls the script
 * parser directly, without starting the game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/GameProcess.h"
#include "app/UiScript.h"

namespace zorbel::apptest {
namespace {

const std::filesystem::path SCRIPTS =
    std::filesystem::path(ZORBEL_CONTENT_DIR) / ".." / "tests" / "app" / "scripts";

// What is passed as more replaces the default rather than adding to it, so a caller that still
// wants a headless run has to repeat --headless. The quotes keep a path with spaces in one piece.
GameRun Script(const FreshDataDir& data, const std::filesystem::path& script,
               const std::string& more = "--headless") {
    return RunGameBinary(more + " " + data.option() + " --ui-script '" + script.string() + "'");
}

// A file that cannot be opened gives an empty string, which the caller's size check then reports.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The process id in the name keeps test processes running side by side apart. Within one process
// the same name is overwritten, and the caller removes the file.
std::filesystem::path Write(const std::string& name, const std::string& text) {
    const auto file =
        std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".ui");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the game reads it.
    std::ofstream(file) << text;
    return file;
}

// The first start, on the keys alone: the privacy prompt, then Enter through the pages to the first race
// (each page opens on its main action; the first run's control chooser and tutorial on the way), then out
// through the pause page to the level map.
// The menus' sound plays in this mode too, so a script's run can be recorded.
TEST(UiScriptTest, ANewPlayerReachesTheFirstRaceOnTheKeysAloneAndComesBackToTheMap) {
    FreshDataDir data("first-start");
    const auto wav = data.path().parent_path() / ("zorbel-ui-" + std::to_string(::getpid()) + ".wav");
    const GameRun run =
        Script(data, SCRIPTS / "first-start.ui", "--headless --record-audio '" + wav.string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("first-start.ui: all"), std::string::npos) << run.output;
    const std::string sound = ReadFile(wav);
    std::filesystem::remove(wav);
    // The WAV header takes 44 bytes, and a second at 44100 Hz takes 4 bytes a frame (two channels
    // of 16 bits), so the file must be larger than 176444 bytes.
    ASSERT_GT(sound.size(), 44u + 44100u * 4u) << "more than a second of stereo";
    int loudest = 0;
    // Samples are 16 bits, low byte first. Each byte goes through uint8_t so that a negative char
    // does not spread its sign over the other half; the int16_t cast then brings the sample's own
    // sign back. The bytes 0C FE make 0xFE0C, which is -500 and counts as 500, just too quiet to
    // pass.
    for (std::size_t i = 44; i + 1 < sound.size(); i += 2)
        loudest = std::max(loudest, std::abs(static_cast<int>(static_cast<std::int16_t>(
                                        static_cast<std::uint8_t>(sound[i]) |
                                        (static_cast<std::uint8_t>(sound[i + 1]) << 8)))));
    EXPECT_GT(loudest, 500) << "the clicks and the music are heard";
}

TEST(UiScriptTest, TheSettingsSurviveARestart) {
    FreshDataDir data("settings");
    GameRun run = Script(data, SCRIPTS / "settings-change.ui");
    // Asserted, because the restart shows nothing if the change itself did not go through.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = Script(data, SCRIPTS / "settings-after-restart.ui");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // A third run prints the stored progress as JSON, so the values are checked in what was saved
    // as well as on the pages.
    const GameRun report = RunGameBinary(data.option() + " --show-progress", false);
    const nlohmann::json settings = LastJsonLine(report.output)["settings"];
    EXPECT_EQ(settings["language"], 34) << report.output;
    EXPECT_EQ(settings["vsync"], 2);
    EXPECT_EQ(settings["music_mute"], true);
}

// Withdrawing the consent closes the game, and the next start asks again.
TEST(UiScriptTest, WithdrawingTheConsentClosesTheGameAndTheNextStartAsksAgain) {
    FreshDataDir data("revoke");
    const auto revoke = Write("revoke", "press GDPRAcceptButton\n"
                                        "expect scene Home\n"
                                        "press ConfigurationButton\n"
                                        "press PrivacyButton\n"
                                        "press RevokeButton\n"
                                        "press RevokeConfirmButton\n");
    // The last press closes the game from inside the script, and that must still count as a
    // success.
    GameRun run = Script(data, revoke);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // This runs on the same data directory on purpose: a fresh one would show the prompt anyway
    // and prove nothing.
    const auto next = Write("revoke-next", "wait 2\nexpect scene Startup\nexpect text YOUR PRIVACY\n");
    run = Script(data, next);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::filesystem::remove(revoke);
    std::filesystem::remove(next);
}

// A failing step stops the run with code 1, naming its line and what was there instead.
TEST(UiScriptTest, AFailingStepNamesItsLineAndWhatItFound) {
    struct Case {
        const char* script;
        const char* says;
    } cases[] = {
        {"wait 0.1\nfly away\n", "line 2: 'fly' is no step"},
        {"expect scene Garage\n", "line 1: expect scene Garage: the scenes loaded are Startup"},
        {"# the prompt\n\nexpect status Home\n", "line 3: expect status Home: the status is StartGame"},
        {"press HomePlayButton\n",
         "line 1: press HomePlayButton: no active, interactable button 'HomePlayButton'"},
        {"key Hyperspace\n", "line 1: key Hyperspace: 'Hyperspace' is no key name"},
        {"expect text NOTHING LIKE IT\n", "the texts shown are"},
        {"screenshot x.png\n", "a screenshot needs offscreen drawing"},
        {"press GDPRAcceptButton\nexpect scene Home\npress HomeQuitButton\npress HomePlayButton\n",
         "line 4: press HomePlayButton: 'HomePlayButton' is covered by"},
    };
    for (const Case& c : cases) {
        // Each case starts from a new directory, so the consent given in one does not carry over
        // to another.
        FreshDataDir data("failing");
        const auto file = Write("failing", c.script);
        const GameRun run = Script(data, file);
        EXPECT_EQ(run.exitCode, 1) << c.script << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.says << "\n" << run.output;
        std::filesystem::remove(file);
    }
}

TEST(UiScriptTest, OffscreenTheScriptTakesScreenshots) {
    FreshDataDir data("shots");
    const auto shot =
        std::filesystem::temp_directory_path() / ("zorbel-ui-shot-" + std::to_string(::getpid()) + ".png");
    const auto file = Write("shots", "expect scene Startup\nscreenshot " + shot.string() + "\n");
    // Giving a size here takes the place of --headless, so this run really draws.
    const GameRun run = Script(data, file, "--size 640x360");
    std::filesystem::remove(file);
    // A machine without OpenGL skips the test. This has to come before the exit code is checked,
    // and after the script file is removed, because the skip leaves the function.
    if (run.exitCode == 1 && run.output.find("No OpenGL") != std::string::npos) GTEST_SKIP() << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot)) << run.output;
    std::filesystem::remove(shot);
}

// The language chosen on the settings page, from an English start: the home page in Spanish at once and at
// the next start (tests/scripts/home-in-spanish*.txt), drawn offscreen for the picture the first one takes.
TEST(UiScriptTest, TheHomePageSpeaksTheLanguageChosenInTheSettingsNowAndAtTheNextStart) {
    FreshDataDir data("home-es");
    const std::filesystem::path shared =
        std::filesystem::path(ZORBEL_CONTENT_DIR) / ".." / "tests" / "scripts";
    // The shell changes into this directory before the game starts, so it has to exist by then.
    std::filesystem::create_directories(data.path());
    // Running inside the data directory makes the script's picture land there, LANG=C gives the
    // English start, and 2>&1 puts the error messages into the output that the checks read.
    const auto run = [&](const char* script) {
        return RunCommand("cd '" + data.path().string() + "' && LANG=C " + ZORBEL_BINARY + " " +
                          data.option() + " --ui-script '" + (shared / script).string() + "' 2>&1");
    };
    GameRun first = run("home-in-spanish.txt");
    if (first.exitCode == 1 && first.output.find("No OpenGL") != std::string::npos)
        GTEST_SKIP() << first.output;
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(std::filesystem::exists(data.path() / "home-es.png"));
    GameRun next = run("home-in-spanish-again.txt");
    EXPECT_EQ(next.exitCode, 0) << next.output;
}

TEST(UiScriptParseTest, StepsKeepTheirLinesAndCommentsAndBlankLinesAreSkipped) {
    std::vector<UiScript::Step> steps;
    std::string error;
    ASSERT_TRUE(
        UiScript::Parse("# intro\n\nwait 1.5   # a pause\npress BindingButton Nitro Key 1\n", steps, error));
    // Four lines give two steps. The trailing comment is cut together with the spaces before it,
    // leaving "1.5", while the spaces inside a button's name are kept.
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[0].argument, "1.5");
    EXPECT_EQ(steps[1].argument, "BindingButton Nitro Key 1");
    steps.clear();
    EXPECT_FALSE(UiScript::Parse("wait\n", steps, error));
    EXPECT_EQ(error, "line 1: 'wait' needs an argument");
}

} // namespace
} // namespace zorbel::apptest
