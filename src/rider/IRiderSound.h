#pragma once

#include <string>

namespace zorbel {

/// What the rider asks of its sound (the rider's audio part): the crash, the nitro, and named audio events
/// posted on the rider's object. A rider without sound does without.
class IRiderSound {
public:
    virtual ~IRiderSound() = default;
    /// The rider's crash sound.
    virtual void PlayCrashSound() = 0;
    /// Posts a named audio event on the rider's object.
    virtual void PostAudioEvent(const std::string& event) = 0;
    /// Plays (true) or stops (false) the nitro sound of the rider.
    virtual void SetNitroSound(bool on) = 0;
};

} // namespace zorbel
