/*
 * Runs the bounce as a small state machine: Click rewinds it to frame 1, and each Update moves the
 * clock, may step m_index, fires the action and scales the target. Without a target the timing and
 * the action still run.
 */
#include "ui/FButtonAnimation.h"

namespace zorbel {

void FButtonAnimation::Click() {
    if (Transform* t = m_rect.Get()) t->SetLocalScale(m_keyFrames[0].scale);
    m_index = 1;
    m_time = 0.0f;
    m_animationActive = true;
}

void FButtonAnimation::Update(float dt) {
    if (!m_animationActive) return;
    const int last = static_cast<int>(m_keyFrames.size()) - 1;
    m_time += dt;
    // One frame at most per call: index 2 comes after 0.05 s, index 3 (the action) after 0.15 s,
    // index 4 (the end) after 0.2 s. A long dt therefore can't jump over the action.
    if (m_index <= last && m_time > m_keyFrames[static_cast<std::size_t>(m_index)].time) ++m_index;
    // The action flag lives until the bounce ends, so a click during the settle doesn't run it again.
    if (m_index == last && !m_callAction) {
        m_callAction = true;
        if (onClick) onClick();
    }
    Transform* t = m_rect.Get();
    if (m_index <= last) {
        const ClickKeyFrame& frame = m_keyFrames[static_cast<std::size_t>(m_index)];
        if (t) t->SetLocalScale(Vector3::Slerp(t->localScale(), frame.scale, dt * frame.damp));
    } else {
        m_animationActive = false;
        m_callAction = false;
        // The easing rarely lands exactly on its goal, so the end sets the final scale outright.
        if (t) t->SetLocalScale(m_keyFrames[static_cast<std::size_t>(last)].scale);
    }
}

} // namespace zorbel
