#include "rider/RaceBotTraffic.h"

#include <vector>

#include "engine/math/Mathf.h"
#include "rider/IRaceBotTraffic.h"
#include "road/RailType.h"
#include "road/Road.h"

namespace zorbel {

namespace {

Vector3 Flat(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

// The rail's direction at point `i`, across the ground.
Vector3 RailForward(const std::vector<Vector3>& points, int32_t i) {
    const int32_t next = Mathf::Min(i + 1, static_cast<int32_t>(points.size()) - 1);
    return Flat(points[next] - points[Mathf::Max(next - 1, 0)]).normalized();
}

} // namespace

RaceBotTraffic::Advice RaceBotTraffic::Advise(const IRaceBotTraffic& traffic, const Vector3& position,
                                              int32_t start, int32_t lane, float speed, float reach,
                                              int32_t searchWindow) {
    Advice advice;
    advice.lane = lane;
    const std::vector<Rail>& rails = *Road::instance->rails;
    const auto brakeGap = [speed](float other) {
        return BRAKE_MARGIN + Mathf::Max(0.0f, speed - other) * BRAKE_SECONDS;
    };

    // Metres of road clear of slower traffic on each lane, beside the rider and ahead.
    float clear[Road::RAIL_COUNT];
    float blocker[Road::RAIL_COUNT];
    for (int32_t l = 0; l < Road::RAIL_COUNT; ++l) {
        clear[l] = 0.0f;
        blocker[l] = 0.0f;
        const int32_t i = Road::SearchBestIndex(position, l, start, searchWindow);
        if (i < 0) continue;
        const std::vector<Vector3>& points = rails[static_cast<std::size_t>(l)].points;
        const Vector3 forward = RailForward(points, i);
        const Vector3 beside =
            points[static_cast<std::size_t>(i)] +
            forward * Vector3::Dot(Flat(position - points[static_cast<std::size_t>(i)]), forward);
        float gap = 0.0f;
        clear[l] = reach;
        if (traffic.NearestOnLane(l, beside, forward, BESIDE, reach, gap, blocker[l])) {
            if (gap < BESIDE)
                clear[l] = Mathf::Max(0.0f, gap);
            else if (blocker[l] < speed)
                clear[l] = gap;
        }
    }

    // The rider's own line matters too: between lanes it can run into what sits on neither lane's line.
    const int32_t centre = static_cast<int32_t>(RailType::Center);
    const int32_t i = Road::SearchBestIndex(position, centre, start, searchWindow);
    if (i >= 0) {
        float gap = 0.0f;
        float other = speed;
        const Vector3 forward = RailForward(rails[static_cast<std::size_t>(centre)].points, i);
        if (traffic.NearestOnLane(-1, position, forward, 0.0f, reach, gap, other) && other < speed &&
            gap < brakeGap(other))
            advice.brake = true;
    }

    if (clear[lane] >= reach) return advice;
    int32_t best = lane;
    for (int32_t step : {1, -1, 2, -2}) {
        const int32_t l = lane + step;
        if (l < 0 || l >= Road::RAIL_COUNT) continue;
        if ((step == 2 || step == -2) && clear[centre] < CROSSING) continue;
        if (clear[l] > clear[best] + BETTER_BY) best = l;
    }
    advice.lane = best;
    if (clear[best] < brakeGap(blocker[best])) advice.brake = true;
    return advice;
}

} // namespace zorbel
