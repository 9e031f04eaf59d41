/*
 * Plays a click bounce through four key frames and fires the action partway. Pointer clicks and
 * submits both go through Click, which only arms the animation; Update then advances it and raises
 * m_onClick and OnClick.
 */
#include "ui/BaseButton.h"

#include "engine/Time.h"
#include "engine/Transform.h"

namespace zorbel {

void BaseButton::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Click();
}

void BaseButton::OnSubmit() {
    Click();
}

void BaseButton::Click() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    transform()->SetLocalScale(m_keyFrames[0].scale);
    m_index = 1;
    m_time = 0.0f;
    m_animationActive = true;
}

void BaseButton::Update() {
    Selectable::Update();
    if (!m_animationActive) return;
    const int last = static_cast<int>(m_keyFrames.size()) - 1;
    const float dt = Time::deltaTime();
    m_time += dt;
    // Moves at most one frame per update, so even a very long dt cannot skip the last index, where
    // the action fires.
    if (m_index <= last && m_time > m_keyFrames[static_cast<std::size_t>(m_index)].time) ++m_index;
    if (m_index == last && !m_callAction) {
        // Keeps the action from repeating while the last frame is still playing.
        m_callAction = true;
        m_onClick.Invoke();
        OnClick();
    }
    if (m_index <= last) {
        const ClickKeyFrame& frame = m_keyFrames[static_cast<std::size_t>(m_index)];
        transform()->SetLocalScale(Vector3::Slerp(transform()->localScale(), frame.scale, dt * frame.damp));
    } else {
        m_animationActive = false;
        m_callAction = false;
        transform()->SetLocalScale(m_keyFrames[static_cast<std::size_t>(last)].scale);
    }
}

} // namespace zorbel
