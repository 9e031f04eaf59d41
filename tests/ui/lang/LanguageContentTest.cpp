/*
 * Holds the shipped language tables against the game's own sources and fonts. One half scans the
 * source tree with regular expressions for the texts that pages name; the other is a fixture that
 * loads the tables once per test. The tests then compare the two: each key must be found with the
 * same English and the same number places, the tables must agree among themselves, and each
 * character must have a glyph in the fonts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameSceneFixture.h"
#include "engine/ui/Font.h"
#include "ui/art/fonts/ArcadeFonts.h"
#include "ui/lang/LanguageKey.h"
#include "ui/lang/LanguageManager.h"

namespace zorbel {
namespace {

// The scan looks for "src" beside this directory, so the content has to stay in the source tree's
// root.
const std::filesystem::path CONTENT = ZORBEL_CONTENT_DIR;

/// A text a page's table names in the game's sources.
struct SourceText {
    std::string key, english, file;
};

// Read as binary, so offsets and line ends are those of the file. A file that can't be opened
// gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Turns the inside of a C++ literal into the text it stands for. A backslash followed by n becomes
// a line feed; after any other backslash the next character is kept as it is, so \" gives a quote.
// A backslash at the very end stays.
std::string Unquote(const std::string& literal) {
    std::string out;
    for (std::size_t i = 0; i < literal.size(); ++i) {
        if (literal[i] == '\\' && i + 1 < literal.size()) {
            const char c = literal[++i];
            out += c == 'n' ? '\n' : c;
        } else {
            out += literal[i];
        }
    }
    return out;
}

/// Every {key, English} entry of every PageText table in src/, wherever it is and however it is laid out.
std::vector<SourceText> PageTextsInSources() {
    // Matches from the type name to the opening brace of an array, with or without a size or an
    // equals sign. A single PageText without brackets is not a table and is passed over.
    static const std::regex table(R"(PageText\s+\w+\s*\[\s*\w*\s*\]\s*=?\s*\{)");
    // A backslash takes the next character with it, so an escaped quote doesn't end the string.
    // The raw string needs its "re" delimiter because the pattern itself contains a parenthesis
    // followed by a quote.
    static const std::regex entry(R"re(\{\s*"((?:[^"\\]|\\.)*)"\s*,\s*"((?:[^"\\]|\\.)*)"\s*\})re");
    std::vector<SourceText> texts;
    for (const auto& file : std::filesystem::recursive_directory_iterator(CONTENT.parent_path() / "src")) {
        const std::string ext = file.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        const std::string source = ReadFile(file.path());
        for (auto t = std::sregex_iterator(source.begin(), source.end(), table); t != std::sregex_iterator();
             ++t) {
            // The body runs from just after the table's opening brace to the first "};". In a
            // table ending in "}};" that is the second brace, so the last entry keeps its own.
            // Without an end, substr stops at the end of the file.
            const std::size_t begin = static_cast<std::size_t>(t->position() + t->length());
            const std::size_t end = source.find("};", begin);
            const std::string body = source.substr(begin, end - begin);
            // The matches point into the body, so it must be a named string that outlives the
            // loop.
            for (auto e = std::sregex_iterator(body.begin(), body.end(), entry); e != std::sregex_iterator();
                 ++e)
                texts.push_back({Unquote((*e)[1]), Unquote((*e)[2]), file.path().filename().string()});
        }
    }
    return texts;
}

/// The "{0}", "{1}" places of a text.
std::multiset<std::string> Places(const std::string& text) {
    // A multiset ignores order but counts repeats: "{1} of {0}" agrees with "{0} of {1}", while
    // "{0} {0}" does not agree with "{0}".
    static const std::regex place(R"(\{\d+\})");
    std::multiset<std::string> places;
    for (auto p = std::sregex_iterator(text.begin(), text.end(), place); p != std::sregex_iterator(); ++p)
        places.insert(p->str());
    return places;
}

/// The four shipped tables, read as the game reads them (a line that can't be read fails the test).
class ShippedTablesTest : public scenetest::GameSceneTest {
protected:
    // Fatal assertions can't be used in a constructor, so a table that doesn't load is reported
    // and left out of the map. The log is captured before the first load, and each line in it
    // becomes a failure.
    ShippedTablesTest() {
        LogCapture log;
        for (const LanguageManager::Shipped& shipped : LanguageManager::Languages()) {
            auto set = LanguageSet::Load(CONTENT / "lang" / shipped.file, shipped.file);
            EXPECT_NE(set, nullptr) << shipped.file;
            if (set) tables.emplace(shipped.file, std::move(set));
        }
        for (const LogEntry& line : log.Entries())
            ADD_FAILURE() << "reading the tables logged: " << line.message;
    }
    std::map<std::string, std::shared_ptr<LanguageSet>> tables;
};

TEST_F(ShippedTablesTest, EveryKeyAPageNamesIsInAllFourTablesWithItsEnglishAndItsPlaces) {
    const std::vector<SourceText> texts = PageTextsInSources();
    // The scan must see the tables it is meant to check.
    ASSERT_TRUE(
        std::any_of(texts.begin(), texts.end(), [](const SourceText& t) { return t.key == "pause_title"; }));
    // Points into the vector above, which must not change while this map is in use.
    std::map<std::string, const SourceText*> firstUse;
    for (const SourceText& text : texts) {
        SCOPED_TRACE(text.file + ": " + text.key);
        // One key, one English, or the English table can hold only one of them.
        auto [first, isNew] = firstUse.emplace(text.key, &text);
        if (!isNew) {
            EXPECT_EQ(text.english, first->second->english) << "the key is also in " << first->second->file;
        }
        for (const auto& [file, set] : tables) {
            const std::string* translation = set->Find(LanguageKey::ForLookup(text.key));
            // Fatal, since the pointer is dereferenced next; the first missing translation ends
            // the whole test.
            ASSERT_NE(translation, nullptr) << "missing from " << file;
            EXPECT_EQ(Places(*translation), Places(text.english))
                << file << " has \"" << *translation << "\"";
            if (file == "en.lang") {
                EXPECT_EQ(*translation, text.english) << "the English table differs from the code";
            }
        }
    }
}

TEST_F(ShippedTablesTest, TheFourTablesHaveTheSameKeysAndPlaces) {
    // Throws if the English table did not load, which fails the test.
    const LanguageSet& english = *tables.at("en.lang");
    for (const auto& [file, set] : tables) {
        for (const auto& [key, text] : english.traductions) {
            const std::string* translation = set->Find(key);
            ASSERT_NE(translation, nullptr) << key << " is missing from " << file;
            EXPECT_EQ(Places(*translation), Places(text)) << key << " in " << file;
            EXPECT_FALSE(translation->empty()) << key << " in " << file;
        }
        // Every English key was found above, so an equal count means that the two key sets are the
        // same.
        EXPECT_EQ(set->size(), english.size()) << file << " has keys English lacks";
    }
}

// Decodes UTF-8 into code points. The first byte tells how many bytes follow, and each of those
// adds six bits: "é" is C3 A9, so C3 & 1F gives 3, and 3 << 6 | 29 (hex) gives E9. A sequence cut
// off by the end of the text yields the bits read so far.
std::u32string Decode(const std::string& text) {
    std::u32string codes;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        codes += c;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return codes;
}

TEST_F(ShippedTablesTest, EveryCharacterOfEveryTableHasAGlyphInEveryFontThatDrawsTexts) {
    const std::shared_ptr<Font> label = Font::Default();
    ASSERT_NE(label, nullptr);
    const struct {
        const char* name;
        std::shared_ptr<AtlasFont> font;
    } atlases[] = {{"HUD", ArcadeFonts::Hud()}, {"title", ArcadeFonts::Title()}};
    static const std::regex place(R"(\{\d+\})");
    // What the tables hold, and every letter and mark the four languages write, for the translations to come.
    std::vector<std::pair<std::string, std::string>> texts = {
        {"Spanish", "ÁÉÍÓÚÜÑáéíóúüñ¡!¿?"},
        {"French", "ÀÂÆÇÈÉÊËÎÏÔŒÙÛÜŸàâæçèéêëîïôœùûüÿ«»"},
        {"Portuguese", "ÀÁÂÃÇÉÊÍÓÔÕÚàáâãçéêíóôõú"},
    };
    for (const auto& [file, set] : tables)
        for (const auto& [key, text] : set->traductions)
            texts.emplace_back(file + " " + key, std::regex_replace(text, place, "")); // places are filled in
    for (const auto& [where, text] : texts) {
        for (const char32_t c : Decode(text)) {
            if (c == U'\n') continue;
            EXPECT_NE(label->Find(c), nullptr)
                << where << ": U+" << std::hex << int(c) << " is not in the label font";
            for (const auto& atlas : atlases) {
                // The space needs an entry in the font but no picture; any other character needs
                // both.
                const FontData* glyph = atlas.font->Find(c);
                EXPECT_TRUE(glyph && (glyph->sprite || c == U' '))
                    << where << ": U+" << std::hex << int(c) << " is not in the " << atlas.name << " font";
            }
        }
    }
}

} // namespace
} // namespace zorbel
