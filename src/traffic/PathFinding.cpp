/*
 * Tracks which point of its rail the object is heading for and destroys the object at the end of
 * the rail. CountWayPoints guards the rest by giving -1 without a usable rail. Point then returns
 * zero and Update does nothing.
 */
#include "traffic/PathFinding.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "road/Road.h"

namespace zorbel {

int32_t PathFinding::CountWayPoints() const {
    if (!Road::instance || !Road::instance->rails) return -1;
    const auto& rails = *Road::instance->rails;
    if (m_railIndex < 0 || m_railIndex >= static_cast<int32_t>(rails.size())) return -1;
    return static_cast<int32_t>(rails[static_cast<std::size_t>(m_railIndex)].points.size()) - 1;
}

Vector3 PathFinding::Point(int32_t index) const {
    const int32_t last = CountWayPoints();
    if (last < 0) return Vector3::zero;
    const auto& points = (*Road::instance->rails)[static_cast<std::size_t>(m_railIndex)].points;
    return points[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

Vector3 PathFinding::WayPoint() const {
    return Point(std::min(m_index, CountWayPoints()));
}

Vector3 PathFinding::NextWayPoint() const {
    return Point(std::min(m_index + 1, CountWayPoints()));
}

void PathFinding::UpdateIndex(int32_t amount) {
    m_index = Road::SearchBestIndex(transform()->position(), m_railIndex, 0, Road::WHOLE_RAIL) + amount;
}

void PathFinding::Update() {
    const int32_t last = CountWayPoints();
    if (last < 0) return;
    if (Vector3::Distance(transform()->position(), WayPoint()) < minDistance)
        m_index = std::clamp(m_index + 1, 0, last);
    // `last` is an index, not a count: on a rail of 20 points, coming within minDistance of point
    // 18 sets 19 and destroys the object in that same update.
    if (m_index == last) Object::Destroy(gameObject());
}

} // namespace zorbel
