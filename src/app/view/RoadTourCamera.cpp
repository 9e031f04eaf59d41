#include "app/view/RoadTourCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "road/Road.h"

namespace zorbel {

namespace {

// The centre rail, or null when the road has none worth touring.
const std::vector<Vector3>* CentreRail(const Road* road) {
    if (!road || !road->rails || static_cast<int>(road->rails->size()) <= Road::CENTER_RAIL_INDEX)
        return nullptr;
    const auto& points = (*road->rails)[Road::CENTER_RAIL_INDEX].points;
    return points.size() >= 2 ? &points : nullptr;
}

} // namespace

bool RoadTourCamera::Refresh() {
    const std::vector<Vector3>* rail = CentreRail(Road::instance);
    if (!rail) {
        if (!m_warned)
            Log::Warning(Log::Cat("RoadTourCamera on '", gameObject()->name(),
                                  "': no road with a centre rail to follow; the camera stays put"));
        m_warned = true;
        m_road = nullptr;
        m_lengths.clear();
        return false;
    }
    if (m_road == Road::instance && m_pointCount == rail->size() && !m_lengths.empty()) return true;
    m_road = Road::instance;
    m_pointCount = rail->size();
    m_lengths.assign(rail->size(), 0.0f);
    for (std::size_t i = 1; i < rail->size(); ++i)
        m_lengths[i] = m_lengths[i - 1] + Vector3::Distance((*rail)[i - 1], (*rail)[i]);
    m_warned = false;
    return m_lengths.back() > 0.0f;
}

bool RoadTourCamera::PointAt(float metres, Vector3& point) {
    if (!Refresh()) return false;
    const std::vector<Vector3>& rail = *CentreRail(Road::instance);
    const float s = std::clamp(metres, 0.0f, m_lengths.back());
    // The first running length past s closes the segment s falls in.
    auto next = std::upper_bound(m_lengths.begin(), m_lengths.end(), s);
    std::size_t i =
        next == m_lengths.end() ? m_lengths.size() - 1 : static_cast<std::size_t>(next - m_lengths.begin());
    i = std::max<std::size_t>(i, 1);
    const float span = m_lengths[i] - m_lengths[i - 1];
    const float t = span > 0.0f ? (s - m_lengths[i - 1]) / span : 0.0f;
    point = Vector3::Lerp(rail[i - 1], rail[i], t);
    return true;
}

void RoadTourCamera::Start() {
    // Begin where the tour begins, not wrapped round to its far end.
    if (Refresh()) {
        float first = 0.0f, last = 0.0f;
        TourRange(first, last);
        m_distance = Wrap(std::max(m_distance, first));
    }
    Place();
}

void RoadTourCamera::LateUpdate() {
    if (!Refresh()) return;
    m_distance = Wrap(m_distance + m_speed * Time::deltaTime());
    Place();
}

void RoadTourCamera::TourRange(float& first, float& last) const {
    // The tour runs where both the eye behind and the point looked at lie on the road, so the end of the
    // rail never drags the view around; a road too short for that is toured whole.
    const float total = m_lengths.back();
    first = std::min(std::max(m_behind, 0.0f), total);
    last = total - std::max(m_lookAhead, 0.0f);
    if (last - first < 1.0f) first = 0.0f, last = total;
}

float RoadTourCamera::Wrap(float metres) const {
    float first = 0.0f, last = 0.0f;
    TourRange(first, last);
    const float span = last - first;
    float s = std::fmod(metres - first, span);
    if (s < 0.0f) s += span;
    return first + s;
}

void RoadTourCamera::Place() {
    Vector3 eye, target;
    if (!PointAt(m_distance - m_behind, eye) || !PointAt(m_distance + m_lookAhead, target)) return;
    eye += Vector3::up * m_height;
    // Look at a point a little over the road ahead, so the horizon sits in the upper part of the picture.
    target += Vector3::up * (m_height * 0.3f);
    const Vector3 forward = target - eye;
    if (forward.sqrMagnitude() < 1e-6f) return;
    transform()->SetPositionAndRotation(eye, Quaternion::LookRotation(forward));
}

} // namespace zorbel
