#pragma once

#include <string>

namespace zorbel {

/// What the rider's parts ask of its sound: the crash and nitro channels, named events posted on the rider,
/// the knocked-prop sound, and the engine pitch the rev needles follow. The rider's sound implements it on
/// the rider's object; a rider without one stays silent (tests record the calls).
class IPlayerSound {
public:
    virtual ~IPlayerSound() = default;
    /// The crash channel.
    virtual void PlayCrashSound() = 0;
    /// Plays (true) or stops (false) the nitro channel.
    virtual void SetNitroSound(bool on) = 0;
    /// Posts a named audio event on the rider's object.
    virtual void PostAudioEvent(const std::string& event) = 0;
    /// The sound of a loose prop the rider knocked.
    virtual void CallPhysicItemEvent() = 0;
    /// The engine's current pitch, never below 0.
    virtual float EnginePitch() const = 0;
};

} // namespace zorbel
