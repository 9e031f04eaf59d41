/*
 * Checks the reading of the power tables. PowerTablesLoader is strict: one wrong, missing or
 * unknown field makes it return no tables at all, and Errors then tells why.
 * PowerTables::LoadOrDefaults gives built-in numbers instead when the file can't be loaded. Cases
 * that need a particular fault or value change one thing in the committed file and load the text
 * again, so that this change is what the result shows.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "items/powers/PowerTables.h"
#include "items/powers/PowerTablesLoader.h"

#ifndef ZORBEL_CONTENT_DIR
// Relative to the working directory, for a build that doesn't define the path itself.
#define ZORBEL_CONTENT_DIR "content"
#endif

namespace zorbel {
namespace {

using Json = nlohmann::json;

std::string ContentFile() {
    return std::string(ZORBEL_CONTENT_DIR) + "/powers.json";
}

// Reads the file anew on each call, so a case can change its copy without affecting the next. A
// file that is missing or not JSON makes parse throw, which fails the test.
Json Committed() {
    std::ifstream in(ContentFile());
    return Json::parse(in);
}

// A value nested `depth` times: deep enough, the stack of whatever copied or printed it overflowed.
std::string Nested(std::size_t depth) {
    // Lists on even levels and objects on odd ones, closed in reverse: depth 2 gives [{"a": 1}].
    std::string text;
    for (std::size_t i = 0; i < depth; ++i)
        text += i % 2 ? "{\"a\": " : "[";
    text += "1";
    for (std::size_t i = depth; i-- > 0;)
        text += i % 2 ? "}" : "]";
    return text;
}

TEST(PowerTables, TheCommittedFileLoadsWithTheGamesNumbers) {
    PowerTablesLoader loader;
    const std::optional<PowerTables> tables = loader.LoadFile(ContentFile());
    // front() on an empty list is undefined, so the message checks for that first.
    ASSERT_TRUE(tables) << (loader.Errors().empty() ? "" : loader.Errors().front());
    EXPECT_FLOAT_EQ(tables->godHandDuration, 3.0f);
    EXPECT_FLOAT_EQ(tables->nitroMaxSpeed, 100.0f);
    EXPECT_FLOAT_EQ(tables->ufoSpeed, 25.0f);
    EXPECT_FLOAT_EQ(tables->teleportDistance, 100.0f);
    for (BoostType type : {BoostType::GodHand, BoostType::Nitro, BoostType::UFO, BoostType::Teleport}) {
        EXPECT_FALSE(tables->Row(type).logo.empty());
        EXPECT_GE(tables->Row(type).max, 1);
    }
}

TEST(PowerTables, ColoursAreReadFromHex) {
    Json j = Committed();
    // Two digits per channel, each divided by 255: FF is 255, 80 is 128, 00 is 0, and the last
    // pair, 40, is an alpha of 64.
    j["UFO"]["color"] = "#FF800040";
    PowerTablesLoader loader;
    const std::optional<PowerTables> tables = loader.LoadText(j.dump(), "powers.json");
    ASSERT_TRUE(tables);
    const Color c = tables->Row(BoostType::UFO).color;
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_NEAR(c.g, 128.0f / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(c.b, 0.0f);
    EXPECT_NEAR(c.a, 64.0f / 255.0f, 1e-6f);
}

// Every bad field is named with its file and what is wrong with it.
struct BadField {
    const char* power;
    const char* field;
    Json value; // null: the field is taken out
    const char* message;
};

TEST(PowerTables, EachBadFieldIsReportedWithItsPath) {
    const BadField cases[] = {
        {"GodHand", "duration", 0, "powers.json: GodHand.duration: must be more than 0"},
        {"Nitro", "maxSpeed", "fast", "powers.json: Nitro.maxSpeed: must be a number"},
        {"UFO", "max", 0, "powers.json: UFO.max: must be 1 to 99"},
        {"UFO", "price", 2.5, "powers.json: UFO.price: must be a whole number"},
        {"Teleport", "color", "blue",
         "powers.json: Teleport.color: must be a colour written #RRGGBB or #RRGGBBAA"},
        {"Teleport", "logo", "", "powers.json: Teleport.logo: must be a text that is not empty"},
        {"Nitro", "duration", nullptr, "powers.json: Nitro.duration: is missing"},
        {"GodHand", "speed", 3, "powers.json: GodHand.speed: unknown field"},
    };
    for (const BadField& c : cases) {
        Json j = Committed();
        // Storing null would leave the field present, so it is erased instead. The assignment in
        // the other branch also adds a field that isn't there yet, as the GodHand.speed case
        // needs.
        if (c.value.is_null())
            j[c.power].erase(c.field);
        else
            j[c.power][c.field] = c.value;
        PowerTablesLoader loader;
        EXPECT_FALSE(loader.LoadText(j.dump(), "powers.json")) << c.message;
        ASSERT_EQ(loader.Errors().size(), 1u) << c.message;
        EXPECT_EQ(loader.Errors().front(), c.message);
    }
}

TEST(PowerTables, AMissingPowerOrABrokenFileFallsBackToTheDefaults) {
    Json j = Committed();
    j.erase("Teleport");
    // One loader serves the three loads below, and front() has to give the newest load's error
    // each time, so errors of an earlier load must not stay in the list.
    PowerTablesLoader loader;
    EXPECT_FALSE(loader.LoadText(j.dump(), "powers.json"));
    ASSERT_FALSE(loader.Errors().empty());
    EXPECT_EQ(loader.Errors().front(), "powers.json: Teleport: is missing");

    EXPECT_FALSE(loader.LoadText("{ not json", "powers.json"));
    EXPECT_EQ(loader.Errors().front(), "powers.json: is not valid JSON");

    // Nested this deep, copying the section alone used to overflow the stack at every race's set-up.
    EXPECT_FALSE(loader.LoadText(R"({"GodHand": )" + Nested(87000) + "}", "powers.json"));
    EXPECT_EQ(loader.Errors().front(), "powers.json: nests objects and lists deeper than 64 levels");

    // The console level outlives this test, so it is saved here and put back after the call.
    const LogLevel level = Log::ConsoleLevel();
    Log::SetConsoleLevel(LogLevel::Error);
    const PowerTables fallback = PowerTables::LoadOrDefaults("/nonexistent/powers.json");
    Log::SetConsoleLevel(level);
    // The path doesn't exist, so these are the built-in numbers.
    EXPECT_FLOAT_EQ(fallback.nitroDuration, 3.0f);
    EXPECT_EQ(fallback.Row(BoostType::GodHand).price, 500);
    EXPECT_EQ(fallback.Row(BoostType::GodHand).max, 5);
}

} // namespace
} // namespace zorbel
