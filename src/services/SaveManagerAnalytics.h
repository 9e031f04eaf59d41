#pragma once

#include "progress/AnalyticsService.h"

namespace zorbel {

/// Analytics as the save manager starts them.
class SaveManagerAnalytics final : public AnalyticsService {
public:
    void Initialize() override;
};

} // namespace zorbel
