/*
 * Checks the level file format from both sides: what LevelFormat::Write puts out must be read back
 * by Parse as an equal level, and bad text must come back as an error that starts with the file's
 * name and says what is wrong. Good input comes from LevelGenerator, and the failing cases are
 * made by changing, removing or adding one thing in that text. Parse reports through
 * LevelLoadResult, whose definition may be read once ok() holds. The last tests turn to the
 * generator: the same options give the same level, and its output passes the format's own checks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/level/LevelFormat.h"
#include "app/level/LevelGenerator.h"

namespace zorbel {
namespace {

// A value nested `depth` times: deep enough, the stack of whatever copied or printed it overflowed.
std::string Nested(std::size_t depth) {
    std::string text;
    // The opening marks alternate by step, list then object, and the second loop has to use the
    // same odd and even rule for the closing ones to match.
    for (std::size_t i = 0; i < depth; ++i)
        text += i % 2 ? "{\"a\": " : "[";
    text += "1";
    for (std::size_t i = depth; i-- > 0;)
        text += i % 2 ? "}" : "]";
    return text;
}

// The good level the other tests start from. The seed is fixed, so its text is the same each time,
// and the cases below count on its segments 0 to 2 and its checkpoints 0 and 1 being there.
LevelDefinition SmallLevel() {
    LevelGeneratorOptions options;
    options.name = "Test01";
    options.world = World::Snow;
    options.seed = 99;
    options.length = 2500.0f;
    options.unblockSkulls = 3;
    return LevelGenerator::Generate(options);
}

TEST(LevelFormatTest, WrittenLevelReadsBackTheSame) {
    const LevelDefinition level = SmallLevel();
    const std::string text = LevelFormat::Write(level);
    LevelLoadResult read = LevelFormat::Parse(text, "Test01.json");
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_TRUE(read.warnings.empty());
    // Comparing the levels catches a value lost on the way. Comparing the texts as well shows that
    // a file doesn't drift when it is loaded and saved again.
    EXPECT_TRUE(*read.definition == level);
    EXPECT_EQ(LevelFormat::Write(*read.definition), text);
    // Readable: one key or one segment a line, no float noise.
    EXPECT_NE(text.find("\n  \"world\": \"Snow\",\n"), std::string::npos);
    EXPECT_NE(text.find("{\"length\": 150.0, \"turn\": 0.0, \"climb\": 0.0, \"bank\": 0.0}"),
              std::string::npos);
    // A float such as 0.1 printed with too many digits ends in a run of zeros and a stray figure,
    // as in 0.10000000149; this looks for that kind of tail.
    EXPECT_EQ(text.find("0000001"), std::string::npos);
}

TEST(LevelFormatTest, OptionalFieldsTakeTheirDefaults) {
    // Just the required fields: a world, one segment with its length, and a finish 300 along a
    // road of 400, so short of its end.
    LevelLoadResult read = LevelFormat::Parse(
        R"({"world": "City", "road": {"segments": [{"length": 400}]}, "finishDistance": 300})", "Tiny.json");
    ASSERT_TRUE(read.ok()) << read.error;
    const LevelDefinition& d = *read.definition;
    // With no levelName in the text, the name is taken from the file name, without .json.
    EXPECT_EQ(d.level.levelName, "Tiny");
    EXPECT_EQ(d.level.maxTime, 1500);
    EXPECT_FLOAT_EQ(d.level.cameraClipingDistance, 400.0f);
    EXPECT_FLOAT_EQ(d.level.roadLength, 300.0f); // shown on the panels: the race's length unless authored
    EXPECT_FLOAT_EQ(d.laneSpacing, 3.5f);
    EXPECT_TRUE(d.checkpoints.empty());
}

// Each case changes one field of a good level; the error must name the file, that field and why.
TEST(LevelFormatTest, EveryKindOfBadFieldIsNamedInTheError) {
    struct Case {
        const char* pointer; // JSON pointer into the good document
        nlohmann::json value;
        const char* field;
        const char* reason;
    };
    // Several cases try one field from different sides. For finishDistance, 1e9 breaks the fixed
    // range, while 99999 passes it and then fails against this road's length. The minCoins value
    // is the largest 64-bit unsigned number, which has to be refused and not wrap round to a small
    // one. Segment 1 is replaced whole for turn and climb, because those limits depend on the
    // segment's length too.
    const std::vector<Case> cases = {
        {"/maxTime", "sixty", "'maxTime'", "must be a whole number"},
        {"/maxTime", 0, "'maxTime'", "must be between 1 and 36000, not 0"},
        {"/maxTime", 12.5, "'maxTime'", "must be a whole number"},
        {"/maxTime", 1e300, "'maxTime'", "must be a whole number"},
        {"/minCoins", 18446744073709551615ull, "'minCoins'", "must be between"},
        {"/isNight", 1, "'isNight'", "must be true or false"},
        {"/minTime", -1, "'minTime'", "must be between 0 and"},
        {"/cameraClipingDistance", 1e38, "'cameraClipingDistance'", "must be between"},
        {"/assetBundleName", 5, "'assetBundleName'", "must be text"},
        {"/assetBundleName", std::string(300, 'x'), "'assetBundleName'", "at most 256 characters"},
        {"/levelName", "Other", "'levelName'", "must be the file's name 'Test01', not 'Other'"},
        {"/world", "Mars", "'world'", "must be one of Desert, Ocean, Snow, City, CityNight"},
        {"/seed", -4, "'seed'", "must be between 0 and 4294967295"},
        {"/road", "wide", "'road'", "must be an object"},
        {"/road/laneSpacing", 50, "'road.laneSpacing'", "must be between 2 and 8"},
        {"/road/segments", nlohmann::json::array(), "'road.segments'", "at least one segment"},
        {"/road/segments/2", 7, "'road.segments[2]'", "must be an object"},
        {"/road/segments/2/length", nullptr, "'road.segments[2].length'", "must be a number"},
        {"/road/segments/2/length", 0.5, "'road.segments[2].length'", "must be between 1 and 5000"},
        {"/road/segments/1", {{"length", 50}, {"turn", 179}}, "'road.segments[1].turn'", "bends too sharply"},
        {"/road/segments/1", {{"length", 100}, {"climb", 400}}, "'road.segments[1].climb'", "too steep"},
        {"/road/segments/1/bank", 40, "'road.segments[1].bank'", "must be between -25 and 25"},
        {"/finishDistance", 1e9, "'finishDistance'", "must be between"},
        {"/finishDistance", 99999, "'finishDistance'", "past the end of the road"},
        {"/checkpoints/1/distance", 1, "'checkpoints[1].distance'",
         "further along the road than the one before"},
        {"/checkpoints/0/distance", 1e6, "'checkpoints[0].distance'", "must be between"},
        {"/checkpoints/0/timeBonus", "ten", "'checkpoints[0].timeBonus'", "must be a whole number"},
        {"/scenery/density", -2, "'scenery.density'", "must be between 0 and 50"},
    };
    const nlohmann::json good = nlohmann::json::parse(LevelFormat::Write(SmallLevel()));
    // The cases write to /checkpoints/0 and /checkpoints/1. A json_pointer used for writing would
    // create a missing entry, and the case would then test something else.
    ASSERT_GE(good["checkpoints"].size(), 2u);
    for (const Case& c : cases) {
        // A fresh copy for each case, so that one bad value can't hide behind the one before it.
        nlohmann::json doc = good;
        doc[nlohmann::json::json_pointer(c.pointer)] = c.value;
        LevelLoadResult read = LevelFormat::Parse(doc.dump(), "levels/Test01.json");
        EXPECT_FALSE(read.ok()) << c.pointer;
        // rfind with position 0 matches at the start of the text and nowhere else. The space added
        // after the field makes sure the quoted name ends there, as in "levels/Test01.json:
        // 'maxTime' must be".
        EXPECT_EQ(read.error.rfind(std::string("levels/Test01.json: ") + c.field + " ", 0), 0u)
            << c.pointer << ": " << read.error;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.pointer << ": " << read.error;
    }
    for (const char* required :
         {"/world", "/road", "/road/segments", "/finishDistance", "/road/segments/0/length"}) {
        nlohmann::json doc = good;
        nlohmann::json::json_pointer pointer(required);
        // Splits the pointer to erase a key from its owner: for /road/segments/0/length the owner
        // is /road/segments/0 and the key is length, and for /world the owner is the whole
        // document.
        doc[pointer.parent_pointer()].erase(pointer.back());
        LevelLoadResult read = LevelFormat::Parse(doc.dump(), "Test01.json");
        EXPECT_NE(read.error.find("is missing"), std::string::npos) << required << ": " << read.error;
    }
}

TEST(LevelFormatTest, UnknownKeysWarnAndAreIgnored) {
    nlohmann::json doc = nlohmann::json::parse(LevelFormat::Write(SmallLevel()));
    doc["colour"] = "blue";
    // One unknown key at the top and one deep inside, so that the warning has to carry the full
    // path, list index included.
    doc["road"]["segments"][0]["wiggle"] = 3;
    LevelLoadResult read = LevelFormat::Parse(doc.dump(), "Test01.json");
    ASSERT_TRUE(read.ok()) << read.error;
    // The exact count matters before the entries are read by index, and it shows that the known
    // keys raise no warning.
    ASSERT_EQ(read.warnings.size(), 2u);
    EXPECT_EQ(read.warnings[0], "Test01.json: unknown key 'colour' is ignored");
    EXPECT_EQ(read.warnings[1], "Test01.json: unknown key 'road.segments[0].wiggle' is ignored");
}

TEST(LevelFormatTest, HostileTextIsRefusedWithoutCrashing) {
    const std::string good = LevelFormat::Write(SmallLevel());
    // Nothing at all, a file cut in half, brackets 100000 deep both closed and left open, numbers
    // that JSON or a double can't hold, a list where an object belongs, and raw bytes. The last
    // string is given its length of 12 because it starts with a zero byte, which would otherwise
    // end it at once.
    const std::vector<std::string> texts = {
        "",
        good.substr(0, good.size() / 2),
        std::string(100000, '[') + std::string(100000, ']'),
        std::string(100000, '['),
        R"({"world": "Desert", "maxTime": NaN})",
        R"({"world": "Desert", "maxTime": 1e400})",
        "[1, 2, 3]",
        std::string("\0\xff\xfe garbage", 12),
    };
    for (const std::string& text : texts) {
        LevelLoadResult read = LevelFormat::Parse(text, "Bad.json");
        // Shows the first 40 characters at most, since some of these texts are 100000 characters
        // or more.
        EXPECT_FALSE(read.ok()) << text.substr(0, 40);
        EXPECT_EQ(read.error.rfind("Bad.json: ", 0), 0u) << read.error;
    }
    // A list of segments longer than any level needs.
    nlohmann::json doc = nlohmann::json::parse(good);
    // Each of the 20001 segments is valid by itself, so it is the count that gets refused, and the
    // error has to give that number.
    doc["road"]["segments"] = nlohmann::json::array();
    for (int i = 0; i < 20001; ++i)
        doc["road"]["segments"].push_back({{"length", 1}});
    LevelLoadResult read = LevelFormat::Parse(doc.dump(), "Test01.json");
    EXPECT_NE(read.error.find("'road.segments' has 20001 entries"), std::string::npos) << read.error;
}

TEST(LevelFormatTest, DeeplyNestedValuesAreRefusedBeforeAnythingWalksThem) {
    const std::string good = LevelFormat::Write(SmallLevel());
    const std::string deep = Nested(87000); // about 175 KB, far under the size limit
    // The deep value is put under a key that takes text, under one that takes an object, and under
    // an unknown key that would otherwise be skipped. For the last one the closing end of the good
    // text is cut off, so that a further key can follow before a new brace.
    const std::vector<std::string> texts = {
        R"({"world": )" + deep + "}",
        R"({"world": "Desert", "road": )" + deep + "}",
        good.substr(0, good.size() - 2) + R"(, "extra": )" + deep + "}",
    };
    for (const std::string& text : texts) {
        LevelLoadResult read = LevelFormat::Parse(text, "Deep.json");
        // The whole message is compared: the depth has to be reported ahead of complaints about
        // the fields, wherever the nesting sits.
        EXPECT_EQ(read.error, "Deep.json: nests objects and lists deeper than 64 levels")
            << text.substr(0, 40);
    }
    // A bad value in a message is shown by its kind and size, never printed whole.
    LevelLoadResult read =
        LevelFormat::Parse(R"({"world": {"name": "Desert", "big": [1, 2, 3]}})", "Big.json");
    EXPECT_EQ(
        read.error,
        "Big.json: 'world' must be one of Desert, Ocean, Snow, City, CityNight, not an object of 2 fields");
}

TEST(LevelFormatTest, MissingFileIsNamedInTheError) {
    // The error repeats the path as it was given, folder included, so a player's log tells which
    // file was looked for.
    LevelLoadResult read = LevelFormat::Load("/nonexistent/levels/Gone.json");
    EXPECT_FALSE(read.ok());
    EXPECT_EQ(read.error, "/nonexistent/levels/Gone.json: can't be read (no such file)");
}

TEST(LevelFormatTest, GeneratorIsDeterministicAndSeedsMatter) {
    LevelGeneratorOptions options;
    options.name = "Same";
    options.seed = 1234;
    const std::string a = LevelFormat::Write(LevelGenerator::Generate(options));
    EXPECT_EQ(a, LevelFormat::Write(LevelGenerator::Generate(options)));
    // One step of the seed, with the other options untouched, has to be enough to change the
    // written level.
    options.seed = 1235;
    EXPECT_NE(a, LevelFormat::Write(LevelGenerator::Generate(options)));
}

TEST(LevelFormatTest, GeneratedLevelsPassTheChecksAcrossTheKnobs) {
    // Three bends by two hill settings by three lengths: 18 levels, from flat and straight at the
    // shortest length to the most winding and hilly at 20000.
    for (float curviness : {0.0f, 0.5f, 1.0f})
        for (float hills : {0.0f, 1.0f})
            for (float length : {LevelGenerator::MIN_LENGTH, 5000.0f, 20000.0f}) {
                LevelGeneratorOptions options;
                options.name = "Knobs";
                options.curviness = curviness;
                options.hills = hills;
                options.length = length;
                options.seed = 7;
                const LevelDefinition level = LevelGenerator::Generate(options);
                LevelLoadResult read = LevelFormat::Parse(LevelFormat::Write(level), "Knobs.json");
                EXPECT_TRUE(read.ok()) << curviness << " " << hills << " " << length << ": " << read.error;
                // The finish may lie up to 200 from the length asked for, so 5000 may give 4800 to
                // 5200; the generator is not held to the exact figure.
                EXPECT_NEAR(level.finishDistance, length, 200.0f);
            }
}

} // namespace
} // namespace zorbel
