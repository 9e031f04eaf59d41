#pragma once

#include <cstdint>
#include <string_view>

namespace zorbel {

class GameObject;

/// The game's way of making a named sound: `AudioEvents::Post("pickup_coin", gameObject())`. What each name
/// sounds like is content (content/audio/events.json, read by the AudioSystem); an unknown name is logged
/// once and ignored, an empty one does nothing. Without a running engine nothing happens.
class AudioEvents {
public:
    AudioEvents() = delete;

    /// Plays the event on the object (null: where the listener is); an id for StopVoice, or 0.
    static std::uint64_t Post(std::string_view event, GameObject* object);
    /// Stops that event's voices on the object (null: all of them).
    static void Stop(std::string_view event, GameObject* object = nullptr);
    static void StopVoice(std::uint64_t id);
};

} // namespace zorbel
