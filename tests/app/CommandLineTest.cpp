/*
 * Feeds argument lists straight to ParseCommandLine, without starting the game, and checks either
 * the options it fills in or the exact error text. Each call returns a new ParseResult, so nothing
 * carries over from one parse to the next. Success is asserted before options are read in most
 * tests, with the error printed if it fails. Tables of cases cover the edges of each range and the
 * spellings that must be refused, so a changed message or limit has to be changed here as well.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "progress/BoostType.h"

namespace zorbel {
namespace {

// The list mixes the two ways to give a value: --level=Snow01 and --data-dir=/d carry it after an
// equals sign, while --frames, --seed and --content-dir take the next argument.
TEST(CommandLineTest, ReadsEveryOptionInBothForms) {
    ParseResult r = ParseCommandLine({"--headless", "--frames", "120", "--level=Snow01", "--seed", "42",
                                      "--content-dir", "/c", "--data-dir=/d", "--json"});
    ASSERT_TRUE(r.ok()) << r.error;
    const CommandLine& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.json);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.level, "Snow01");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.contentDir, std::filesystem::path("/c"));
    EXPECT_EQ(o.dataDir, std::filesystem::path("/d"));
    EXPECT_FALSE(o.help);
}

TEST(CommandLineTest, NothingGivenMeansDefaults) {
    ParseResult r = ParseCommandLine({});
    ASSERT_TRUE(r.ok());
    EXPECT_FALSE(r.options.headless);
    EXPECT_FALSE(r.options.frames);
    // An option that was not given is unset, which is different from one given an empty value;
    // --level= is refused as an error further down.
    EXPECT_FALSE(r.options.level);
    EXPECT_FALSE(r.options.screenshot);
    EXPECT_FALSE(r.options.benchRender);
    EXPECT_FALSE(r.options.fullscreen);
    EXPECT_EQ(r.options.width, 1280);
    EXPECT_EQ(r.options.height, 720);
    EXPECT_EQ(r.options.vsync, 1);
}

TEST(CommandLineTest, ReadsTheViewOptions) {
    ParseResult r =
        ParseCommandLine({"--screenshot", "shot.png", "--size=640x360", "--vsync", "0", "--fullscreen"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.screenshot, std::filesystem::path("shot.png"));
    EXPECT_EQ(r.options.width, 640);
    EXPECT_EQ(r.options.height, 360);
    EXPECT_EQ(r.options.vsync, 0);
    EXPECT_TRUE(r.options.fullscreen);

    // This needs a parse of its own because --bench-render is refused together with --screenshot.
    r = ParseCommandLine({"--bench-render", "--frames", "30"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.options.benchRender);
    EXPECT_EQ(r.options.frames, 30);
}

TEST(CommandLineTest, SizeMustBeTwoSidesInRange) {
    struct Case {
        std::string size;
        bool ok;
        int width, height;
    };
    // Both limits are inclusive: 16 and 8192 pass, while 15 and 8193 fail even when the other side
    // is fine. The remaining bad entries show that the whole text must match, with a small x, no
    // sign, no leading space and no third side. Refused entries carry 0 for both sides, which are
    // never compared.
    const std::vector<Case> cases = {
        {"16x16", true, 16, 16},    {"8192x8192", true, 8192, 8192}, {"1920x1080", true, 1920, 1080},
        {"15x720", false, 0, 0},    {"1280x8193", false, 0, 0},      {"0x0", false, 0, 0},
        {"1280", false, 0, 0},      {"1280x", false, 0, 0},          {"x720", false, 0, 0},
        {"1280X720", false, 0, 0},  {"-1280x720", false, 0, 0},      {"1280x720x2", false, 0, 0},
        {" 1280x720", false, 0, 0},
    };
    for (const Case& c : cases) {
        ParseResult r = ParseCommandLine({"--size", c.size});
        // Comparing with c.ok checks both directions, so a bad size that is accepted fails just
        // like a good one that is refused.
        ASSERT_EQ(r.ok(), c.ok) << c.size << ": " << r.error;
        if (c.ok) {
            EXPECT_EQ(r.options.width, c.width) << c.size;
            EXPECT_EQ(r.options.height, c.height) << c.size;
        } else {
            // One message covers all the ways a size can be wrong, and it quotes the value as it
            // was typed.
            EXPECT_EQ(r.error, "--size needs WIDTHxHEIGHT, each 16 to 8192, not '" + c.size + "'");
        }
    }
}

TEST(CommandLineTest, VsyncIsZeroOneOrTwo) {
    for (const char* good : {"0", "1", "2"}) {
        ParseResult r = ParseCommandLine({"--vsync", good});
        ASSERT_TRUE(r.ok()) << good;
        // Subtracting '0' turns the digit character into its number, so "2" is compared as 2.
        EXPECT_EQ(r.options.vsync, good[0] - '0');
    }
    // The loop variable is a std::string so that it can be joined to the option text with +. The
    // empty entry becomes "--vsync=", a value that is present but empty, and "1.0" shows that a
    // number equal to an allowed one is still refused.
    for (const std::string bad : {"3", "-1", "on", "", "1.0"}) {
        ParseResult r = ParseCommandLine({"--vsync=" + bad});
        EXPECT_EQ(r.error, "--vsync needs 0, 1 or 2, not '" + bad + "'");
    }
}

TEST(CommandLineTest, QualityIsLowMediumOrHighAndUnsetByDefault) {
    EXPECT_FALSE(ParseCommandLine({}).options.quality);
    const std::pair<const char*, Quality> good[] = {
        {"low", Quality::Low}, {"medium", Quality::Medium}, {"high", Quality::High}};
    for (const auto& [name, quality] : good) {
        ParseResult r = ParseCommandLine({"--quality", name});
        ASSERT_TRUE(r.ok()) << name;
        EXPECT_EQ(r.options.quality, quality) << name;
    }
    // "High" is refused although "high" is accepted, so case matters here, unlike in the names
    // given to --powers.
    for (const std::string bad : {"ultra", "High", "", "2"}) {
        ParseResult r = ParseCommandLine({"--quality=" + bad});
        EXPECT_EQ(r.error, "--quality needs low, medium or high, not '" + bad + "'");
    }
}

TEST(CommandLineTest, RefusesBadInputWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // A missing value and an empty one are told apart: "--frames" at the end needs a value, while
    // "--frames=" is reported as a bad number, ''. "-3" is read as the value of --frames and not
    // as another option. The long seed is all digits but too big for 64 bits, and must be refused
    // rather than wrapped or cut. In the last case both options are valid alone and only the pair
    // is an error.
    const std::vector<Case> cases = {
        {{"--fly"}, "unknown option '--fly'"},
        {{"level"}, "unknown option 'level'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-3"}, "--frames needs a whole number of 0 or more, not '-3'"},
        {{"--frames", "12x"}, "--frames needs a whole number of 0 or more, not '12x'"},
        {{"--frames="}, "--frames needs a whole number of 0 or more, not ''"},
        {{"--seed", "-1"}, "--seed needs a whole number of 0 or more, not '-1'"},
        {{"--seed", "99999999999999999999999"},
         "--seed needs a whole number of 0 or more, not '99999999999999999999999'"},
        {{"--level="}, "--level needs a level name"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--screenshot="}, "--screenshot needs a file name"},
        {{"--bench-render=1"}, "--bench-render takes no value"},
        {{"--fullscreen=yes"}, "--fullscreen takes no value"},
        {{"--screenshot", "a.png", "--bench-render"},
         "--screenshot and --bench-render can't be used together"},
    };
    for (const Case& c : cases) {
        ParseResult r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.ok()) << c.args.front();
        EXPECT_EQ(r.error, c.message);
    }
}

TEST(CommandLineTest, HelpListsEveryOption) {
    // --powers and --control are missing from this list because their own tests look for them in
    // the usage text.
    std::string usage = UsageText();
    for (const char* option :
         {"--help", "--headless", "--frames", "--level", "--seed", "--content-dir", "--data-dir", "--json",
          "--screenshot", "--bench-render", "--size", "--vsync", "--fullscreen", "--quality"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

TEST(CommandLineTest, PowersFillTheTwoSlotsInOrder) {
    // The slots follow the order of the list, not the order of the types: UFO with count 3 lands
    // in slot 0 and Nitro with count 2 in slot 1. The small "nitro" also shows that case is
    // ignored in these names.
    ParseResult r = ParseCommandLine({"--powers", "UFO:3,nitro:2"});
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_TRUE(r.options.powers);
    EXPECT_EQ((*r.options.powers)[0], (BoostData{int(BoostType::UFO), true, 3}));
    EXPECT_EQ((*r.options.powers)[1], (BoostData{int(BoostType::Nitro), true, 2}));

    r = ParseCommandLine({"--powers=Teleport:1"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ((*r.options.powers)[0], (BoostData{int(BoostType::Teleport), true, 1}));
    // With a single pair the second slot still exists but is inactive, whereas without the option
    // there are no slots at all.
    EXPECT_FALSE((*r.options.powers)[1].isActive);
    EXPECT_FALSE(ParseCommandLine({}).options.powers);

    struct Case {
        const char* value;
        const char* message;
    };
    // Counts run from 1 to 99, so 0 and 100 are the nearest refused values. The comma at the end
    // of "UFO:2," leaves an empty second pair, and the message quotes that piece, '', not the
    // whole value. "UFO:1,ufo:2" counts as a repeat because case is ignored, and it is reported
    // with the listed spelling. Three different powers are each valid but exceed the two slots.
    for (const Case& c : {
             Case{"", "--powers needs TYPE:COUNT pairs (like UFO:3,Nitro:2), not ''"},
             Case{"UFO", "--powers needs TYPE:COUNT pairs (like UFO:3,Nitro:2), not 'UFO'"},
             Case{"Laser:2", "--powers: no power named 'Laser' (powers: GodHand, Nitro, UFO or Teleport)"},
             Case{"UFO:0", "--powers: the count of UFO must be a whole number from 1 to 99, not '0'"},
             Case{"UFO:x", "--powers: the count of UFO must be a whole number from 1 to 99, not 'x'"},
             Case{"UFO:100", "--powers: the count of UFO must be a whole number from 1 to 99, not '100'"},
             Case{"UFO:2,", "--powers needs TYPE:COUNT pairs (like UFO:3,Nitro:2), not ''"},
             Case{"UFO:1,ufo:2", "--powers: UFO is given twice"},
             Case{"UFO:1,Nitro:1,Teleport:1", "--powers fills at most two slots"},
         }) {
        r = ParseCommandLine({"--powers", c.value});
        EXPECT_EQ(r.error, c.message) << c.value;
    }
    EXPECT_NE(UsageText().find("--powers"), std::string::npos);
}

TEST(CommandLineTest, ControlNamesOneOfTheFourLayouts) {
    for (const char* word : {"tilt", "tilt-auto", "arrows", "arrows-auto"}) {
        ParseResult r = ParseCommandLine({"--control", word});
        ASSERT_TRUE(r.ok()) << r.error;
        // The layout is kept as the word that was typed, so the test compares text and not an enum
        // as it does for quality.
        EXPECT_EQ(r.options.control, word);
    }
    EXPECT_FALSE(ParseCommandLine({}).options.control);
    // The empty word is passed as an argument of its own, so it counts as a given value and gets
    // the message about layouts, not the one about a missing value.
    for (const char* word : {"", "Arrows", "joystick"}) {
        ParseResult r = ParseCommandLine({"--control", word});
        EXPECT_EQ(r.error,
                  std::string("--control needs tilt, tilt-auto, arrows or arrows-auto, not '") + word + "'");
    }
    EXPECT_NE(UsageText().find("--control"), std::string::npos);
}

} // namespace
} // namespace zorbel
