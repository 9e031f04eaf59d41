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
                                              int32_t searchWindow, float maxClosing) {
    lane = Mathf::Clamp(lane, 0, Road::RAIL_COUNT - 1);
    Advice advice;
    advice.lane = lane;
    const std::vector<Rail>& rails = *Road::instance->rails;
    const auto closing = [speed](float other) { return Mathf::Max(0.0f, speed - other); };
    // Closing fast it brakes early; barely closing, only when about to touch, so a crawling rider can still
    // steer round what stands in its lane.
    const auto mustBrake = [&](float gap, float other) {
        const float c = closing(other);
        const float stopping = BRAKE_MARGIN + c * BRAKE_SECONDS + c * c / (2.0f * BRAKE_DECELERATION);
        return (c > MIN_CLOSING && gap < stopping) || (c > 0.0f && gap < FOLLOW_GAP);
    };

    // Per lane: metres clear of slower traffic ahead, that traffic's speed, and whether anything sits
    // alongside the rider (which rules the lane out for a change).
    float clear[Road::RAIL_COUNT];
    float blocker[Road::RAIL_COUNT];
    bool alongside[Road::RAIL_COUNT];
    float across[Road::RAIL_COUNT];
    bool known[Road::RAIL_COUNT];
    // Metres clear of anything, standing hazards too: what the lane choice goes by.
    float room[Road::RAIL_COUNT];
    for (int32_t l = 0; l < Road::RAIL_COUNT; ++l) {
        room[l] = reach;
        clear[l] = reach;
        blocker[l] = speed;
        alongside[l] = false;
        across[l] = 0.0f;
        known[l] = false;
        const int32_t i = Road::SearchBestIndex(position, l, start, searchWindow);
        if (i < 0) continue;
        known[l] = true;
        const std::vector<Vector3>& points = rails[static_cast<std::size_t>(l)].points;
        const Vector3 forward = RailForward(points, i);
        const Vector3 offset = Flat(position - points[static_cast<std::size_t>(i)]);
        const Vector3 beside = points[static_cast<std::size_t>(i)] + forward * Vector3::Dot(offset, forward);
        across[l] = Vector3::Dot(offset, Vector3(forward.z, 0.0f, -forward.x));
        float gap = 0.0f;
        float other = 0.0f;
        if (traffic.NearestOnLane(l, beside, forward, BESIDE, BESIDE, gap, other)) {
            alongside[l] = true;
            if (gap >= 0.0f) {
                clear[l] = gap;
                blocker[l] = other;
            }
        }
        if (traffic.NearestOnLane(l, beside, forward, 0.0f, reach, gap, other) && gap < clear[l] &&
            (other < speed || gap < BESIDE)) {
            clear[l] = Mathf::Max(0.0f, gap);
            blocker[l] = other;
        }
        room[l] = clear[l];
        if (traffic.NearestStanding(l, beside, forward, reach, gap))
            room[l] = Mathf::Min(room[l], Mathf::Max(0.0f, gap));
    }

    // The lane the rider is in now: the rail it is nearest to across the road.
    int32_t here = lane;
    float nearest = known[here] ? Mathf::Abs(across[here]) : 1e9f;
    for (int32_t l = 0; l < Road::RAIL_COUNT; ++l)
        if (known[l] && Mathf::Abs(across[l]) < nearest) {
            here = l;
            nearest = Mathf::Abs(across[l]);
        }

    // A lane can be reached when every lane on the way, and the lane itself, has nobody alongside and room
    // ahead to get across before closing on what is there.
    // In a lane that braking cannot save any more (closer than the distance it takes to shed the speed
    // difference), a tighter gap will do.
    const float hereClosing = closing(blocker[here]);
    const bool doomed = hereClosing > MIN_CLOSING &&
                        clear[here] < FOLLOW_GAP + hereClosing * hereClosing / (2.0f * BRAKE_DECELERATION);
    const float margin = doomed ? EMERGENCY_MARGIN : CHANGE_MARGIN;
    const float seconds = doomed ? EMERGENCY_SECONDS : CHANGE_SECONDS;
    const auto reachable = [&](int32_t target) {
        const int32_t step = target > here ? 1 : -1;
        for (int32_t l = here; l != target;) {
            l += step;
            if (alongside[l] || clear[l] < margin + closing(blocker[l]) * seconds) return false;
        }
        return true;
    };

    // The rider's own line matters too: between lanes it can run into what sits on neither lane's line.
    const int32_t centre = static_cast<int32_t>(RailType::Center);
    const int32_t i = Road::SearchBestIndex(position, centre, start, searchWindow);
    if (i >= 0) {
        float gap = 0.0f;
        float other = speed;
        const Vector3 forward = RailForward(rails[static_cast<std::size_t>(centre)].points, i);
        if (traffic.NearestOnLane(-1, position, forward, 0.0f, reach, gap, other) && mustBrake(gap, other))
            advice.brake = true;
    }

    int32_t best = lane;
    if (best != here && !reachable(best)) best = here;
    if (room[best] < reach) {
        for (int32_t step : {1, -1, 2, -2}) {
            const int32_t l = here + step;
            if (l < 0 || l >= Road::RAIL_COUNT || l == best || !reachable(l)) continue;
            if (room[l] > room[best] + BETTER_BY) best = l;
        }
    }
    advice.lane = best;
    advice.here = here;
    advice.clear = room[best] >= reach && room[here] >= reach;
    // Still in a lane with slower traffic close ahead, or heading into one: slow down.
    for (int32_t l : {here, best})
        if (mustBrake(clear[l], blocker[l])) advice.brake = true;
    // Slower traffic just ahead on both sides: one pulling over would close the gap on the rider, so it
    // does not squeeze through faster than SQUEEZE_CLOSING.
    if (here > 0 && here + 1 < Road::RAIL_COUNT && known[here - 1] && known[here + 1]) {
        const auto near = [&](int32_t l) { return clear[l] < SQUEEZE_GAP && blocker[l] < speed; };
        const float c = Mathf::Max(closing(blocker[here - 1]), closing(blocker[here + 1]));
        if (near(here - 1) && near(here + 1) && c > SQUEEZE_CLOSING) advice.brake = true;
    }
    // Stopped where it stands, braking only keeps it there for the traffic behind: when it has a lane to go
    // to it rides off at a crawl instead.
    if (advice.brake && speed < CRAWL_SPEED && best != here) advice.brake = false;
    // Too fast past the traffic on its own lane or beside it: slow to the limit.
    const float govern = speed * GOVERN_SECONDS;
    for (int32_t l : {here - 1, here, here + 1, best}) {
        if (l < 0 || l >= Road::RAIL_COUNT || !known[l] || clear[l] >= Mathf::Min(reach, govern)) continue;
        const float c = closing(blocker[l]);
        if (c > maxClosing) advice.coast = true;
        if (c > maxClosing + OVER_CLOSING) advice.brake = true;
    }
    return advice;
}

} // namespace zorbel
