/*
 * Checks the fields of a parsed JSON document and adds each problem as a line of text to a list
 * the caller owns. Object tests a value's shape and keys; the typed readers Float, Int, Bool and
 * Text look a key up through Field, test its type before converting it, and report through Fail. A
 * failed check returns false and the caller may carry on, so one pass can gather many problems.
 */
#include "core/ContentChecker.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace zorbel {

void ContentChecker::Fail(const std::string& path, const std::string& reason) {
    m_errors.push_back(Log::Cat(m_file, ": ", path, ": ", reason));
}

std::string ContentChecker::Join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// Nests with Join: Item("levels", 2) gives "levels[2]", and joining "maxTime" to that gives
// "levels[2].maxTime".
std::string ContentChecker::Item(const std::string& path, std::size_t index) {
    return Log::Cat(path, "[", index, "]");
}

void ContentChecker::Unknown(const Json& obj, const std::string& path,
                             std::initializer_list<std::string_view> known) {
    // Needs an object: key() throws on an array's iterator, which is why Object tests the type
    // before calling this.
    for (auto it = obj.begin(); it != obj.end(); ++it)
        if (std::find(known.begin(), known.end(), it.key()) == known.end())
            Fail(Join(path, it.key()), "unknown field");
}

bool ContentChecker::Object(const Json& j, const std::string& path,
                            std::initializer_list<std::string_view> known) {
    if (!j.is_object()) {
        Fail(path, "must be an object");
        return false;
    }
    Unknown(j, path, known);
    return true;
}

// The result points into obj, so it is good only while that value stays alive and unchanged. A key
// holding null counts as present and goes on to the caller's type check.
const ContentChecker::Json* ContentChecker::Field(const Json& obj, const std::string& path, const char* key,
                                                  const char* missing) {
    auto it = obj.find(key);
    if (it != obj.end()) return &*it;
    if (missing) Fail(Join(path, key), missing);
    return nullptr;
}

bool ContentChecker::Float(const Json& obj, const std::string& path, const char* key, Range range, float& out,
                           const char* missing) {
    const Json* v = Field(obj, path, key, missing);
    if (!v) return false;
    const std::string at = Join(path, key);
    if (!v->is_number()) {
        Fail(at, "must be a number");
        return false;
    }
    const double d = v->get<double>();
    // Must come before the cast: converting a double such as 1e39 to a float that cannot hold it
    // is undefined behaviour.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        Fail(at, "must be a finite number");
        return false;
    }
    const auto f = static_cast<float>(d);
    out = f;
    // Compared as floats so that a value equal to the limit passes: 0.1 in the file narrows to
    // exactly 0.1f, while as a double it lies just below a lo of 0.1f.
    if (range.aboveLo ? !(f > range.lo) : f < range.lo) {
        Fail(at, Log::Cat("must be ", range.aboveLo ? "more than " : "at least ", range.lo));
        return false;
    }
    if (f > range.hi) {
        Fail(at, Log::Cat("must be at most ", range.hi));
        return false;
    }
    return true;
}

bool ContentChecker::Int(const Json& obj, const std::string& path, const char* key, std::int64_t lo,
                         std::int64_t hi, IntWords words, std::int64_t& out, const char* missing) {
    const Json* v = Field(obj, path, key, missing);
    if (!v) return false;
    const std::string at = Join(path, key);
    // Goes by how the number was parsed, so 3.0 is refused although its value is whole.
    if (!v->is_number_integer()) {
        Fail(at, "must be a whole number");
        return false;
    }
    // Unsigned values past the signed range are out of any range we allow.
    const bool huge = v->is_number_unsigned() && v->get<std::uint64_t>() > static_cast<std::uint64_t>(hi);
    // Above the signed range this wraps: 18446744073709551615 becomes -1, which would pass a lo of
    // -5, so huge is worked out from the unsigned value.
    const std::int64_t n = v->get<std::int64_t>();
    if (huge || n < lo || n > hi) {
        switch (words) {
        case IntWords::FromTo:
            Fail(at, Log::Cat("must be from ", lo, " to ", hi));
            break;
        case IntWords::To:
            Fail(at, Log::Cat("must be ", lo, " to ", hi));
            break;
        case IntWords::Between:
            Fail(at, Log::Cat("must be between ", lo, " and ", hi));
            break;
        }
        return false;
    }
    out = n;
    return true;
}

bool ContentChecker::Bool(const Json& obj, const std::string& path, const char* key, bool& out,
                          const char* missing) {
    const Json* v = Field(obj, path, key, missing);
    if (!v) return false;
    if (!v->is_boolean()) {
        Fail(Join(path, key), "must be true or false");
        return false;
    }
    out = v->get<bool>();
    return true;
}

bool ContentChecker::Text(const Json& obj, const std::string& path, const char* key, std::string& out,
                          const char* notText, const char* missing) {
    const Json* v = Field(obj, path, key, missing);
    if (!v) return false;
    if (!v->is_string() || v->get<std::string>().empty()) {
        Fail(Join(path, key), notText);
        return false;
    }
    out = v->get<std::string>();
    return true;
}

} // namespace zorbel
