/*
 * Holds its clock while there is no page; after a long frame it catches up by running every
 * overdue step.
 */
#include "scoring/results/StatsTimelinePlayer.h"

#include "engine/Time.h"

namespace zorbel {

void StatsTimelinePlayer::Update() {
    StatsUI* ui = page.Get();
    if (!ui || finished()) return;
    m_time += Time::deltaTime();
    while (m_next < timeline.steps.size() && timeline.steps[m_next].at <= m_time)
        StatsTimeline::Run(*ui, timeline.steps[m_next++]);
}

} // namespace zorbel
