#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace zorbel {
namespace {

TEST(CommandLineTest, ReadsEveryOptionInBothForms) {
    ParseResult r = ParseCommandLine({"--headless", "--frames", "120", "--level=Snow-1", "--seed", "42",
                                      "--content-dir", "/c", "--data-dir=/d", "--json"});
    ASSERT_TRUE(r.ok()) << r.error;
    const CommandLine& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.json);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.level, "Snow-1");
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
    EXPECT_FALSE(r.options.level);
}

TEST(CommandLineTest, RefusesBadInputWithAMessage) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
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
    };
    for (const Case& c : cases) {
        ParseResult r = ParseCommandLine(c.args);
        EXPECT_FALSE(r.ok()) << c.args.front();
        EXPECT_EQ(r.error, c.message);
    }
}

TEST(CommandLineTest, HelpListsEveryOption) {
    std::string usage = UsageText();
    for (const char* option :
         {"--help", "--headless", "--frames", "--level", "--seed", "--content-dir", "--data-dir", "--json"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

} // namespace
} // namespace zorbel
