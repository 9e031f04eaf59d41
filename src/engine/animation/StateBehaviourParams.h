#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace zorbel {

/// The authored settings of one state behaviour ("count": 3, "parameterName": "pose"), read by its factory.
class StateBehaviourParams {
public:
    using Value = std::variant<double, bool, std::string>;

    void Set(std::string name, Value value) { m_values[std::move(name)] = std::move(value); }
    bool Has(std::string_view name) const { return m_values.find(name) != m_values.end(); }

    /// The value as asked for, or the fallback when it is missing or of another kind.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    int GetInt(std::string_view name, int fallback = 0) const;
    bool GetBool(std::string_view name, bool fallback = false) const;
    std::string GetString(std::string_view name, std::string fallback = {}) const;

    const std::map<std::string, Value, std::less<>>& values() const { return m_values; }

private:
    std::map<std::string, Value, std::less<>> m_values;
};

} // namespace zorbel
