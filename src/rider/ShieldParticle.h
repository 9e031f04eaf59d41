#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/math/Color.h"

namespace zorbel {

/// A particle effect whose colour follows the time left on a countdown, for effects that show a timed state
/// running out (the shield power): each element colours one stretch of the remaining time.
class ShieldParticle : public Component {
public:
    /// One stretch: while the time left is strictly between min and max (fractions of the full duration),
    /// the particles take this colour over their lifetime, keys spread evenly from birth to death.
    struct Element {
        std::vector<Color> gradient;
        float min = 0.0f;
        float max = 1.0f;
    };

    std::vector<Element> elements;
    /// The effect is emitting; the countdown only runs while it is, and running out switches it off.
    bool emitting = false;

    float Duration() const { return m_duration; }
    /// Starts the countdown over: both the time left and the full duration.
    void SetDuration(float seconds);
    float TimeLeft() const { return m_timeLeft; }

    /// The colour over lifetime the particles show now; empty before the first frame or without elements.
    const std::vector<Color>& ColorOverLifetime() const;

    void Update() override;

private:
    float m_duration = 0.0f;
    float m_timeLeft = 0.0f;
    int m_element = -1;
};

} // namespace zorbel
