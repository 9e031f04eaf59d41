/*
 * Checks an analytics log that stores one JSON object per line, by writing events to a temporary
 * folder and parsing the file back. Collection starts off and is switched by SetCollectionEnabled,
 * which decides whether LogEvent leaves anything on disk. The second test fills the log past a
 * small cap, so that a current and a rotated file both exist before Erase.
 */
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/TempFolder.h"
#include "platform/services/LocalAnalyticsFile.h"

namespace zorbel {
namespace {

// An entry broken over two lines, or a half-written one, makes parse throw and so fails the
// calling test.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(ReadBytes(file));
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(LocalAnalyticsFile, NothingIsWrittenUntilCollectionIsOn) {
    TempFolder folder;
    // The clock is fixed at 0, which is why the entry's time must read 1970-01-01T00:00:00Z.
    LocalAnalyticsFile log(folder.Path(), LocalAnalyticsFile::DEFAULT_CAP, [] { return std::int64_t(0); });
    log.LogEvent("game_start", {});
    EXPECT_FALSE(std::filesystem::exists(log.file()));
    log.SetCollectionEnabled(true);
    // One parameter of each kind: text, integer and fraction. The quote marks and the newline in
    // the last one must be escaped, or the entry would no longer be one line.
    const AnalyticsParameter params[] = {{"scene_name", std::string("Snow01")},
                                         {"coins", std::int64_t(1200)},
                                         {"time", 61.25},
                                         {"quote", std::string("say \"hi\"\n")}};
    log.LogEvent("finish_level", params);
    log.SetCollectionEnabled(false);
    log.LogEvent("dropped", {});
    const auto lines = Lines(log.file());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["time"], "1970-01-01T00:00:00Z");
    EXPECT_EQ(lines[0]["event"], "finish_level");
    EXPECT_EQ(lines[0]["parameters"]["scene_name"], "Snow01");
    EXPECT_EQ(lines[0]["parameters"]["coins"], 1200);
    EXPECT_EQ(lines[0]["parameters"]["time"], 61.25);
    EXPECT_EQ(lines[0]["parameters"]["quote"], "say \"hi\"\n");
}

TEST(LocalAnalyticsFile, TheFileRotatesAtItsCapAndEraseRemovesBoth) {
    TempFolder folder;
    LocalAnalyticsFile log(folder.Path(), 1000);
    log.SetCollectionEnabled(true);
    const AnalyticsParameter params[] = {{"value", std::string(60, 'x')}};
    // The values alone add up to 100 * 60 = 6000 bytes, several times the cap, so the file has to
    // rotate more than once and older events are lost.
    for (int i = 0; i < 100; ++i)
        log.LogEvent("event_" + std::to_string(i), params);
    const auto size = std::filesystem::file_size(log.file());
    EXPECT_LE(size, 1000u);
    EXPECT_LE(std::filesystem::file_size(log.rotatedFile()), 1000u);
    const auto latest = Lines(log.file());
    ASSERT_FALSE(latest.empty());
    EXPECT_EQ(latest.back()["event"], "event_99");
    log.Erase();
    EXPECT_FALSE(std::filesystem::exists(log.file()));
    EXPECT_FALSE(std::filesystem::exists(log.rotatedFile()));
    log.LogEvent("after_erase", {}); // still collecting: a new file starts
    EXPECT_EQ(Lines(log.file()).size(), 1u);
}

} // namespace
} // namespace zorbel
