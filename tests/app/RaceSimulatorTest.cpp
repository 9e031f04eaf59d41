#include <gtest/gtest.h>

#include "app/GameProcess.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace zorbel {
namespace {

// Runs one simulated race and returns its last output line as JSON (null on failure).
nlohmann::json Simulate(const std::string& level, int seed) {
    auto dataDir = apptest::TestDataDir("zorbel-sim-" + level + "-" + std::to_string(seed));
    std::string command = std::string(ZORBEL_BINARY) + " --headless --autopilot --json --level " + level +
                          " --seed " + std::to_string(seed) + " --data-dir '" + dataDir.string() +
                          "' 2>/dev/null";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return nullptr;
    std::array<char, 4096> buffer;
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), n);
    int status = pclose(pipe);
    std::filesystem::remove_all(dataDir);
    if (status != 0) return nullptr;
    std::size_t lastLine = output.find_last_of('\n', output.size() >= 2 ? output.size() - 2 : 0);
    return nlohmann::json::parse(lastLine == std::string::npos ? output : output.substr(lastLine + 1),
                                 nullptr, false);
}

class RaceSimulatorTest : public ::testing::TestWithParam<std::string> {};

// With traffic on the road the autopilot now and then crashes out of a race: it must either finish or die of
// its crashes after a real ride, never stall or run out of time.
TEST_P(RaceSimulatorTest, AutopilotFinishesTheFirstLevelOfEveryWorldOrCrashesOut) {
    for (int seed : {1, 7}) {
        nlohmann::json race = Simulate(GetParam(), seed);
        ASSERT_TRUE(race.is_object()) << GetParam() << " seed " << seed;
        for (const char* key : {"level", "seed", "result", "cause", "race_time", "frames", "wall_seconds",
                                "distance", "top_speed", "crashes", "health", "vehicles_spawned",
                                "vehicles_wrecked", "crashes_traffic"})
            EXPECT_TRUE(race.contains(key)) << key;
        EXPECT_EQ(race["seed"], seed);
        EXPECT_GT(race["top_speed"].get<double>(), 20.0);
        EXPECT_GT(race["vehicles_spawned"].get<int>(), 0) << race.dump();
        if (race["result"] == "finished") {
            EXPECT_GT(race["distance"].get<double>(), 2000.0);
        } else {
            EXPECT_EQ(race["result"], "dead") << race.dump();
            EXPECT_EQ(race["cause"], "ZeroHealth") << race.dump();
            EXPECT_GE(race["crashes"].get<int>(), 1) << race.dump();
            EXPECT_GT(race["distance"].get<double>(), 300.0) << race.dump();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, RaceSimulatorTest,
                         ::testing::Values("Desert01", "Ocean01", "Snow01", "City01", "CityNight01"));

TEST(RaceSimulatorLimitTest, ARaceCutShortByMaxSecondsIsATimeout) {
    auto dataDir = apptest::TestDataDir("zorbel-sim-limit");
    std::string command = std::string(ZORBEL_BINARY) +
                          " --headless --autopilot --json --level Desert01 --max-seconds 5 --data-dir '" +
                          dataDir.string() + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 4096> buffer;
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), n);
    EXPECT_EQ(pclose(pipe), 0);
    std::filesystem::remove_all(dataDir);
    EXPECT_NE(output.find("\"result\":\"timeout\""), std::string::npos) << output;
    EXPECT_NE(output.find("\"cause\":\"MaxSeconds\""), std::string::npos) << output;
}

} // namespace
} // namespace zorbel
