#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/RandomGenerator.h"

namespace zorbel::soundgen {

constexpr int RATE = 44100;
constexpr double PI = 3.14159265358979323846;

using Samples = std::vector<float>;

/// Frames in `seconds`.
inline std::size_t Frames(double seconds) {
    return static_cast<std::size_t>(seconds * RATE + 0.5);
}

/// A seeded source of noise: the same seed, the same sound.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : m_random(seed) {}
    /// Uniform in [-1, 1].
    float White() { return m_random.Range(-1.0f, 1.0f); }
    /// Roughly normal, mean 0, deviation 1.
    float Gauss() {
        float sum = 0.0f;
        for (int i = 0; i < 4; ++i)
            sum += White();
        return sum * 0.866f;
    }
    float Range(float a, float b) { return m_random.Range(a, b); }

private:
    RandomGenerator m_random;
};

/// A second-order filter (the usual cookbook shapes).
class Biquad {
public:
    static Biquad LowPass(double frequency, double q = 0.707);
    static Biquad HighPass(double frequency, double q = 0.707);
    /// Unity gain at the centre.
    static Biquad BandPass(double frequency, double q);

    float operator()(float x) {
        const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return static_cast<float>(y);
    }
    void Run(Samples& s) {
        for (float& x : s)
            x = (*this)(x);
    }

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : m_b0(b0 / a0), m_b1(b1 / a0), m_b2(b2 / a0), m_a1(a1 / a0), m_a2(a2 / a0) {}

    double m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

/// Folds everything past `length` frames back onto the start, so that a sound rendered with its tail
/// becomes a loop with no seam: what rings on past the loop's end is heard at its start.
void FoldLoop(Samples& s, std::size_t length);
/// Scales so the loudest sample is `peakDb` below full scale.
void Normalize(Samples& s, double peakDb);
/// Scales so the root mean square is `rmsDb`, never letting the peak pass -1 dB.
void NormalizeRms(Samples& s, double rmsDb);
/// Soft saturation, `drive` 0 (none) upwards.
void Saturate(Samples& s, double drive);
/// Linear fades at either end (seconds).
void Fade(Samples& s, double in, double out);
/// Adds `b` (scaled) into `a` from frame `at`, growing `a` as needed.
void Mix(Samples& a, const Samples& b, float gain = 1.0f, std::size_t at = 0);
/// 16-bit samples, rounded and clipped.
std::vector<std::int16_t> ToPcm(const Samples& s);

/// An exponential decay envelope: 1 at t = 0, 1/e after `tau` seconds.
inline float Decay(double t, double tau) {
    return t < 0.0 ? 0.0f : static_cast<float>(std::exp(-t / tau));
}
/// Attack then exponential decay.
inline float AttackDecay(double t, double attack, double tau) {
    if (t < 0.0) return 0.0f;
    if (t < attack) return static_cast<float>(t / attack);
    return Decay(t - attack, tau);
}

} // namespace zorbel::soundgen

namespace zorbel::soundgen {
/// Runs a filter over a loop as if it had always been looping: twice round, the second time kept, so the
/// filter's state at the seam is the loop's own.
void LoopFilter(Samples& loop, Biquad filter);
} // namespace zorbel::soundgen
