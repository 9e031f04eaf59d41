/*
 * Checks how LanguageSet turns lines of the form "key = text" into texts found by key. Most tests
 * hand Read a literal and look keys up afterwards, while the last one writes real files and goes
 * through Load. Bad input shows up in two places, the set's size and the log, so the tests about
 * it make a LogCapture before they read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/TempFolder.h"
#include "ui/lang/LanguageSet.h"

namespace zorbel {
namespace {

// A null answer means the key has no entry, so tests assert on the pointer before they compare the
// text behind it.
const std::string* Find(const LanguageSet& set, std::string_view key) {
    return set.Find(key);
}

TEST(LanguageSetTest, ReadsOneTextALineWithNotesEscapesAndSpacesAroundIt) {
    // A doubled backslash in this literal is a single one in the text being read: two_lines stays
    // one line holding a backslash and an n, and the reader makes the line break. The last line
    // ends without a newline and must still give an entry.
    const LanguageSet set = LanguageSet::Read("test", "# a note\n"
                                                      "\n"
                                                      "pause_title = PAUSA\n"
                                                      "  Hello World=Hola mundo  \r\n"
                                                      "two_lines = UNO\\nDOS\n"
                                                      "back\\\\slash = a\\\\b\n"
                                                      "equals = a = b\n"
                                                      "empty_text =\n"
                                                      "last = sin salto de línea");
    const struct {
        const char* key;
        const char* text;
    } expected[] = {
        {"pause_title", "PAUSA"},       {"hello world", "Hola mundo"}, {"two_lines", "UNO\nDOS"},
        {"back\\slash", "a\\b"},        {"equals", "a = b"},           {"empty_text", ""},
        {"last", "sin salto de línea"},
    };
    // Keys are asked for in small letters, so "Hello World" has to be found as "hello world",
    // while its text keeps its capital.
    for (const auto& e : expected) {
        const std::string* text = Find(set, e.key);
        ASSERT_NE(text, nullptr) << e.key;
        EXPECT_EQ(*text, e.text) << e.key;
    }
    // Equal counts show that the note and the blank line left no entry behind.
    EXPECT_EQ(set.size(), std::size(expected));
    EXPECT_EQ(set.m_keys[1].line, 4); // notes and blank lines count as lines
}

TEST(LanguageSetTest, ABadLineIsLoggedWithItsNumberAndCostsThatLineOnly) {
    LogCapture log;
    const LanguageSet set = LanguageSet::Read("lang/xx.lang", "first = 1\n"
                                                              "no equals sign\n"
                                                              "tab = a\\tb\n"
                                                              " = no key\n"
                                                              "broken = \xC3(\n"
                                                              "last = 2\n");
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        "lang/xx.lang:2: no '=' between the key and its text; the line is left out"));
    EXPECT_TRUE(
        log.Has(LogLevel::Error, "lang/xx.lang:3: an escape other than \\n or \\\\; the line is left out"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "lang/xx.lang:4: an empty key; the line is left out"));
    EXPECT_TRUE(log.Has(LogLevel::Error, "lang/xx.lang:5: not UTF-8 text; the line is left out"));
    // Only first and last remain, and finding last proves that reading went on past the four bad
    // lines.
    EXPECT_EQ(set.size(), 2u);
    ASSERT_NE(Find(set, "last"), nullptr);
}

TEST(LanguageSetTest, ADuplicateKeyIsLoggedAndEveryLaterEntryStillGoesIn) {
    LogCapture log;
    const LanguageSet set = LanguageSet::Read("lang/es.lang", "uno = first\n"
                                                              "dos = second\n"
                                                              "UNO = again, in capitals\n"
                                                              "tres = third\n"
                                                              "cuatro = fourth\n");
    EXPECT_TRUE(log.Has(
        LogLevel::Error,
        "An element with the same key already exists in the lang/es.lang : KEY = uno (line 3 left out)"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    ASSERT_NE(Find(set, "uno"), nullptr);
    EXPECT_EQ(*Find(set, "uno"), "first"); // the first one stays
    for (const char* key : {"dos", "tres", "cuatro"})
        EXPECT_NE(Find(set, key), nullptr) << key;
}

TEST(LanguageSetTest, AccentedKeysMatchWhateverTheirCase) {
    // Lowering ASCII letters alone would miss these: É is the bytes C3 89 and é is C3 A9, so the
    // reader has to change whole characters.
    const LanguageSet set = LanguageSet::Read("test", "CAMIÓN = lorry\n"
                                                      "Œuvre = work\n"
                                                      "ÉTÉ = summer\n");
    // Keys are stored small, letter by letter: the accented capitals too, and the bytes stay UTF-8.
    for (const char* key : {"camión", "œuvre", "été"})
        EXPECT_NE(Find(set, key), nullptr) << key;
    EXPECT_EQ(set.size(), 3u);
}

TEST(LanguageSetTest, LoadReadsAFileAndRefusesOneThatIsMissingOrHuge) {
    const TempFolder folder;
    const std::filesystem::path& dir = folder.Path();
    {
        // This unnamed stream closes at the end of its statement, and big closes with the block,
        // so both files are complete on disk before Load opens them.
        std::ofstream(dir / "ok.lang") << "key = valor\n";
        std::ofstream big(dir / "big.lang");
        // One byte over the limit is the smallest size to be refused. The filling is one long
        // note, which would be valid text, so size is the sole reason for refusal.
        big << std::string(LanguageSet::MAX_FILE_BYTES + 1, '#');
    }
    LogCapture log;
    // The first argument is the path to open; the second is the name that the set and the log
    // messages carry.
    const auto ok = LanguageSet::Load(dir / "ok.lang", "lang/ok.lang");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->name(), "lang/ok.lang");
    EXPECT_NE(ok->Find("key"), nullptr);
    EXPECT_EQ(LanguageSet::Load(dir / "none.lang", "lang/none.lang"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "lang/none.lang: can't be read"));
    EXPECT_EQ(LanguageSet::Load(dir / "big.lang", "lang/big.lang"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "lang/big.lang: larger than"));
}

} // namespace
} // namespace zorbel
