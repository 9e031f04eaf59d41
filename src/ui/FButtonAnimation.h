#pragma once

#include <array>
#include <functional>

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "ui/ClickKeyFrame.h"

namespace zorbel {

/// The click bounce of an FButton: on a click the button grows, shrinks and settles, and the action runs
/// once, when the button is at its smallest (about 0.15 s after the last click).
class FButtonAnimation {
public:
    /// The action, run once per bounce.
    std::function<void()> onClick;

    FButtonAnimation() = default;
    explicit FButtonAnimation(Transform* animated) : m_rect(Ref<Transform>(animated)) {}
    void SetTarget(Transform* animated) { m_rect = Ref<Transform>(animated); }

    /// Starts (or restarts) the bounce.
    void Click();
    /// Advances the bounce by dt seconds.
    void Update(float dt);

    bool animationActive() const { return m_animationActive; }
    int index() const { return m_index; }
    float time() const { return m_time; }
    const std::array<ClickKeyFrame, 4>& keyFrames() const { return m_keyFrames; }

private:
    Ref<Transform> m_rect;
    std::array<ClickKeyFrame, 4> m_keyFrames = ClickKeyFrame::Sequence();
    bool m_animationActive = false;
    bool m_callAction = false;
    int m_index = 0;
    float m_time = 0.0f;
};

} // namespace zorbel
