#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace zorbel {

/// A parameter value as analytics services take them: text, 64-bit integer or double.
using AnalyticsValue = std::variant<std::string, std::int64_t, double>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

/// The platform's analytics service. Collection starts switched off: nothing is recorded until the game
/// switches it on (after the player's consent).
class AnalyticsLog {
public:
    virtual ~AnalyticsLog() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual bool collectionEnabled() const = 0;
    /// Records one event while collection is on; dropped otherwise.
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    /// Deletes everything recorded so far.
    virtual void Erase() = 0;
};

} // namespace zorbel
