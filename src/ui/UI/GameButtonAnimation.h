#pragma once

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"

namespace zorbel::UI {

/// The press animation of a hold button: the transform grows to `scaleFactor` times its resting scale
/// while held and shrinks back when let go, easing by `Damp`.
class GameButtonAnimation {
public:
    enum class State { Press = 0, Release = 1 };

    State CurrentState = State::Release;
    float Damp = 7.0f;

    GameButtonAnimation() = default;
    /// Takes the transform's current scale as the resting one.
    GameButtonAnimation(Transform* animated, float scaleFactor, float damp);

    /// Eases the scale toward the state's end by dt × Damp; writes the transform while the scale is on the
    /// way and once on arriving at an end (however long the frame), then stops writing.
    void Update(float dt);

    const Vector3& unpressedScale() const { return m_unpressedScale; }
    const Vector3& pressedScale() const { return m_pressedScale; }
    const Vector3& currentScale() const { return m_currentScale; }

private:
    Ref<Transform> m_transform;
    Vector3 m_unpressedScale = Vector3::one;
    Vector3 m_pressedScale = Vector3::one;
    Vector3 m_currentScale = Vector3::one;
    // The transform shows the resting scale of m_shownState.
    bool m_restShown = true;
    State m_shownState = State::Release;
};

} // namespace zorbel::UI
