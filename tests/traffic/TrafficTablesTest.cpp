/*
 * Feeds traffic tables to TrafficTablesLoader as JSON text and checks both the values read and the
 * exact wording of its errors. Most cases start from ValidFile, which gives the same small table
 * to each known world, and then change or remove one part of it. A failed load yields an empty
 * result and leaves its messages in Errors(), so the tests look at both. The last tests cover the
 * shipped file, the built-in fallback and the mapping from level names to worlds.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "traffic/TrafficTables.h"
#include "traffic/TrafficTablesLoader.h"

namespace zorbel {
namespace {

using Json = nlohmann::json;

Json ValidFile() {
    // The sedan row leaves the optional fields out while the bus row sets several of them, so one
    // file exercises defaults and explicit values side by side. The spawner gives no maxDistance
    // for the same reason.
    Json world = {
        {"spawner", {{"maxEnemies", 6}, {"minDistance", 90}}},
        {"kinds", Json::array({{{"kind", "sedan"}, {"rate", 2}, {"spawnSize", 12}, {"maxSpeed", 25}},
                               {{"kind", "bus"},
                                {"rate", 1},
                                {"spawnSize", 20},
                                {"maxSpeed", 16},
                                {"yawDamp", 5},
                                {"confortDistance", 40},
                                {"crashSpeed", 0.9},
                                {"crashDistance", 16}}})}};
    Json file = {{"worlds", Json::object()}};
    // Each world holds its own copy, so a test can damage one and expect no complaint about the
    // rest.
    for (std::string_view w : TrafficTables::WORLDS)
        file["worlds"][std::string(w)] = world;
    return file;
}

// A value nested `depth` times: deep enough, the stack of whatever copied or printed it overflowed.
std::string Nested(std::size_t depth) {
    std::string text;
    // Even levels open a list and odd ones an object, so a depth of 3 gives [{"a": [1]}].
    for (std::size_t i = 0; i < depth; ++i)
        text += i % 2 ? "{\"a\": " : "[";
    text += "1";
    // Closes from the innermost level outwards with the same parity test. The check comes before
    // the decrement, so the body sees depth - 1 down to 0 and a depth of 0 skips the loop without
    // the unsigned counter wrapping.
    for (std::size_t i = depth; i-- > 0;)
        text += i % 2 ? "}" : "]";
    return text;
}

TEST(TrafficTables, TheShippedFileLoadsWithEveryWorld) {
    TrafficTablesLoader loader;
    auto tables = loader.LoadFile(std::string(ZORBEL_CONTENT_DIR) + "/traffic.json");
    ASSERT_TRUE(tables) << (loader.Errors().empty() ? "" : loader.Errors().front());
    for (const TrafficTable& t : tables->worlds) {
        EXPECT_FALSE(t.kinds.empty());
        EXPECT_LE(t.spawner.minDistance, t.spawner.maxDistance);
    }
}

TEST(TrafficTables, FieldsAreReadAndOptionalOnesKeepTheirDefaults) {
    TrafficTablesLoader loader;
    auto tables = loader.LoadText(ValidFile().dump(), "traffic.json");
    ASSERT_TRUE(tables);
    const TrafficTable& city = tables->ForWorld("city");
    EXPECT_EQ(city.spawner.maxEnemies, 6);
    EXPECT_FLOAT_EQ(city.spawner.minDistance, 90.0f);
    // Absent from ValidFile, so 600 is the default; the same goes for the sedan's yawDamp and
    // damage below.
    EXPECT_FLOAT_EQ(city.spawner.maxDistance, 600.0f);
    ASSERT_EQ(city.kinds.size(), 2u);
    EXPECT_EQ(city.kinds[1].kind, "bus");
    EXPECT_FLOAT_EQ(city.kinds[1].yawDamp, 5.0f);
    EXPECT_FLOAT_EQ(city.kinds[1].confortDistance, 40.0f);
    EXPECT_FLOAT_EQ(city.kinds[0].yawDamp, 10.0f);
    EXPECT_FLOAT_EQ(city.kinds[0].damage, 0.5f);
    EXPECT_FLOAT_EQ(city.kinds[1].crashSpeed, 0.9f);
    EXPECT_FLOAT_EQ(city.kinds[1].crashDistance, 16.0f);
    EXPECT_FLOAT_EQ(city.kinds[0].crashSpeed, TrafficKindRow{}.crashSpeed);
}

TEST(TrafficTables, EveryProblemIsNamedByFileAndField) {
    struct Case {
        const char* pointer;
        Json value;
        const char* expected;
    };
    // A case breaks a single rule, which is why exactly one error is expected: a second message
    // would mean that one mistake set off another. Paths such as worlds/moon or kinds/0/speed do
    // not exist beforehand; assigning through the JSON pointer creates them. A maxDistance of 50
    // fails against the minDistance of 90 in ValidFile.
    const Case cases[] = {
        {"/worlds/snow/kinds/0/kind", "tank",
         "traffic.json: worlds.snow.kinds[0].kind: unknown kind \"tank\""},
        {"/worlds/desert/kinds/1/rate", -1, "traffic.json: worlds.desert.kinds[1].rate: must be at least 0"},
        {"/worlds/ocean/kinds/0/maxSpeed", 0,
         "traffic.json: worlds.ocean.kinds[0].maxSpeed: must be more than 0"},
        {"/worlds/city/spawner/maxEnemies", 2.5,
         "traffic.json: worlds.city.spawner.maxEnemies: must be a whole number"},
        {"/worlds/city/spawner/maxDistance", 50,
         "traffic.json: worlds.city.spawner.maxDistance: must be at least minDistance"},
        {"/worlds/city/kinds/0/speed", 3, "traffic.json: worlds.city.kinds[0].speed: unknown field"},
        {"/worlds/city-night/kinds", Json::array(),
         "traffic.json: worlds.city-night.kinds: must be a non-empty array"},
        {"/worlds/moon", Json::object(), "traffic.json: worlds.moon: unknown world"},
        {"/worlds/desert/kinds/0/damage", "high",
         "traffic.json: worlds.desert.kinds[0].damage: must be a number"},
        {"/worlds/snow/kinds/1/crashSpeed", 0,
         "traffic.json: worlds.snow.kinds[1].crashSpeed: must be more than 0"},
    };
    for (const Case& c : cases) {
        Json file = ValidFile();
        file[Json::json_pointer(c.pointer)] = c.value;
        TrafficTablesLoader loader;
        EXPECT_FALSE(loader.LoadText(file.dump(), "traffic.json")) << c.pointer;
        ASSERT_EQ(loader.Errors().size(), 1u) << c.pointer;
        EXPECT_EQ(loader.Errors()[0], c.expected);
    }
    // Two faults in one file must both be reported, so loading does not stop at the first. The
    // desert message is expected ahead of the snow one although snow is erased first: the order
    // does not follow the edits.
    Json missing = ValidFile();
    missing["worlds"].erase("snow");
    missing["worlds"]["desert"]["kinds"][0].erase("spawnSize");
    TrafficTablesLoader loader;
    EXPECT_FALSE(loader.LoadText(missing.dump(), "traffic.json"));
    const std::vector<std::string> expected = {"traffic.json: worlds.desert.kinds[0].spawnSize: is missing",
                                               "traffic.json: worlds.snow: is missing"};
    EXPECT_EQ(loader.Errors(), expected);
    // The same loader is used again on purpose: comparing the whole list shows that messages from
    // the previous load are gone.
    EXPECT_FALSE(loader.LoadText("{ not json", "traffic.json"));
    EXPECT_EQ(loader.Errors(), std::vector<std::string>{"traffic.json: file: is not valid JSON"});
    // The text is joined by hand around the nested part, so no Json value of that depth is built
    // here. The expected message shows the limit is reported separately from a syntax error.
    EXPECT_FALSE(loader.LoadText(R"({"worlds": )" + Nested(87000) + "}", "traffic.json"));
    EXPECT_EQ(loader.Errors(),
              std::vector<std::string>{"traffic.json: file: nests objects and lists deeper than 64 levels"});
}

TEST(TrafficTables, ABrokenOrMissingFileFallsBackToTheBuiltInTraffic) {
    const TrafficTables tables = TrafficTables::LoadOrDefaults("/nonexistent/traffic.json");
    const TrafficTables defaults = TrafficTables::Defaults();
    for (std::size_t w = 0; w < TrafficTables::WORLDS.size(); ++w) {
        ASSERT_EQ(tables.worlds[w].kinds.size(), defaults.worlds[w].kinds.size());
        EXPECT_FALSE(tables.worlds[w].kinds.empty());
    }
}

TEST(TrafficTables, LevelsMapToTheirWorld) {
    EXPECT_EQ(TrafficTables::WorldOfLevel("Desert01"), "desert");
    EXPECT_EQ(TrafficTables::WorldOfLevel("Ocean01"), "ocean");
    EXPECT_EQ(TrafficTables::WorldOfLevel("Snow01"), "snow");
    EXPECT_EQ(TrafficTables::WorldOfLevel("City01"), "city");
    // This name begins with City too, so matching the shorter word first would give the wrong
    // world.
    EXPECT_EQ(TrafficTables::WorldOfLevel("CityNight01"), "city-night");
    // A name that matches no world falls back to desert.
    EXPECT_EQ(TrafficTables::WorldOfLevel("Test"), "desert");
}

} // namespace
} // namespace zorbel
