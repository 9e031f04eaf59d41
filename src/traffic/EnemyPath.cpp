/*
 * Follows one rail of the road as an index into that rail's points. Initialize or UpdateIndex
 * binds the rail and sets the index, Update steps it on as the vehicle nears each point, and
 * GetPoint turns it into a position. The points are borrowed from Road::instance, so the rail must
 * be bound again if the road replaces them.
 */
#include "traffic/EnemyPath.h"

#include <algorithm>

#include "road/Road.h"

namespace zorbel {

namespace {

RailType ClampRail(int32_t rail) {
    return static_cast<RailType>(std::clamp(rail, 0, Road::RAIL_COUNT - 1));
}

} // namespace

void EnemyPath::SetRail(RailType rail) {
    m_rail = ClampRail(static_cast<int32_t>(rail));
    Rail = m_rail;
    LeftRail = ClampRail(static_cast<int32_t>(m_rail) - 1);
    RightRail = ClampRail(static_cast<int32_t>(m_rail) + 1);
    // Cleared first, so a missing road or rail leaves no pointer to the previous rail's points.
    m_points = nullptr;
    m_pointsCount = 0;
    if (Road::instance && Road::instance->rails) {
        const auto& rails = *Road::instance->rails;
        const auto index = static_cast<std::size_t>(m_rail);
        if (index < rails.size()) {
            m_points = &rails[index].points;
            m_pointsCount = static_cast<int32_t>(m_points->size());
        }
    }
}

void EnemyPath::Initialize(int32_t indexPath, int32_t offset, RailType rail) {
    SetRail(rail);
    m_currentIndex = indexPath + offset;
}

void EnemyPath::UpdateIndex(const Vector3&, int32_t offset, RailType rail) {
    SetRail(rail);
    m_currentIndex += offset;
}

void EnemyPath::Update(const Vector3& position) {
    // The index may go one past the end: with 50 points it stops at 50, which fires onFinishPath,
    // while GetPoint still returns point 49.
    if (Vector3::Distance(position, CurrentWayPoint()) < MIN_DISTANCE)
        m_currentIndex = std::clamp(m_currentIndex + 1, 0, m_pointsCount);
    if (m_currentIndex == m_pointsCount) onFinishPath();
    Rail = m_rail;
    LeftRail = ClampRail(static_cast<int32_t>(m_rail) - 1);
    RightRail = ClampRail(static_cast<int32_t>(m_rail) + 1);
}

Vector3 EnemyPath::GetPoint(int32_t offset) const {
    if (!m_points || m_pointsCount == 0) return Vector3::zero;
    const int32_t index = std::min(m_currentIndex + offset, m_pointsCount - 1);
    return (*m_points)[static_cast<std::size_t>(std::max(index, 0))];
}

} // namespace zorbel
