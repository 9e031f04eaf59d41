/*
 * Checks how per-rider tuning values are read from JSON and put onto built riders. Load takes a
 * path and Parse takes text with a name to use in messages; both give a RiderTemplates that holds
 * either characters with their tunables or errors. ApplyTo then writes one named character's
 * values into the components of a rider object. A file with any of the faults tried here yields no
 * characters at all, so the riders keep their built-in values.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "rider/MotorcycleTables.h"
#include "rider/Player.h"
#include "rider/PlayerTemplate.h"
#include "rider/PlayerWilly.h"
#include "rider/RiderTemplates.h"

namespace zorbel {
namespace {

// A value nested `depth` times: deep enough, the stack of whatever copied or printed it overflowed.
std::string Nested(std::size_t depth) {
    // Even levels open a list and odd ones an object, so depth 3 gives [{"a": [1]}]. Depth 0 gives
    // a bare 1.
    std::string text;
    for (std::size_t i = 0; i < depth; ++i)
        text += i % 2 ? "{\"a\": " : "[";
    text += "1";
    // Closes from the inside out. The test comes before the decrement, so the unsigned counter
    // reaches 0 in the body and the loop ends without wrapping into it.
    for (std::size_t i = depth; i-- > 0;)
        text += i % 2 ? "}" : "]";
    return text;
}

TEST(RiderTemplatesTest, ShippedRidersLoadAndDiffer) {
    LogCapture log;
    RiderTemplates riders = RiderTemplates::Load(std::string(ZORBEL_CONTENT_DIR) + "/riders.json");
    EXPECT_TRUE(riders.errors().empty());
    // An assertion rather than an expectation, because the next line indexes both entries.
    ASSERT_EQ(riders.characters().size(), 2u);
    EXPECT_NE(riders.characters()[0].tunables, riders.characters()[1].tunables);
}

TEST(RiderTemplatesTest, TunablesReachTheRiderTemplate) {
    Engine engine;
    RiderTemplates riders = RiderTemplates::Parse(
        R"({"riders": {"Lola": {"Player.crashDuration": 1.25, "PlayerWilly.magnitude": 0.3}}})",
        "riders.json");
    ASSERT_TRUE(riders.errors().empty());
    // Both riders are built from the same motorcycle, so a difference between them can only come
    // from ApplyTo.
    GameObject* lola = PlayerTemplate::Build(MotorcycleTables::Defaults().motorcycles.front(), "Lola");
    GameObject* otto = PlayerTemplate::Build(MotorcycleTables::Defaults().motorcycles.front(), "Otto");
    riders.ApplyTo(*lola, "Lola");
    // The text has no entry for Otto, so applying it to him must change nothing.
    riders.ApplyTo(*otto, "Otto");
    EXPECT_FLOAT_EQ(lola->GetComponent<Player>()->crashDuration, 1.25f);
    EXPECT_FLOAT_EQ(lola->GetComponent<PlayerWilly>()->magnitude, 0.3f);
    // Compared with a fresh Player instead of a literal, so changing the default doesn't break the
    // test.
    EXPECT_FLOAT_EQ(otto->GetComponent<Player>()->crashDuration, Player().crashDuration); // untouched
}

TEST(RiderTemplatesTest, BadFilesAreRefusedWithTheFieldAndTheReason) {
    struct Case {
        std::string text;
        const char* error;
    };
    // The path in each message is as deep as the reader got: text that can't be parsed fails at
    // the root, a bad value names its field. 1e400 is beyond the range of a double, so it fails as
    // unparsable text does and not as a bad crash or life value.
    for (const Case& c : {
             Case{R"({"riders": )" + Nested(87000) + "}",
                  "riders.json: (file): nests objects and lists deeper than 64 levels"},
             Case{"not json", "riders.json: riders: expected"},
             Case{R"({"riders": []})", "riders.json: riders: expected"},
             Case{R"({"riders": {"Otto": 3}})", "riders.json: riders.Otto: must be an object"},
             Case{R"({"riders": {"Otto": {"Player.warpDrive": 1}}})",
                  "riders.json: riders.Otto.Player.warpDrive: is not a rider tunable"},
             Case{R"({"riders": {"Otto": {"Player.crashDuration": "long"}}})",
                  "riders.json: riders.Otto.Player.crashDuration: must be a number"},
             Case{R"({"riders": {"Otto": {"Player.crashDuration": -1}}})",
                  "riders.json: riders.Otto.Player.crashDuration: must lie in 0..30, not -1"},
             Case{R"({"riders": {"Otto": {"Player.lifeLostFall": 1e400}}})", "riders.json: riders: expected"},
         }) {
        LogCapture log;
        RiderTemplates riders = RiderTemplates::Parse(c.text, "riders.json");
        // Guards the front() below, which needs a non-empty list. The text is cut to 40 characters
        // because the nested case is about 390,000 long.
        ASSERT_FALSE(riders.errors().empty()) << c.text.substr(0, 40);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test and the expected texts may leave out the end of a message.
        EXPECT_EQ(riders.errors().front().rfind(c.error, 0), 0u) << riders.errors().front();
        EXPECT_TRUE(riders.characters().empty()) << "a bad file changes no rider";
        EXPECT_TRUE(log.Contains(LogLevel::Error, "keep their built-in handling"));
    }
}

TEST(RiderTemplatesTest, MissingFileKeepsTheDefaults) {
    LogCapture log;
    RiderTemplates riders = RiderTemplates::Load("/nonexistent/riders.json");
    EXPECT_TRUE(riders.characters().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "can't be read"));
}

} // namespace
} // namespace zorbel
