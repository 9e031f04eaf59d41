#include <gtest/gtest.h>

#include "app/GameProcess.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace zorbel {
namespace {

using Json = nlohmann::json;

// The game's content with a short campaign of its own: three short levels, the third behind a gate of two
// skulls, and a cheap second motorcycle so the campaign has something to buy on the way.
class CampaignRunTest : public ::testing::Test {
protected:
    CampaignRunTest() : data("campaign") {
        content = data.path().parent_path() / (data.path().filename().string() + "-content");
        std::filesystem::remove_all(content);
        std::filesystem::copy(ZORBEL_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
        const std::string gen =
            (std::filesystem::path(ZORBEL_BINARY).parent_path() / "zorbel_levelgen").string();
        const char* rows[] = {"Desert01 --seed 5 --skulls 0 --tutorial",
                              "Desert02 --seed 6 --skulls 0 --ramps 1",
                              "Ocean01 --seed 7 --skulls 2 --world Ocean --fast-zones 1"};
        for (const char* row : rows) {
            const std::string name = std::string(row).substr(0, std::string(row).find(' '));
            const std::string command = gen + " --length 1200 --hazards 0.3 --traffic 0.5 --max-time 300 " +
                                        std::string(row).substr(name.size()) + " --out '" +
                                        (content / "levels" / (name + ".json")).string() + "' --force";
            EXPECT_EQ(std::system(command.c_str()), 0) << command;
        }
        std::ofstream(content / "levels.json") << R"({"levels": ["Desert01", "Desert02", "Ocean01"]})";
        std::ifstream in(content / "motorcycles.json");
        std::stringstream text;
        text << in.rdbuf();
        Json bikes = Json::parse(text.str());
        bikes["motorcycles"][1]["price"] = 300;
        bikes["motorcycles"][1]["blockSkulls"] = 1;
        std::ofstream(content / "motorcycles.json") << bikes.dump(2);
    }
    ~CampaignRunTest() override {
        std::error_code ec;
        std::filesystem::remove_all(content, ec);
    }

    std::vector<Json> Lines(const std::string& output) {
        std::vector<Json> lines;
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line.front() == '{') lines.push_back(Json::parse(line, nullptr, false));
        return lines;
    }

    apptest::FreshDataDir data;
    std::filesystem::path content;
};

TEST_F(CampaignRunTest, PlaysANewRecordThroughEveryLevelInOrderAndLeavesTheRecordItReports) {
    const apptest::GameRun run =
        apptest::RunGameBinary("--headless --campaign --json --seed 3 --races 12 " + data.option() +
                                   " --content-dir '" + content.string() + "'",
                               false);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<Json> lines = Lines(run.output);
    ASSERT_GE(lines.size(), 4u) << run.output;
    const Json& total = lines.back();
    ASSERT_TRUE(total.contains("levels_completed")) << run.output;
    EXPECT_EQ(total["levels_completed"], 3) << run.output;
    EXPECT_EQ(total["races"], static_cast<int>(lines.size()) - 1);
    EXPECT_GE(total["motorcycles_owned"].get<int>(), 2) << "the cheap motorcycle is bought on the way";

    // Levels come in play order: no race on a level before its predecessor was finished, and the gated
    // level only once two skulls are held.
    const std::vector<std::string> order = {"Desert01", "Desert02", "Ocean01"};
    std::size_t reached = 0;
    std::uint64_t money = 0;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const Json& race = lines[i];
        const std::string level = race["level"];
        const auto at =
            static_cast<std::size_t>(std::find(order.begin(), order.end(), level) - order.begin());
        ASSERT_LT(at, order.size()) << race.dump();
        EXPECT_LE(at, reached) << "a level raced before the one before it was finished: " << race.dump();
        if (level == "Ocean01") {
            EXPECT_GE(race["skulls_total"].get<int>() - race["skulls"].get<int>(), 2);
        }
        if (race["result"] == "finished" && at == reached) reached = at + 1;
        // Money only moves by the races and the purchases the lines name.
        EXPECT_LE(race["money_before"].get<std::uint64_t>(), money) << race.dump();
        if (race["bought"].empty()) {
            EXPECT_EQ(race["money_before"].get<std::uint64_t>(), money) << race.dump();
        }
        EXPECT_GE(race["money"].get<std::uint64_t>(), race["money_before"].get<std::uint64_t>());
        money = race["money"];
    }
    EXPECT_EQ(total["money"], money);

    // What it reports is what it saved.
    const apptest::GameRun shown = apptest::RunGameBinary(
        "--show-progress " + data.option() + " --content-dir '" + content.string() + "'", false);
    const Json progress = Json::parse(shown.output, nullptr, false);
    ASSERT_TRUE(progress.is_object()) << shown.output;
    EXPECT_EQ(progress["money"], total["money"]);
    EXPECT_EQ(progress["skulls"], total["skulls"]);
}

// The same campaign with a short first level and a long second one, and the gate raised to five skulls:
// the campaign goes back to the first level after a race much longer than that level's own limit.
class CampaignReplayTest : public CampaignRunTest {
protected:
    CampaignReplayTest() {
        const std::string gen =
            (std::filesystem::path(ZORBEL_BINARY).parent_path() / "zorbel_levelgen").string();
        const char* rows[] = {"Desert01 --seed 5 --skulls 0 --length 700 --max-time 60",
                              "Desert02 --seed 6 --skulls 0 --length 4000 --max-time 300",
                              "Ocean01 --seed 7 --skulls 5 --world Ocean --length 1200 --max-time 300"};
        for (const char* row : rows) {
            const std::string name = std::string(row).substr(0, std::string(row).find(' '));
            const std::string command = gen + " --hazards 0.3 --traffic 0.3 " +
                                        std::string(row).substr(name.size()) + " --out '" +
                                        (content / "levels" / (name + ".json")).string() + "' --force";
            EXPECT_EQ(std::system(command.c_str()), 0) << command;
        }
    }
};

TEST_F(CampaignReplayTest, AReplayAfterALongerRaceIsRacedInFull) {
    const apptest::GameRun run =
        apptest::RunGameBinary("--headless --campaign --json --seed 2 --races 8 " + data.option() +
                                   " --content-dir '" + content.string() + "'",
                               false);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<Json> lines = Lines(run.output);
    int replays = 0;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const Json& race = lines[i];
        if (race["level"] != "Desert01" || race["goal"] == "finish") continue;
        ++replays;
        // The last race's clock, far past this level's limit, must not end this race before it starts.
        EXPECT_NE(race["race_time"], lines[i - 1]["race_time"]) << race.dump();
        EXPECT_LE(race["race_time"].get<float>(), 60.0f + 30.0f) << race.dump();
        EXPECT_NE(race["result"], "timeout") << race.dump();
    }
    EXPECT_GT(replays, 0) << "held at the gate, it goes back for skulls: " << run.output;
}

} // namespace
} // namespace zorbel
