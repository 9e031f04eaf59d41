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
    apptest::FreshDataDir data("sim-" + level);
    const apptest::GameRun run =
        apptest::RunGameBinary("--headless --autopilot --json --unlock-all --level " + level + " --seed " +
                                   std::to_string(seed) + " " + data.option(),
                               false);
    if (run.exitCode != 0) return nullptr;
    return apptest::LastJsonLine(run.output);
}

class RaceSimulatorTest : public ::testing::TestWithParam<std::string> {};

// With traffic on the road the autopilot now and then crashes out of a race: it must either finish or die of
// its crashes after a real ride, never stall or run out of time.
TEST_P(RaceSimulatorTest, AutopilotFinishesTheFirstLevelOfEveryWorldOrCrashesOut) {
    for (int seed : {1, 7}) {
        nlohmann::json race = Simulate(GetParam(), seed);
        ASSERT_TRUE(race.is_object()) << GetParam() << " seed " << seed;
        for (const char* key :
             {"level", "seed", "result", "cause", "race_time", "frames", "wall_seconds", "distance",
              "top_speed", "crashes", "health", "vehicles_spawned", "vehicles_wrecked", "crashes_traffic"})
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
    apptest::FreshDataDir data("sim-limit");
    const apptest::GameRun run = apptest::RunGameBinary(
        "--headless --autopilot --json --level Desert01 --max-seconds 5 " + data.option(), false);
    EXPECT_EQ(run.exitCode, 0);
    const std::string& output = run.output;
    EXPECT_NE(output.find("\"result\":\"timeout\""), std::string::npos) << output;
    EXPECT_NE(output.find("\"cause\":\"MaxSeconds\""), std::string::npos) << output;
}

} // namespace
} // namespace zorbel
