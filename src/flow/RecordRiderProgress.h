#pragma once

#include "rider/RiderProgress.h"

namespace zorbel {

/// What the rider reads of the progress record: the saved upgrade rows of the selected motorcycle, and the
/// race's statistics flags it raises (read by the achievements at the level's end), the saved outfit and
/// paint, and the steps of the crash and death achievements, handed to the services.
class RecordRiderProgress final : public RiderProgress {
public:
    int32_t Engine() const override;
    int32_t Nitro() const override;
    int32_t Jump() const override;
    int32_t Shield() const override;
    int32_t CharacterSkin() const override;
    int32_t MotocycleSkin() const override;
    void SetCrashEdge() override;
    void SetCrash() override;
    void SetBreakPressed() override;
    void SetNitroPressed() override;
    void AdvanceCrashAchievement(int steps) override;
    void AdvanceDeathAchievement(int steps) override;

    /// The step achievements' keys in the services' catalogue.
    static constexpr const char* CRASH_ACHIEVEMENT = "achievement_crash_dummy";
    static constexpr const char* DEATH_ACHIEVEMENT = "achievement_hardheaded";
};

} // namespace zorbel
