#pragma once

#include "engine/Component.h"

namespace zorbel {

/// The start countdown until the countdown page exists: the race waits in CountDown, then goes to Playing.
class RaceCountdown : public Component {
public:
    /// Seconds from the scene's start to the green light.
    float duration = 3.0f;

    void Start() override;
    void Update() override;

private:
    float m_elapsed = 0.0f;
};

} // namespace zorbel
