/*
 * Turns a list of road segments into a sampled centre line and answers where the road is at a
 * given distance. The constructor walks the segments once and fills five arrays in step, one entry
 * per sample. FrameAt finds the two samples around a distance and blends them into a position and
 * axes; PointAt moves sideways from there. The first sample is stored before any segment, so the
 * arrays are never empty.
 */
#include "app/level/CenterLine.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace zorbel {

namespace {
// Metres over which a segment eases from the previous bank into its own.
constexpr float BANK_EASE = 60.0f;
} // namespace

CenterLine::CenterLine(const std::vector<RoadSegment>& segments) {
    Vector3 position = Vector3::zero;
    float heading = 0.0f, bank = 0.0f;
    double along = 0.0;
    auto push = [&](float grade, float bankNow) {
        m_distance.push_back(static_cast<float>(along));
        m_position.push_back(position);
        m_heading.push_back(heading);
        m_grade.push_back(grade);
        m_bank.push_back(bankNow);
    };
    push(0.0f, 0.0f);
    for (const RoadSegment& s : segments) {
        const int steps = std::max(1, static_cast<int>(std::ceil(s.length / STEP)));
        // Rounding the step count up keeps du at or below STEP and lands the last sample exactly
        // on the segment's end.
        const float du = s.length / static_cast<float>(steps);
        const float turn = s.turn * Mathf::Deg2Rad;
        const float startHeading = heading, startBank = bank, startY = position.y;
        const float targetBank = s.bank * Mathf::Deg2Rad;
        // A 100 m segment eases its bank over 50 m, a 400 m one over 60 m, so the full bank is
        // reached by the middle.
        const float ease = std::min(BANK_EASE, s.length * 0.5f);
        for (int k = 1; k <= steps; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            const float tMid = (static_cast<float>(k) - 0.5f) / static_cast<float>(steps);
            // Stepping along the heading at the middle of the step follows a curve more closely
            // than using either end.
            const float midHeading = startHeading + turn * tMid;
            const float previousY = position.y;
            position.x += std::sin(midHeading) * du;
            position.z += std::cos(midHeading) * du;
            // Cosine easing: every hill starts and ends level, so segments join without a kink.
            position.y = startY + s.climb * 0.5f * (1.0f - std::cos(Mathf::PI * t));
            const float grade = s.climb * 0.5f * Mathf::PI * std::sin(Mathf::PI * t) / s.length;
            heading = startHeading + turn * t;
            const float u = t * s.length;
            bank = Mathf::Lerp(startBank, targetBank, Mathf::SmoothStep(0.0f, 1.0f, u / ease));
            const float dy = position.y - previousY;
            // Distance includes the climb, so a hilly segment adds more than its length.
            along += std::sqrt(static_cast<double>(du) * du + static_cast<double>(dy) * dy);
            push(grade, bank);
        }
    }
}

RoadFrame CenterLine::FrameAt(float distance) const {
    const std::size_t n = m_distance.size();
    std::size_t i = 0;
    float t = 0.0f;
    if (n > 1) {
        distance = Mathf::Clamp(distance, 0.0f, m_distance.back());
        auto it = std::upper_bound(m_distance.begin(), m_distance.end(), distance);
        // Steps back to the sample at or before the distance. The limit n - 2 keeps i + 1 valid at
        // the very end, where t becomes 1.
        i = std::min<std::size_t>(
            static_cast<std::size_t>(std::max<std::ptrdiff_t>(it - m_distance.begin(), 1)) - 1, n - 2);
        const float span = m_distance[i + 1] - m_distance[i];
        t = span > 0.0f ? Mathf::Clamp01((distance - m_distance[i]) / span) : 0.0f;
    }
    const std::size_t j = std::min(i + 1, n - 1);
    const float heading = Mathf::LerpUnclamped(m_heading[i], m_heading[j], t);
    const float grade = Mathf::LerpUnclamped(m_grade[i], m_grade[j], t);
    const float bank = Mathf::LerpUnclamped(m_bank[i], m_bank[j], t);

    RoadFrame frame;
    frame.position = Vector3::LerpUnclamped(m_position[i], m_position[j], t);
    frame.forward = Vector3(std::sin(heading), grade, std::cos(heading)).normalized();
    frame.flatRight = Vector3(std::cos(heading), 0.0f, -std::sin(heading));
    const Vector3 flatUp = Vector3::Cross(frame.forward, frame.flatRight);
    // A positive bank lowers the right side.
    frame.right = frame.flatRight * std::cos(bank) - flatUp * std::sin(bank);
    frame.up = Vector3::Cross(frame.forward, frame.right).normalized();
    return frame;
}

Vector3 CenterLine::PointAt(float distance, float lateral) const {
    const RoadFrame frame = FrameAt(distance);
    return frame.position + frame.right * lateral;
}

} // namespace zorbel
