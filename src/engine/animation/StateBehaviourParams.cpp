/*
 * Typed lookups over a behaviour's named values. A getter returns the stored value only when it
 * has the matching type, and the caller's fallback otherwise, so neither a missing name nor a
 * wrong type raises an error.
 */
#include "engine/animation/StateBehaviourParams.h"

#include <cmath>

namespace zorbel {

float StateBehaviourParams::GetFloat(std::string_view name, float fallback) const {
    auto it = m_values.find(name);
    if (it == m_values.end()) return fallback;
    if (const double* d = std::get_if<double>(&it->second)) return static_cast<float>(*d);
    return fallback;
}

int StateBehaviourParams::GetInt(std::string_view name, int fallback) const {
    auto it = m_values.find(name);
    if (it == m_values.end()) return fallback;
    // Rounds to nearest with halves away from zero: 2.5 gives 3 and -2.5 gives -3, where a bare
    // cast would cut to 2 and -2.
    if (const double* d = std::get_if<double>(&it->second)) return static_cast<int>(std::lround(*d));
    return fallback;
}

bool StateBehaviourParams::GetBool(std::string_view name, bool fallback) const {
    auto it = m_values.find(name);
    if (it == m_values.end()) return fallback;
    // Numbers are not converted, so a stored 1 yields the fallback, not true.
    if (const bool* b = std::get_if<bool>(&it->second)) return *b;
    return fallback;
}

std::string StateBehaviourParams::GetString(std::string_view name, std::string fallback) const {
    auto it = m_values.find(name);
    if (it == m_values.end()) return fallback;
    if (const std::string* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

} // namespace zorbel
