#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace zorbel {

/// Walks one JSON content file, collecting every problem as "<file>: <field path>: <reason>".
///
/// The field readers take an optional `missing` reason: null leaves an absent field alone (the caller's
/// default stays), otherwise an absent field is reported with that reason.
class ContentChecker {
public:
    using Json = nlohmann::json;

    static constexpr float INF = std::numeric_limits<float>::infinity();

    /// An allowed span of a number; `aboveLo` makes the low end exclusive.
    struct Range {
        float lo = -INF;
        float hi = INF;
        bool aboveLo = false;
    };

    /// How a whole number outside lo..hi is worded: "must be from 1 to 9", "must be 1 to 9" or
    /// "must be between 1 and 9" (each content file keeps the wording its players already see).
    enum class IntWords { FromTo, To, Between };

    ContentChecker(std::string_view file, std::vector<std::string>& errors)
        : m_file(file), m_errors(errors) {}

    /// Records one problem with the field at `path`.
    void Fail(const std::string& path, const std::string& reason);

    /// "path.key", or just "key" at the top of the file.
    static std::string Join(const std::string& path, std::string_view key);
    /// "path[index]".
    static std::string Item(const std::string& path, std::size_t index);

    /// Reports every key of `obj` not among `known`: an unknown field is most likely a typo.
    void Unknown(const Json& obj, const std::string& path, std::initializer_list<std::string_view> known);
    /// True when `j` is an object (its unknown fields are reported); reported and false otherwise.
    bool Object(const Json& j, const std::string& path, std::initializer_list<std::string_view> known);

    /// The field `key` of `obj`, or null when it is absent.
    const Json* Field(const Json& obj, const std::string& path, const char* key,
                      const char* missing = nullptr);

    /// A finite number within `range`. `out` takes any finite number, even one out of range, so that checks
    /// against it afterwards see what the file says; true only when the field is there and valid.
    bool Float(const Json& obj, const std::string& path, const char* key, Range range, float& out,
               const char* missing = nullptr);
    /// A whole number within lo..hi, written to `out` only when valid.
    bool Int(const Json& obj, const std::string& path, const char* key, std::int64_t lo, std::int64_t hi,
             IntWords words, std::int64_t& out, const char* missing = nullptr);
    /// true or false, written to `out` only when valid.
    bool Bool(const Json& obj, const std::string& path, const char* key, bool& out,
              const char* missing = nullptr);
    /// A text that is not empty, written to `out` only when valid; `notText` words the failure.
    bool Text(const Json& obj, const std::string& path, const char* key, std::string& out,
              const char* notText = "must be a non-empty text", const char* missing = nullptr);

private:
    std::string m_file;
    std::vector<std::string>& m_errors;
};

} // namespace zorbel
