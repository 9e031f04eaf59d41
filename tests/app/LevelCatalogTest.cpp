/*
 * Checks how LevelCatalog turns a content folder into a list of playable levels: levels.json gives
 * the names and their order, and levels/<name>.json holds each one. One test reads the game's own
 * content folder; the others write small folders of their own, call LevelCatalog::Load and look at
 * levels() and errors(). A bad list makes the catalog not ok, while a bad level file is reported
 * and leaves its neighbours loaded. The level files come from LevelGenerator through LevelFormat,
 * so a test spoils known good text instead of keeping fixtures on disk.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/LevelCatalog.h"
#include "app/level/LevelFormat.h"
#include "app/level/LevelGenerator.h"
#include "engine/Log.h"

namespace zorbel {
namespace {

// A value nested `depth` times: deep enough, the stack of whatever copied or printed it overflowed.
std::string Nested(std::size_t depth) {
    std::string text;
    // Even steps open a list and odd ones an object, so both kinds of nesting are covered: a depth
    // of 3 gives [{"a": [1]}].
    for (std::size_t i = 0; i < depth; ++i)
        text += i % 2 ? "{\"a\": " : "[";
    text += "1";
    // Closes in reverse order. The test comes before the decrement, so the body sees depth - 1
    // down to 0 and the unsigned counter is not used after it wraps.
    for (std::size_t i = depth; i-- > 0;)
        text += i % 2 ? "}" : "]";
    return text;
}

class LevelCatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the folder's name, so two tests of this fixture don't
        // write into the same folder.
        dir = std::filesystem::temp_directory_path() /
              ("zorbel-levels-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir / "levels");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before Load reads it. Writing again replaces the old list, which the loop over bad lists
    // needs.
    void WriteList(const std::string& text) { std::ofstream(dir / "levels.json") << text; }
    void WriteLevel(const std::string& name, const std::string& text) {
        std::ofstream(dir / "levels" / (name + ".json")) << text;
    }
    // The name has to match the file the text is saved under, since LevelFormat refuses a
    // levelName that differs from the file's name.
    static std::string Generated(const std::string& name, int skulls = 0) {
        LevelGeneratorOptions options;
        options.name = name;
        options.length = 1000.0f;
        options.unblockSkulls = skulls;
        return LevelFormat::Write(LevelGenerator::Generate(options));
    }
    // Looks for a part of the message among all the errors, so a test needn't know the full text
    // or how many other errors came with it.
    bool HasError(const LevelCatalog& catalog, const std::string& text) const {
        for (const std::string& e : catalog.errors())
            if (e.find(text) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path dir;
    LogCapture log;
};

TEST_F(LevelCatalogTest, ShippedLevelsLoadInOrderWithoutAWord) {
    LevelCatalog catalog = LevelCatalog::Load(ZORBEL_CONTENT_DIR);
    EXPECT_TRUE(catalog.ok()) << (catalog.errors().empty() ? "" : catalog.errors().front());
    std::vector<std::string> names;
    for (const Level& level : catalog.levels())
        names.push_back(level.levelName);
    // Nine levels or more per world, world after world, in play order.
    std::vector<std::string> expected;
    // Builds Desert01 to Desert09, then the same for the other four worlds, 45 names in all.
    for (const char* world : {"Desert", "Ocean", "Snow", "City", "CityNight"})
        for (int i = 1; i <= 9; ++i)
            expected.push_back(world + std::string(i < 10 ? "0" : "") + std::to_string(i));
    // Compares the whole lists, so a missing level, an extra one or two swapped ones fail here.
    EXPECT_EQ(names, expected);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
    // Stops the test when the level is not found, because the next lines dereference the result.
    ASSERT_TRUE(catalog.FindDefinition("CityNight01"));
    EXPECT_TRUE(catalog.FindDefinition("CityNight01")->level.isNight);
    EXPECT_EQ(catalog.FindDefinition("CityNight01")->world, World::CityNight);
    for (const Level& level : catalog.levels()) {
        EXPECT_GT(level.maxTime, 0) << level.levelName;
        EXPECT_GE(level.roadLength, 3000.0f) << level.levelName;
        EXPECT_LE(level.roadLength, 8000.0f) << level.levelName;
    }
}

TEST_F(LevelCatalogTest, ReadsTheNamedFilesInListOrder) {
    // B before A, against the alphabet, so that sorting the names or following the folder's order
    // would show.
    WriteList(R"({"levels": ["B", "A"]})");
    WriteLevel("A", Generated("A"));
    WriteLevel("B", Generated("B", 4));
    WriteLevel("Unlisted", Generated("Unlisted"));
    LevelCatalog catalog = LevelCatalog::Load(dir);
    ASSERT_TRUE(catalog.ok());
    ASSERT_EQ(catalog.levels().size(), 2u);
    EXPECT_EQ(catalog.levels()[0].levelName, "B");
    EXPECT_EQ(catalog.levels()[0].unblockSkulls, 4);
    EXPECT_TRUE(catalog.Find("A"));
    EXPECT_FALSE(catalog.Find("a")); // names compare exactly
    EXPECT_FALSE(catalog.Find("Unlisted"));
}

TEST_F(LevelCatalogTest, BadListsAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Level A is written afresh and good for each case, so the refusal can come from the list
    // alone. Entries are counted from 0: the 7 in ["A", 7] is reported as levels[1].
    for (const Case& c :
         {Case{"{ not json", "levels.json: is not valid JSON"},
          Case{"[]", "levels.json: 'levels' is missing"}, Case{R"({"levels": 3})", "'levels' must be a list"},
          Case{R"({"levels": []})", "'levels' must name at least one level"},
          Case{R"({"levels": ["A", 7]})", "'levels[1]' must be a level name in quotes"},
          Case{R"({"levels": ["A", "../../etc/passwd"]})", "'levels[1]' must be letters, digits"},
          Case{R"({"levels": ["A", "A"]})", "'levels[1]' names 'A' a second time"}}) {
        WriteList(c.text);
        WriteLevel("A", Generated("A"));
        LevelCatalog catalog = LevelCatalog::Load(dir);
        EXPECT_FALSE(catalog.ok()) << c.text;
        EXPECT_TRUE(HasError(catalog, c.error))
            << c.text << " gave: " << (catalog.errors().empty() ? "" : catalog.errors().front());
    }
    // The nesting sits under a key the list does read, and at 87000 levels is far past the limit
    // of 64 named in the error.
    WriteList(R"({"levels": )" + Nested(87000) + "}");
    LevelCatalog deep = LevelCatalog::Load(dir);
    EXPECT_TRUE(HasError(deep, "levels.json: nests objects and lists deeper than 64 levels"));
    LevelCatalog missing = LevelCatalog::Load(dir / "nowhere");
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(HasError(missing, "levels.json: can't be read"));
}

TEST_F(LevelCatalogTest, ABrokenLevelFileIsNamedAndTheOthersStillLoad) {
    WriteList(R"({"levels": ["Good", "Missing", "Broken", "Wrong"]})");
    WriteLevel("Good", Generated("Good"));
    const std::string text = Generated("Broken");
    // The first third of a good file stops with its braces still open, which makes it invalid JSON
    // and not just a level with fields left out.
    WriteLevel("Broken", text.substr(0, text.size() / 3));
    std::string wrong = Generated("Wrong");
    // The 11 characters replaced are the key, its colon and the space. The number stays and gains
    // a minus, so 60 would become -60, below the least allowed value of 1.
    wrong.replace(wrong.find("\"maxTime\": "), 11, "\"maxTime\": -");
    WriteLevel("Wrong", wrong);
    LevelCatalog catalog = LevelCatalog::Load(dir);
    EXPECT_FALSE(catalog.ok());
    ASSERT_EQ(catalog.levels().size(), 1u);
    EXPECT_EQ(catalog.levels()[0].levelName, "Good");
    EXPECT_TRUE(HasError(catalog, "levels/Missing.json: can't be read (no such file)"));
    EXPECT_TRUE(HasError(catalog, "levels/Broken.json: is not valid JSON"));
    EXPECT_TRUE(HasError(catalog, "levels/Wrong.json: 'maxTime' must be between 1 and 36000"));
}

} // namespace
} // namespace zorbel
