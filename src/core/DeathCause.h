#pragma once

#include <cstdint>

namespace zorbel {

/// Why the rider died; carried by the PlayerDied broadcast.
enum class DeathCause : std::int32_t {
    Timeout = 0,
    ZeroHealth = 1,
    KillZoneEntered = 2,
};

/// The cause's name as written in the enumeration ("ZeroHealth"); empty for a value outside it.
constexpr const char* ToString(DeathCause cause) {
    switch (cause) {
    case DeathCause::Timeout:
        return "Timeout";
    case DeathCause::ZeroHealth:
        return "ZeroHealth";
    case DeathCause::KillZoneEntered:
        return "KillZoneEntered";
    }
    return "";
}

} // namespace zorbel
