#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/services/AnalyticsLog.h"

namespace zorbel {

/// The thin wrapper around the analytics service. It is active only once set up and while the player has
/// consented at the privacy prompt; while inactive every event is dropped without a trace (nothing is kept
/// for later).
class GoogleFirebase {
public:
    GoogleFirebase() = delete;

    /// Inactive at once; with the player's consent it becomes active on the main loop shortly after (the
    /// service's check), switches collection on and sends game_start.
    static void Initialize();
    static bool IsActive();

    static void SendEvent(std::string_view id);
    static void SendEvent(std::string_view id, std::span<const AnalyticsParameter> parameters);
    static void SendEvent(std::string_view id, std::string_view param, std::string_view value);
    static void SendEvent(std::string_view id, std::string_view param, float value);
    static void SendEvent(std::string_view id, std::string_view param, std::int32_t value);
    static void SendEvent(std::string_view id, std::string_view param, double value);
    static void SendEvent(std::string_view id, std::string_view param, std::int64_t value);

    /// The privacy prompt's answer: consent sets up (when Initialize ran) and activates; revoking stops at
    /// once and deletes everything recorded.
    static void OnConsentChanged(bool consented);
};

} // namespace zorbel
