/*
 * Adds curves and events to a clip, keeping one curve per path and property and the events in
 * playback order.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace zorbel {

void AnimationClip::SetCurve(std::string path, std::string property, AnimationCurve curve) {
    for (auto& binding : m_curves) {
        if (binding.path == path && binding.property == property) {
            binding.curve = std::move(curve);
            return;
        }
    }
    m_curves.push_back({std::move(path), std::move(property), std::move(curve)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound places an event after those with an equal time, so ties keep the order they were
    // added in.
    auto at = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    m_events.insert(at, std::move(event));
}

} // namespace zorbel
