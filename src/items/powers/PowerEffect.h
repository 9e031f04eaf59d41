#pragma once

#include "engine/Component.h"
#include "engine/math/Vector3.h"

namespace zorbel {

/// A power's visual effect (a flame, a flash, a burst): played and stopped like a particle system. Playing
/// shows every renderer below it and swells it from `startScale` to `endScale` and moves it from
/// `startOffset` to `endOffset` over `duration`, spinning; stopping hides them again. Its renderers start
/// hidden.
class PowerEffect : public Component {
public:
    /// Seconds one play lasts; the powers that stop the effect after its own length read it.
    float duration = 1.0f;
    /// Scale at the start and the end of one play.
    float startScale = 1.0f;
    float endScale = 1.0f;
    /// Where its children sit at the start and the end of one play (a hand that drops onto its spot).
    Vector3 startOffset;
    Vector3 endOffset;
    /// Share of the play in which the children travel to `endOffset`; they rest there for the rest of it.
    float moveShare = 1.0f;
    /// Degrees per second about the effect's up axis.
    float spin = 0.0f;
    /// Starts over at the end of a play instead of holding the last frame.
    bool loop = false;

    void Play();
    void Stop();
    bool isPlaying() const { return m_playing; }
    /// Seconds since the last Play.
    float time() const { return m_time; }

    void Awake() override;
    void Update() override;

private:
    void Show(bool on);
    void Pose();

    bool m_playing = false;
    float m_time = 0.0f;
    float m_angle = 0.0f;
};

} // namespace zorbel
