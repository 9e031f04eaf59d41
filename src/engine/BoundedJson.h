#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zorbel {

/// The one way content files are read: JSON with bounds on its size and its nesting. The parser walks a file
/// without recursing, but copying, printing or comparing a value recurses once per level, so a value nested
/// deep enough (a few hundred kilobytes of brackets) would overflow the stack wherever it went next.
class BoundedJson {
public:
    using Json = nlohmann::json;

    /// Largest content file read.
    static constexpr std::size_t MAX_BYTES = 4u << 20;
    /// Deepest nesting of objects and lists accepted; the game's files use fewer than ten levels.
    static constexpr int MAX_DEPTH = 64;

    enum class Problem { None, Unreadable, TooLarge, TooDeep, NotJson };

    /// A parsed document, or why there is none.
    struct Result {
        Json json;
        Problem problem = Problem::None;
        /// The parser's own words for a syntax error (where it broke).
        std::string detail;

        bool ok() const { return problem == Problem::None; }
        /// The problem as a message says it; `notJson` words a syntax error, so each file keeps the
        /// wording its authors know.
        std::string Why(std::string_view notJson = "is not valid JSON") const {
            return Words(problem, notJson);
        }
    };

    /// A problem as a message says it: "can't be read", "is larger than 4 MiB", "nests objects and lists
    /// deeper than 64 levels", or `notJson`.
    static std::string Words(Problem problem, std::string_view notJson = "is not valid JSON");

    /// Parses `text`, refusing it when it is larger than MAX_BYTES or nests deeper than MAX_DEPTH.
    static Result Parse(std::string_view text);
    /// Reads a whole file of at most MAX_BYTES into `text`; None when it was read.
    static Problem ReadFile(const std::filesystem::path& file, std::string& text);
    /// A value as a message shows it, whatever its size: numbers, booleans and null as written, a text quoted
    /// and cut short, an object or a list by its kind and size only.
    static std::string Describe(const Json& value);
};

} // namespace zorbel
