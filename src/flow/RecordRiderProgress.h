#pragma once

#include "rider/RiderProgress.h"

namespace zorbel {

/// What the rider reads of the progress record: the saved upgrade rows of the selected motorcycle, and the
/// race's statistics flags it raises (read by the achievements at the level's end).
class RecordRiderProgress final : public RiderProgress {
public:
    int32_t Engine() const override;
    int32_t Nitro() const override;
    int32_t Jump() const override;
    int32_t Shield() const override;
    void SetCrashEdge() override;
    void SetCrash() override;
    void SetBreakPressed() override;
    void SetNitroPressed() override;
};

} // namespace zorbel
