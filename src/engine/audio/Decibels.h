#pragma once

#include <algorithm>
#include <cmath>

namespace zorbel {

/// Volumes in decibels of attenuation: 0 is full volume, -80 (and below) silence.
struct Decibels {
    static constexpr float SILENCE = -80.0f;
    static constexpr float MAX = 20.0f;

    /// The linear gain of a level; exactly 0 at or below SILENCE.
    static float ToGain(float db) { return db <= SILENCE ? 0.0f : std::pow(10.0f, db / 20.0f); }
    /// The level of a linear gain, never below SILENCE.
    static float FromGain(float gain) {
        return gain <= 1e-4f ? SILENCE : std::max(SILENCE, 20.0f * std::log10(gain));
    }
};

} // namespace zorbel
