/*
 * Numbers the rider's sound channels and turns a channel into its name. The values run from 0
 * without gaps, so a channel's value is also its index in a table of PLAYER_AUDIO_EVENT_COUNT
 * entries.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace zorbel {

/// The rider's sound channels.
enum class PlayerAudioEvents : std::int32_t {
    None = 0,
    EngineAcceleration = 1,
    EngineAcceleration2 = 2,
    Nitro = 3,
    Crash = 4,
    EngineIdle = 5,
    EngineMaxSpeed = 6,
    Switch = 7,
    Wind = 8,
    RoadEdge = 9,
    Brake = 10,
};

// One more than the highest value, with None counted. A new channel must raise it and add its name
// at the matching position below.
inline constexpr int PLAYER_AUDIO_EVENT_COUNT = 11;

/// The channel's name (its sound object is called so); empty for a value outside the list.
constexpr std::string_view PlayerAudioEventName(PlayerAudioEvents event) {
    constexpr std::string_view NAMES[PLAYER_AUDIO_EVENT_COUNT] = {"None",
                                                                  "EngineAcceleration",
                                                                  "EngineAcceleration2",
                                                                  "Nitro",
                                                                  "Crash",
                                                                  "EngineIdle",
                                                                  "EngineMaxSpeed",
                                                                  "Switch",
                                                                  "Wind",
                                                                  "RoadEdge",
                                                                  "Brake"};
    const auto i = static_cast<std::int32_t>(event);
    // The range is checked before the table is read: 10 gives "Brake", while -1 or 11 gives an
    // empty view.
    return i >= 0 && i < PLAYER_AUDIO_EVENT_COUNT ? NAMES[i] : std::string_view{};
}

} // namespace zorbel
