#pragma once

namespace zorbel {

/// The analytics service, as far as the save manager starts it.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void Initialize() = 0;
};

/// Analytics for builds without the service: does nothing.
class NullAnalyticsService final : public AnalyticsService {
public:
    void Initialize() override {}
};

} // namespace zorbel
