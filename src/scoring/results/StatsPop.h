#pragma once

#include "engine/Component.h"

namespace zorbel {

/// Brings a piece of the results page in each time it is shown: it grows from `fromScale` with a little
/// overshoot over `duration` seconds (after `delay`), rising `rise` canvas units, and fades in through the
/// CanvasGroup on its object when there is one.
class StatsPop : public Component {
public:
    float delay = 0.0f;
    float duration = 0.35f;
    float fromScale = 0.6f;
    float rise = 0.0f;

    bool done() const { return m_time >= delay + duration; }

    void OnEnable() override;
    void Update() override;

private:
    void Apply();

    float m_time = 0.0f;
    float m_baseY = 0.0f;
    bool m_haveBase = false;
};

} // namespace zorbel
