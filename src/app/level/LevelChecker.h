/*
 * Pulls typed values out of a parsed JSON level document, testing each one's type and range before
 * it reaches the caller's variable. The readers return true for a good value or an optional absent
 * one and false after a failure, so callers can chain them with || and stop at the first. Object
 * and Array return pointers instead, and there failed() tells an absent key from a bad one. Errors
 * and warnings gather in one LevelLoadResult, whose error text doubles as the failed state.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/level/LevelFormat.h"

namespace zorbel {

/// Walks one level document, keeping the first error and every unknown-key warning.
class LevelChecker {
public:
    using Json = nlohmann::json;

    /// A number as the messages write it.
    static std::string Number(double v) {
        // A stream drops trailing zeros, so a limit of 40 reads as 40 where std::to_string would
        // give 40.000000.
        std::ostringstream out;
        out << v;
        return out.str();
    }

    // The result is held by reference and must outlive the checker; an error already in it counts
    // as a failure from the start.
    LevelChecker(std::string file, LevelLoadResult& result) : m_file(std::move(file)), m_result(result) {}

    bool failed() const { return !m_result.error.empty(); }

    // Later calls leave the first message in place. The constant false lets a reader report and
    // return in one statement.
    bool Fail(const std::string& field, const std::string& reason) {
        if (!failed()) m_result.error = m_file + ": '" + field + "' " + reason;
        return false;
    }

    void WarnUnknown(const Json& object, const std::string& prefix,
                     std::initializer_list<const char*> known) {
        for (const auto& item : object.items()) {
            bool found = false;
            for (const char* k : known)
                if (item.key() == k) found = true;
            if (!found)
                m_result.warnings.push_back(m_file + ": unknown key '" + prefix + item.key() +
                                            "' is ignored");
        }
    }

    // Each reader leaves `out` alone when the key is absent and `required` is false.
    bool Bool(const Json& object, const char* key, const std::string& field, bool& out) {
        auto it = object.find(key);
        if (it == object.end()) return true;
        if (!it->is_boolean()) return Fail(field, "must be true or false");
        out = it->get<bool>();
        return true;
    }

    bool Integer(const Json& object, const char* key, const std::string& field, std::int64_t& out,
                 std::int64_t lo, std::int64_t hi, bool required = false) {
        auto it = object.find(key);
        if (it == object.end()) return required ? Fail(field, "is missing") : true;
        if (!it->is_number_integer()) return Fail(field, "must be a whole number");
        // Unsigned values past the signed range are out of any range we allow.
        bool inRange;
        std::int64_t value = 0;
        // nlohmann stores parsed non-negative integers as unsigned. Testing against hi before the
        // cast matters: 18446744073709551615 would turn into -1 as signed and could pass a range
        // that includes -1.
        if (it->is_number_unsigned()) {
            auto u = it->get<std::uint64_t>();
            inRange = u <= static_cast<std::uint64_t>(hi) && static_cast<std::int64_t>(u) >= lo;
            value = static_cast<std::int64_t>(u);
        } else {
            value = it->get<std::int64_t>();
            inRange = value >= lo && value <= hi;
        }
        if (!inRange)
            return Fail(field, "must be between " + std::to_string(lo) + " and " + std::to_string(hi) +
                                   ", not " + it->dump());
        out = value;
        return true;
    }

    bool Int(const Json& object, const char* key, const std::string& field, int& out, int lo, int hi) {
        // Starting from the current value means an absent key writes the same number back; the int
        // limits make the narrowing cast lossless.
        std::int64_t value = out;
        if (!Integer(object, key, field, value, lo, hi)) return false;
        out = static_cast<int>(value);
        return true;
    }

    bool Float(const Json& object, const char* key, const std::string& field, float& out, float lo, float hi,
               bool required = false) {
        auto it = object.find(key);
        if (it == object.end()) return required ? Fail(field, "is missing") : true;
        if (!it->is_number()) return Fail(field, "must be a number");
        const double value = it->get<double>();
        // NaN compares false with both limits, so only isfinite stops it. The test runs on the
        // double, before narrowing.
        if (!std::isfinite(value) || value < lo || value > hi)
            return Fail(field,
                        "must be between " + Number(lo) + " and " + Number(hi) + ", not " + it->dump());
        out = static_cast<float>(value);
        return true;
    }

    bool String(const Json& object, const char* key, const std::string& field, std::string& out,
                std::size_t maxLength) {
        auto it = object.find(key);
        if (it == object.end()) return true;
        if (!it->is_string()) return Fail(field, "must be text");
        const auto& text = it->get_ref<const std::string&>();
        // size() counts bytes, so a two-byte UTF-8 letter uses two of the limit.
        if (text.size() > maxLength)
            return Fail(field, "must be at most " + std::to_string(maxLength) + " characters long");
        out = text;
        return true;
    }

    // An optional nested object: null when absent, and a failure when present but not an object.
    const Json* Object(const Json& parent, const char* key, const std::string& field, bool required) {
        auto it = parent.find(key);
        if (it == parent.end()) {
            if (required) Fail(field, "is missing");
            return nullptr;
        }
        if (!it->is_object()) {
            Fail(field, "must be an object");
            return nullptr;
        }
        // Points into the parent document, so it is valid only while that document lives
        // unchanged.
        return &*it;
    }

    const Json* Array(const Json& parent, const char* key, const std::string& field, bool required,
                      std::size_t maxSize) {
        auto it = parent.find(key);
        if (it == parent.end()) {
            if (required) Fail(field, "is missing");
            return nullptr;
        }
        if (!it->is_array()) {
            Fail(field, "must be a list");
            return nullptr;
        }
        // Only the count is tested here; checking each entry's type is left to the caller.
        if (it->size() > maxSize) {
            Fail(field,
                 "has " + std::to_string(it->size()) + " entries (at most " + std::to_string(maxSize) + ")");
            return nullptr;
        }
        return &*it;
    }

private:
    std::string m_file;
    LevelLoadResult& m_result;
};

} // namespace zorbel
