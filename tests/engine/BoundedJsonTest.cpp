/*
 * Checks the limits that BoundedJson puts on JSON from text and from files: nesting depth, size in
 * bytes and well-formedness. Each failure is reported as a Problem value, which Why and Words turn
 * into phrases for a message. Lists and Objects generate nested text of an exact depth, so the
 * tests can stand right on the limit and one step beyond it. Describe is tested separately, for
 * giving a short form of a value of any size.
 */
#include "engine/BoundedJson.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/TempFolder.h"

namespace zorbel {
namespace {

// `depth` lists inside each other around a number, and the same inside an object's field.
std::string Lists(int depth) {
    // Parentheses pick the constructor that repeats a character: Lists(2) gives "[[1]]".
    return std::string(static_cast<std::size_t>(depth), '[') + "1" +
           std::string(static_cast<std::size_t>(depth), ']');
}
// Objects(2) gives {"a":{"a":1}}, one opening text and one closing brace per level.
std::string Objects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "{\"a\":";
    return text + "1" + std::string(static_cast<std::size_t>(depth), '}');
}

TEST(BoundedJson, NestingIsBoundedBeforeAnythingWalksTheValue) {
    struct Case {
        std::string text;
        BoundedJson::Problem problem;
    };
    // The limit itself is allowed: with the 64 levels named in the message below, 64 pass and 65
    // are too deep, for lists and objects alike.
    const int deepest = BoundedJson::MAX_DEPTH;
    const Case cases[] = {
        {Lists(deepest), BoundedJson::Problem::None},
        {Objects(deepest), BoundedJson::Problem::None},
        {Lists(deepest + 1), BoundedJson::Problem::TooDeep},
        {Objects(deepest + 1), BoundedJson::Problem::TooDeep},
        // About 175 KB: enough to overflow the stack of whatever copied or printed it.
        {"{\"world\":" + Lists(87000) + "}", BoundedJson::Problem::TooDeep},
        {"{\"GodHand\":" + Objects(87000) + "}", BoundedJson::Problem::TooDeep},
        {"{\"a\": [1, 2", BoundedJson::Problem::NotJson},
        {std::string(BoundedJson::MAX_BYTES + 1, ' '), BoundedJson::Problem::TooLarge},
    };
    for (const Case& c : cases) {
        const BoundedJson::Result r = BoundedJson::Parse(c.text);
        // Shows only the first 40 characters on a failure, since some of these texts run to
        // hundreds of kilobytes or more.
        EXPECT_EQ(r.problem, c.problem) << c.text.substr(0, 40);
        EXPECT_EQ(r.ok(), c.problem == BoundedJson::Problem::None);
        if (r.ok()) {
            EXPECT_FALSE(r.json.dump().empty()); // what is accepted can be walked
        }
    }
    EXPECT_EQ(BoundedJson::Parse(Lists(deepest + 1)).Why(), "nests objects and lists deeper than 64 levels");
    const BoundedJson::Result broken = BoundedJson::Parse("{\"a\": [1, 2");
    // For text that is not JSON, Why returns the caller's own wording, while the parser's message
    // is kept apart in detail.
    EXPECT_EQ(broken.Why("is no good"), "is no good");
    EXPECT_NE(broken.detail.find("parse error"), std::string::npos) << broken.detail;
}

TEST(BoundedJson, DescribeShowsAValueWithoutPrintingItWhole) {
    using Json = BoundedJson::Json;
    struct Case {
        Json value;
        std::string shown;
    };
    // Strings are cut at 40 bytes but never inside a UTF-8 character: 39 x's and a two-byte letter
    // would end at 41, so the cut falls back to 39. The size shown is that of the whole string, 39
    // + 2 + 4 = 45. Objects and lists give only their own number of entries, so the 60 nested
    // lists read as one item.
    const Case cases[] = {
        {Json(5), "5"},
        {Json(-2.5), "-2.5"},
        {Json(true), "true"},
        {Json(nullptr), "null"},
        {Json("Mars"), "\"Mars\""},
        {Json(std::string(5000, 'x')), "\"" + std::string(40, 'x') + "\"... (5000 bytes)"},
        {Json(std::string(39, 'x') + "\xC3\xA9tait"), "\"" + std::string(39, 'x') + "\"... (45 bytes)"},
        {Json::object(), "an empty object"},
        {Json{{"a", Json::array({1, 2})}}, "an object of 1 field"},
        {Json::array(), "an empty list"},
        {Json::array({1, 2, 3}), "a list of 3 items"},
        {BoundedJson::Parse(Lists(60)).json, "a list of 1 item"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoundedJson::Describe(c.value), c.shown);
}

TEST(BoundedJson, FilesAreReadUpToTheLimit) {
    TempFolder folder;
    const auto small = folder.Path() / "small.json";
    const auto large = folder.Path() / "large.json";
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before it is read.
    std::ofstream(small) << "{}";
    // One byte over the limit, and blanks only: the size has to be what rejects it.
    std::ofstream(large) << std::string(BoundedJson::MAX_BYTES + 1, ' ');
    std::string text;
    EXPECT_EQ(BoundedJson::ReadFile(small, text), BoundedJson::Problem::None);
    EXPECT_EQ(text, "{}");
    EXPECT_EQ(BoundedJson::ReadFile(large, text), BoundedJson::Problem::TooLarge);
    EXPECT_EQ(BoundedJson::ReadFile(folder.Path() / "none.json", text), BoundedJson::Problem::Unreadable);
    EXPECT_EQ(BoundedJson::ReadFile(folder.Path(), text), BoundedJson::Problem::Unreadable); // a folder
    // The wording names the limit as a literal, so a new MAX_BYTES calls for a look at this line
    // as well.
    EXPECT_EQ(BoundedJson::Words(BoundedJson::Problem::TooLarge), "is larger than 4 MiB");
}

} // namespace
} // namespace zorbel
