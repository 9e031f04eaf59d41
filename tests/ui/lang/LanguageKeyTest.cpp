/*
 * Checks the pure string functions that turn a written text into a table key: lower-casing,
 * removal of colour tags, and the two key forms, one for storing and one for looking up. The tests
 * need no scene or manager, and most run a list of inputs with their expected outputs.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/lang/LanguageKey.h"
#include "ui/lang/LanguageManager.h"

namespace zorbel {
namespace {

TEST(LanguageKeyTest, LowerCasesEveryLetterOfTheFourLanguagesAndKeepsTheRestAsItIs) {
    // The literals with \xFF are split because a hex escape takes in all hex digits after it, and
    // B is one of them.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Hello World", "hello world"},
        {"CAMIÓN", "camión"},
        {"ÀÂÆÇÈÉÊËÎÏÔŒÙÛÜŸ", "àâæçèéêëîïôœùûüÿ"},
        {"ÁÃÍÑÕÚ", "áãíñõú"},
        {"ĹĽŁŃŇŹŻŽ", "ĺľłńňźżž"}, // the capitals at odd code points
        {"×ßĸŉ", "×ßĸŉ"},         // no small letters of their own
        {"¡YA! ¿Qué?", "¡ya! ¿qué?"},
        {"\xC3", "\xC3"}, // a sequence cut short stays as it was
        {"A\xFF"
         "B",
         "a\xFF"
         "b"}, // so does a byte that starts nothing
        {"€ 5", "€ 5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageKey::Lower(c.in), c.out) << c.in;
}

TEST(LanguageKeyTest, RemovesColourTagsInAnyCaseAndNothingElse) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"<color=#ff0000>Red</color>", "Red"},
        {"<COLOR=red>loud</COLOR> and <Color=blue>mixed</cOlOr>", "loud and mixed"},
        {"a<color=<b>c", "ac"}, // the value runs to the first '>'
        {"<color=red>\nnext line</color>", "\nnext line"},
        {"<color>no value</color>", "<color>no value"}, // an opening tag needs its '='
        {"<color=red and no end", "<color=red and no end"},
        {"<colour=red>x</colour>", "<colour=red>x</colour>"},
        {"</color", "</color"},
        {"3 < 5 > 2", "3 < 5 > 2"},
        {"", ""},
    };
    // The manager offers the same function, so both are held to one list of cases.
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageKey::RemoveColors(c.in), c.out) << c.in;
        EXPECT_EQ(LanguageManager::RemoveColors(c.in), c.out) << c.in;
    }
}

// The two forms differ only in the line feed: "Hello\nWorld" is stored as "helloworld" but looked
// up as "hello world". A carriage return is dropped, so "\r\n" gives one space, not two.
TEST(LanguageKeyTest, TablesDropLineFeedsWhileLookupsReadThemAsSpaces) {
    EXPECT_EQ(LanguageKey::ForTable("Hello\nWorld"), "helloworld");
    EXPECT_EQ(LanguageKey::ForLookup("Hello\nWorld"), "hello world");
    EXPECT_EQ(LanguageKey::ForLookup("Hello\r\nWorld"), "hello world");
    EXPECT_EQ(LanguageKey::ForLookup("<color=#fc0>Hello</color> World"), "hello world");
    for (const char* plain : {"pause_title", "free coins", "a-b_c.9"})
        EXPECT_TRUE(LanguageKey::IsPlain(plain)) << plain;
    // "pausé" is already lower case, yet it doesn't count as plain because it has a letter outside
    // ASCII.
    for (const char* other : {"Pause", "pausé", "a\nb", "a\rb", "<color=x>a"})
        EXPECT_FALSE(LanguageKey::IsPlain(other)) << other;
}

} // namespace
} // namespace zorbel
