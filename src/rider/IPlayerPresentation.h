#pragma once

namespace zorbel {

/// What the rider controller asks of the rider's model, race statistics and achievements (its sound is
/// IPlayerSound). Those parts implement it on the rider's object; a rider without them simply does without
/// (tests record the calls).
class IPlayerPresentation {
public:
    virtual ~IPlayerPresentation() = default;
    /// The model blinks while the rider is invulnerable.
    virtual void SetBlinking(bool on) = 0;
    /// The model's landing flag: the rider touched down after a flight.
    virtual void SetLand() = 0;
    /// Advances the achievement that counts crashes.
    virtual void AdvanceCrashAchievement(int steps) = 0;
};

} // namespace zorbel
