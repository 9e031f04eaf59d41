#pragma once

namespace zorbel {

/// What the rider asks of the race statistics and achievements: the crash flag of this race, and the
/// achievements that count crashes and deaths. A rider without them does without.
class IRiderStats {
public:
    virtual ~IRiderStats() = default;
    /// The race statistics flag "crashed into something during this race".
    virtual void SetCrashStat() = 0;
    /// Advances the achievement that counts crashes.
    virtual void AdvanceCrashAchievement(int steps) = 0;
    /// Advances the achievement that counts deaths by zero health.
    virtual void AdvanceDeathAchievement(int steps) = 0;
};

} // namespace zorbel
