/*
 * Keeps its own copy of the scale, moves it one Lerp step toward the held or resting size per
 * Update, and copies it to the transform.
 */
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
    // With Damp 7 and dt 0.02 a step covers 14% of the remaining gap, so 1 to 1.5 starts with
    // 1.07.
    m_currentScale = Vector3::Lerp(m_currentScale, target, dt * Damp);
    if (Near(m_currentScale, m_pressedScale) || Near(m_currentScale, m_unpressedScale)) return;
    if (Transform* t = m_transform.Get()) t->SetLocalScale(m_currentScale);
}

} // namespace zorbel::UI
