#include <gtest/gtest.h>

#include <fstream>

#include "app/LevelCatalog.h"
#include "engine/Log.h"

namespace zorbel {
namespace {

class LevelCatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("zorbel-levels-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path Write(const std::string& text) {
        auto file = dir / "levels.json";
        std::ofstream(file) << text;
        return file;
    }

    std::filesystem::path dir;
    LogCapture log;
};

TEST_F(LevelCatalogTest, ShippedListLoadsInOrderWithFiveWorlds) {
    LevelCatalog catalog = LevelCatalog::Load(std::filesystem::path(ZORBEL_CONTENT_DIR) / "levels.json");
    ASSERT_GE(catalog.levels().size(), 5u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    for (const Level& level : catalog.levels())
        EXPECT_GT(level.maxTime, 0) << level.levelName;
}

TEST_F(LevelCatalogTest, ReadsFieldsAndKeepsDefaultsForTheRest) {
    auto catalog =
        LevelCatalog::Load(Write(R"({"levels": [{"levelName": "A", "maxTime": 70, "isNight": true}]})"));
    auto a = catalog.Find("A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->maxTime, 70);
    EXPECT_TRUE(a->isNight);
    EXPECT_FLOAT_EQ(a->cameraClipingDistance, 400.0f);
    EXPECT_FALSE(catalog.Find("a")); // names compare exactly
}

TEST_F(LevelCatalogTest, BadEntriesAreLeftOutWithAnErrorNamingTheField) {
    auto catalog = LevelCatalog::Load(Write(R"({"levels": [
        {"levelName": "Good", "maxTime": 60},
        {"levelName": "WrongType", "maxTime": "sixty"},
        {"maxTime": 60},
        {"levelName": "NoTime", "maxTime": 0},
        {"levelName": "Good", "maxTime": 80},
        7
    ]})"));
    ASSERT_EQ(catalog.levels().size(), 1u);
    EXPECT_EQ(catalog.levels()[0].maxTime, 60);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'maxTime' has the wrong type"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'levelName' is missing"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'maxTime' must be more than 0"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "used twice"));
}

TEST_F(LevelCatalogTest, MissingOrDamagedFileFallsBackToOneBuiltInLevel) {
    for (const std::string& text :
         {std::string("{ not json"), std::string(R"({"levels": 3})"), std::string("[]")}) {
        log.Clear();
        auto catalog = LevelCatalog::Load(Write(text));
        EXPECT_EQ(catalog.levels().size(), 1u) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged")) << text;
    }
    log.Clear();
    auto catalog = LevelCatalog::Load(dir / "nothing-here.json");
    EXPECT_EQ(catalog.levels().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "can't be read"));
}

} // namespace
} // namespace zorbel
