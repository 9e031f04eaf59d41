#pragma once

#include <cstddef>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "scoring/results/StatsTimeline.h"

namespace zorbel {

class StatsUI;

/// Plays a timeline on the results page: each frame it runs, in order, every step whose second has come.
class StatsTimelinePlayer : public Component {
public:
    StatsTimeline timeline;
    Ref<StatsUI> page;

    /// Seconds since the page appeared, and how many steps have run.
    float time() const { return m_time; }
    std::size_t done() const { return m_next; }
    bool finished() const { return m_next >= timeline.steps.size(); }

    void Update() override;

private:
    float m_time = 0.0f;
    std::size_t m_next = 0;
};

} // namespace zorbel
