#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zorbel {

/// One language's table of texts, read from a content file of lines `key = text`: the authored pairs in
/// their order, and the dictionary built from them that lookups use (keys compared without regard to case).
///
/// The file: one text a line; the key is everything before the first '=', the text everything after it,
/// both trimmed of spaces; "\n" in either is a line break and "\\" a backslash; empty lines and lines that
/// start with '#' are notes. A line that can't be read is logged with its number and left out.
class LanguageSet {
public:
    /// An authored pair, and the line of the file it came from (0 when made in code).
    struct DataElement {
        std::string key;
        std::string data;
        int line = 0;
    };

    /// The largest table file read (a bigger one is refused as it is).
    static constexpr std::size_t MAX_FILE_BYTES = 4u << 20;

    /// Reads the pairs of a table's text and builds the dictionary. `name` names the table in messages.
    static LanguageSet Read(std::string name, std::string_view text);
    /// Reads the table file at `path`; null (logged) when it can't be read at all.
    static std::shared_ptr<LanguageSet> Load(const std::filesystem::path& path, std::string name);

    /// Builds `traductions` from `m_keys`, in order. A key already present is logged and left out, and the
    /// pairs after it still go in: a slip in one line costs that line only.
    void OnEnable();
    /// The text of a key in lookup form (LanguageKey::ForLookup), or null.
    const std::string* Find(std::string_view lookupKey) const;

    const std::string& name() const { return m_name; }
    std::size_t size() const { return traductions.size(); }

    std::vector<DataElement> m_keys;

    /// Lookups take a string_view without making a string.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> traductions;

private:
    std::string m_name;
};

} // namespace zorbel
