/*
 * Keeps keyframes sorted by time and evaluates a smooth curve through them. Evaluate first folds a
 * time outside the keys back into range according to the wrap modes, then EvaluateInside finds the
 * surrounding pair and blends their values and tangents. Both the search there and the one in
 * AddKey depend on the sorted order.
 */
#include "engine/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace zorbel {

namespace {
bool Earlier(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}
} // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    // The stable sort leaves keys with equal times in the order given; unlike AddKey, it does not
    // merge them.
    std::stable_sort(m_keys.begin(), m_keys.end(), Earlier);
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would make the slope divide by zero, so the curve becomes a single key holding
    // the start value.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve(
        {Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(m_keys.begin(), m_keys.end(), key, Earlier);
    if (at != m_keys.end() && at->time == key.time) {
        *at = key;
    } else {
        at = m_keys.insert(at, key);
    }
    return static_cast<int>(at - m_keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    m_keys.erase(m_keys.begin() + index);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    if (m_keys.size() == 1) return m_keys.front().value;
    const float first = m_keys.front().time;
    const float last = m_keys.back().time;
    const float span = last - first;
    // An infinite time skips wrapping and is clamped to an end value below.
    if (span > 0.0f && std::isfinite(time)) {
        // With keys from 1 to 3, time 3.5 becomes 1.5 under Loop and 2.5 under PingPong.
        const WrapMode wrap = time < first ? m_preWrap : (time > last ? m_postWrap : WrapMode::Clamp);
        if (wrap == WrapMode::Loop)
            time = first + Mathf::Repeat(time - first, span);
        else if (wrap == WrapMode::PingPong)
            time = first + Mathf::PingPong(time - first, span);
    }
    return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
    if (!(time > m_keys.front().time)) return m_keys.front().value; // NaN lands here too
    if (time >= m_keys.back().time) return m_keys.back().value;
    // The segment [a, b] with a.time <= time < b.time.
    const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), Keyframe(time, 0.0f), Earlier);
    // The two early returns guarantee a key on each side of time, so next and next - 1 are both
    // valid.
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value; // a stepped segment
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Cubic Hermite weights. Halfway, at s = 0.5, the values weigh 0.5 each and the tangents 0.125
    // and -0.125. Tangents are slopes per unit of time, so they are scaled by dt to match s.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

} // namespace zorbel
