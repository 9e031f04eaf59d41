/*
 * Checks the helper that reads fields from JSON content files and collects readable errors instead
 * of throwing. Each check returns whether the value is usable, writes it to an output argument,
 * and appends messages of the form file, path, problem to a list owned by the caller. The tables
 * fix the exact wording, since the messages are compared as whole strings. They also fix when the
 * output is left alone and when a missing field is an error.
 */
#include "core/ContentChecker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorbel {
namespace {

using Json = ContentChecker::Json;
using Words = ContentChecker::IntWords;

// A number outside its range is still written to the output, as with -3 and 12, although the
// result is false. A value of the wrong kind, one that is not finite or a missing one leaves the
// output as it was.
TEST(ContentCheckerTest, FloatChecksKindFinitenessAndRange) {
    struct Case {
        const char* json;
        // The third member, when true, excludes the lower bound itself: 0 passes {0, 10} but fails
        // {0, 10, true} with its own wording.
        ContentChecker::Range range;
        std::vector<std::string> errors;
        bool valid;
        float out; // -1 means left alone
    };
    // 1e300 is a valid JSON number and fits a double, but it overflows a float, so it is reported
    // as not finite.
    const Case cases[] = {
        {R"({"v": 2.5})", {0.0f, 10.0f}, {}, true, 2.5f},
        {R"({"v": 0})", {0.0f, 10.0f}, {}, true, 0.0f},
        {R"({"v": 0})", {0.0f, 10.0f, true}, {"f.json: a.v: must be more than 0"}, false, 0.0f},
        {R"({"v": -3})", {0.0f, 10.0f}, {"f.json: a.v: must be at least 0"}, false, -3.0f},
        {R"({"v": 12})", {0.0f, 10.0f}, {"f.json: a.v: must be at most 10"}, false, 12.0f},
        {R"({"v": "7"})", {}, {"f.json: a.v: must be a number"}, false, -1.0f},
        {R"({"v": 1e300})", {}, {"f.json: a.v: must be a finite number"}, false, -1.0f},
        {R"({})", {}, {}, false, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::vector<std::string> errors;
        ContentChecker check("f.json", errors);
        // No case in the table has -1 as its value, so finding it afterwards proves that nothing
        // was written.
        float out = -1.0f;
        EXPECT_EQ(check.Float(Json::parse(c.json), "a", "v", c.range, out), c.valid);
        EXPECT_EQ(errors, c.errors);
        EXPECT_FLOAT_EQ(out, c.out);
    }
}

// Absence alone gives false without a message, so a caller can keep its default for an optional
// field. Passing a text for the missing case makes the field required.
TEST(ContentCheckerTest, MissingFieldIsReportedOnlyWhenAReasonIsGiven) {
    std::vector<std::string> errors;
    ContentChecker check("f.json", errors);
    const Json empty = Json::object();
    float f = 4.0f;
    std::int64_t n = 4;
    bool b = true;
    std::string text = "kept";
    // With an empty path the message names only the field, as in "speed"; with a path the two are
    // joined by a dot, as in "row[2].name".
    EXPECT_FALSE(check.Float(empty, "", "speed", {}, f));
    EXPECT_FALSE(check.Int(empty, "", "count", 0, 9, Words::FromTo, n));
    EXPECT_FALSE(check.Bool(empty, "", "loop", b));
    EXPECT_FALSE(check.Text(empty, "", "name", text));
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(f, 4.0f);
    EXPECT_EQ(n, 4);
    EXPECT_TRUE(b);
    EXPECT_EQ(text, "kept");

    EXPECT_FALSE(check.Float(empty, "", "speed", {}, f, "missing"));
    // Text takes two wordings, first for a bad value and then for a missing one. The field is
    // missing here, so only the second may appear.
    EXPECT_FALSE(check.Text(empty, "row[2]", "name", text, "must be a non-empty text", "is missing"));
    EXPECT_EQ(errors,
              (std::vector<std::string>{"f.json: speed: missing", "f.json: row[2].name: is missing"}));
}

TEST(ContentCheckerTest, IntKeepsEachWordingAndRejectsHugeUnsignedValues) {
    struct Case {
        const char* json;
        Words words;
        const char* error; // null when valid
    };
    // The words argument changes only the phrase for a range error; both bounds are inclusive, so
    // 9 passes and 10 fails. The value 18446744073709551615 is 2^64 - 1, too large for int64_t,
    // and must be reported as out of range.
    const Case cases[] = {
        {R"({"v": 9})", Words::FromTo, nullptr},
        {R"({"v": 10})", Words::FromTo, "f.json: v: must be from 1 to 9"},
        {R"({"v": 0})", Words::To, "f.json: v: must be 1 to 9"},
        {R"({"v": -4})", Words::Between, "f.json: v: must be between 1 and 9"},
        {R"({"v": 18446744073709551615})", Words::FromTo, "f.json: v: must be from 1 to 9"},
        {R"({"v": 2.5})", Words::FromTo, "f.json: v: must be a whole number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::vector<std::string> errors;
        ContentChecker check("f.json", errors);
        // The starting value lies inside the allowed range but differs from the one valid input,
        // 9, so either a stray write or a missing one is noticed.
        std::int64_t out = 5;
        const bool valid = check.Int(Json::parse(c.json), "", "v", 1, 9, c.words, out);
        EXPECT_EQ(valid, c.error == nullptr);
        if (c.error) {
            EXPECT_EQ(errors, std::vector<std::string>{c.error});
            EXPECT_EQ(out, 5) << "a bad value must not be written";
        } else {
            EXPECT_TRUE(errors.empty());
            EXPECT_EQ(out, 9);
        }
    }
}

// Unknown fields are reported one by one, but the result stays true because the value is still an
// object. Only a value of another kind, such as the array, gives false.
TEST(ContentCheckerTest, ObjectReportsEveryUnknownFieldUnderItsPath) {
    std::vector<std::string> errors;
    ContentChecker check("f.json", errors);
    EXPECT_TRUE(
        check.Object(Json::parse(R"({"rate": 1, "rtae": 2, "x": 3})"), "worlds.snow", {"rate", "kind"}));
    // An empty list of allowed names makes every field unknown, and the empty path leaves no
    // leading dot in the message.
    EXPECT_TRUE(check.Object(Json::parse(R"({"extra": 1})"), "", {}));
    EXPECT_FALSE(check.Object(Json::parse("[1]"), "lights", {"brake"}));
    EXPECT_EQ(errors, (std::vector<std::string>{
                          "f.json: worlds.snow.rtae: unknown field", "f.json: worlds.snow.x: unknown field",
                          "f.json: extra: unknown field", "f.json: lights: must be an object"}));
}

TEST(ContentCheckerTest, BoolAndTextRejectWrongKinds) {
    std::vector<std::string> errors;
    ContentChecker check("f.json", errors);
    const Json j = Json::parse(R"({"on": 1, "yes": false, "blank": "", "num": 3, "name": "Bolt"})");
    // The flag starts true and the valid field holds false, so a successful read must visibly
    // change it.
    bool b = true;
    std::string text;
    // The number 1 is not taken as true; only the JSON literals count.
    EXPECT_FALSE(check.Bool(j, "p", "on", b));
    EXPECT_TRUE(check.Bool(j, "p", "yes", b));
    EXPECT_FALSE(b);
    // An empty string has the right kind but is refused with the same default message as a wrong
    // kind would get.
    EXPECT_FALSE(check.Text(j, "p", "blank", text));
    EXPECT_FALSE(check.Text(j, "p", "num", text, "must be a text that is not empty"));
    EXPECT_TRUE(check.Text(j, "p", "name", text));
    EXPECT_EQ(text, "Bolt");
    EXPECT_EQ(errors, (std::vector<std::string>{"f.json: p.on: must be true or false",
                                                "f.json: p.blank: must be a non-empty text",
                                                "f.json: p.num: must be a text that is not empty"}));
}

} // namespace
} // namespace zorbel
