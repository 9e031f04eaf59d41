#pragma once

#include <string>

namespace zorbel {

/// What the rider controller asks of the rider's model, sound, race statistics and achievements. Those parts
/// implement it on the rider's object; a rider without them simply does without (tests record the calls).
class IPlayerPresentation {
public:
    virtual ~IPlayerPresentation() = default;
    /// The model blinks while the rider is invulnerable.
    virtual void SetBlinking(bool on) = 0;
    /// The model's landing flag: the rider touched down after a flight.
    virtual void SetLand() = 0;
    /// The rider's crash sound.
    virtual void PlayCrashSound() = 0;
    /// Posts a named audio event on the rider's object.
    virtual void PostAudioEvent(const std::string& event) = 0;
    /// Advances the achievement that counts crashes.
    virtual void AdvanceCrashAchievement(int steps) = 0;
};

} // namespace zorbel
