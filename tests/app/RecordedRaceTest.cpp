#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "app/GameProcess.h"
#include "engine/audio/AudioAnalysis.h"
#include "engine/audio/WavFile.h"

namespace zorbel {
namespace {

constexpr int RATE = 44100;
constexpr std::size_t FRAME = 735; // 1/60 s
constexpr std::size_t WINDOW = RATE / 4;

class RecordedRaceTest : public ::testing::Test {
protected:
    ~RecordedRaceTest() override { std::filesystem::remove_all(dir); }

    /// Records the first seconds of a simulated race; the JSON summary it printed.
    nlohmann::json Record(const std::filesystem::path& wav) {
        const apptest::GameRun run =
            apptest::RunGameBinary("--headless --autopilot --json --level Desert01 --seed 7 --max-seconds 12 "
                                   "--data-dir '" +
                                       (dir / "data").string() + "' --record-audio '" + wav.string() + "'",
                                   false);
        EXPECT_EQ(run.exitCode, 0) << run.output;
        const std::size_t line =
            run.output.find_last_of('\n', run.output.size() >= 2 ? run.output.size() - 2 : 0);
        return nlohmann::json::parse(line == std::string::npos ? run.output : run.output.substr(line + 1),
                                     nullptr, false);
    }
    static std::vector<char> Bytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // One folder per test: ctest runs them side by side.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("zorbel-recorded-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(RecordedRaceTest, ARecordedRaceHasTheRacesLengthALevelAndAnEngineClimbingThroughTheGears) {
    std::filesystem::create_directories(dir);
    const nlohmann::json summary = Record(dir / "race.wav");
    ASSERT_TRUE(summary.is_object());
    WavFile::Contents wav;
    std::string error;
    ASSERT_TRUE(WavFile::Read(dir / "race.wav", wav, error)) << error;
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.frequency, RATE);
    const std::size_t frames = wav.samples.size() / 2;
    // Every frame of the run, 1/60 s each; the sound starts once the record has loaded, a frame or so in,
    // and the recording's end rounds to the mixer's period.
    EXPECT_NEAR(static_cast<double>(frames),
                static_cast<double>(summary["frames"].get<std::size_t>() * FRAME), 2.0 * FRAME);
    EXPECT_FALSE(std::filesystem::exists(dir / "race.wav.part"));

    // The countdown is music only (the engine waits); the engine comes in loud as the race starts.
    std::vector<double> level, pitch;
    for (std::size_t at = 0; at + WINDOW <= frames; at += WINDOW) {
        level.push_back(audiotest::AudioAnalysis::RmsDb(wav.samples, 2, at, WINDOW));
        pitch.push_back(
            audiotest::AudioAnalysis::DominantFrequency(wav.samples, 2, RATE, at, WINDOW, 150, 420, 2));
    }
    std::size_t start = 0;
    while (start < level.size() && level[start] < level.front() + 4.0)
        ++start;
    ASSERT_LT(start + 24, level.size()) << "the engine never came in";
    for (std::size_t i = start + 1; i < level.size(); ++i) {
        EXPECT_GT(level[i], -45.0) << "at " << i * 0.25 << " s";
        EXPECT_LT(level[i], -12.0) << "at " << i * 0.25 << " s";
    }
    std::int16_t peak = 0;
    for (std::int16_t s : wav.samples)
        peak = std::max<std::int16_t>(peak, static_cast<std::int16_t>(std::abs(s == -32768 ? 32767 : s)));
    EXPECT_LT(peak, 32000) << "nothing clips";

    // Accelerating, the engine's note climbs through each band and drops at each change of gear.
    int climbs = 0, drops = 0, rising = 0;
    double lowest = pitch[start + 1], highest = lowest;
    for (std::size_t i = start + 2; i < start + 24; ++i) {
        lowest = std::min(lowest, pitch[i]);
        highest = std::max(highest, pitch[i]);
        if (pitch[i] > pitch[i - 1]) {
            if (++rising == 3) ++climbs;
        } else {
            if (rising >= 3 && pitch[i] < 0.85 * pitch[i - 1]) ++drops;
            rising = 0;
        }
    }
    EXPECT_GE(climbs, 3);
    EXPECT_GE(drops, 2) << "gear changes";
    EXPECT_GT(highest, 1.35 * lowest);

    const nlohmann::json again = Record(dir / "again.wav");
    EXPECT_EQ(Bytes(dir / "again.wav"), Bytes(dir / "race.wav")) << "the same seed gives the same file";
}

TEST_F(RecordedRaceTest, ARecordingThatCantBeWrittenFailsTheRun) {
    const apptest::GameRun run = apptest::RunGameBinary(
        "--headless --autopilot --level Desert01 --seed 1 --max-seconds 1 --data-dir '" +
        (dir / "data").string() + "' --record-audio /nonexistent-folder/race.wav");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("can't record the sound"), std::string::npos) << run.output;
}

} // namespace
} // namespace zorbel
