#pragma once

#include <string>
#include <string_view>

namespace zorbel {

/// How the language tables compare keys: without regard to case (for every letter the four languages
/// write, accented capitals and Œ included, not only ASCII), with line breaks and colour tags out of the way.
class LanguageKey {
public:
    LanguageKey() = delete;

    /// `text` with every capital letter made small, code point by code point; anything else, malformed
    /// UTF-8 included, is copied as it is.
    static std::string Lower(std::string_view text);
    /// The form a table stores its keys in: lower-cased, line feeds dropped.
    static std::string ForTable(std::string_view key);
    /// The form a lookup searches for: lower-cased, each line feed a space, carriage returns and colour tags
    /// dropped.
    static std::string ForLookup(std::string_view key);
    /// True when ForLookup would hand `key` back unchanged, so a lookup can skip making a copy.
    static bool IsPlain(std::string_view key);
    /// `text` without its colour tags: "<color=...>" (any value up to the next '>') and "</color>", the word
    /// in any case.
    static std::string RemoveColors(std::string_view text);
};

} // namespace zorbel
