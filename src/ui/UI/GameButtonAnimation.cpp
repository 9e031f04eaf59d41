#include "ui/UI/GameButtonAnimation.h"

namespace zorbel::UI {

namespace {
// Two vectors closer than this count as equal (the engine's vector equality tolerance).
bool Near(const Vector3& a, const Vector3& b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}
} // namespace

GameButtonAnimation::GameButtonAnimation(Transform* animated, float scaleFactor, float damp)
    : Damp(damp), m_transform(animated) {
    if (animated) m_unpressedScale = animated->localScale();
    m_pressedScale = m_unpressedScale * scaleFactor;
    m_currentScale = m_unpressedScale;
}

void GameButtonAnimation::Update(float dt) {
    const Vector3& target = CurrentState == State::Press ? m_pressedScale : m_unpressedScale;
    m_currentScale = Vector3::Lerp(m_currentScale, target, dt * Damp);
    const bool atAnEnd = Near(m_currentScale, m_pressedScale) || Near(m_currentScale, m_unpressedScale);
    // At an end the scale is written once more, exactly: a frame long enough to jump the whole way (or the
    // last small step) must still show where it arrived. Then nothing until the state changes.
    if (atAnEnd && m_restShown && m_shownState == CurrentState) return;
    if (atAnEnd) m_currentScale = target;
    m_restShown = atAnEnd;
    m_shownState = CurrentState;
    if (Transform* t = m_transform.Get()) t->SetLocalScale(m_currentScale);
}

} // namespace zorbel::UI
