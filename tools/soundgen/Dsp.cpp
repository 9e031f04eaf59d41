/*
 * Works on float sample buffers for the sound makers: filter design, loop folding, level setting,
 * saturation, fades, mixing and conversion to 16 bits. Apart from the filter designs and ToPcm,
 * the functions change their buffer in place, so a caller that still needs the unprocessed sound
 * copies it first. LoopFilter treats the end and the start of its buffer as adjacent, so a tail
 * has to be folded in before it runs.
 */
#include "Dsp.h"

#include <algorithm>

namespace zorbel::soundgen {

// The frequency must lie between 0 and RATE / 2: beyond that the sine, and alpha with it, turns
// negative and the filter is no longer stable.
Biquad Biquad::LowPass(double f, double q) {
    const double w = 2.0 * PI * f / RATE, alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
    return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::HighPass(double f, double q) {
    const double w = 2.0 * PI * f / RATE, alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
    return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::BandPass(double f, double q) {
    const double w = 2.0 * PI * f / RATE, alpha = std::sin(w) / (2.0 * q), c = std::cos(w);
    return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

void FoldLoop(Samples& s, std::size_t length) {
    if (s.size() <= length || length == 0) {
        s.resize(length);
        return;
    }
    // Reads stay at or past length and writes before it, so nothing is added twice; with length 4,
    // frame 9 lands on frame 1.
    for (std::size_t i = length; i < s.size(); ++i)
        s[i % length] += s[i];
    s.resize(length);
}

void Normalize(Samples& s, double peakDb) {
    float peak = 0.0f;
    for (float x : s)
        peak = std::max(peak, std::abs(x));
    if (peak <= 0.0f) return;
    const float gain = static_cast<float>(std::pow(10.0, peakDb / 20.0) / peak);
    for (float& x : s)
        x *= gain;
}

void NormalizeRms(Samples& s, double rmsDb) {
    double sum = 0.0;
    float peak = 0.0f;
    for (float x : s) {
        sum += static_cast<double>(x) * x;
        peak = std::max(peak, std::abs(x));
    }
    if (sum <= 0.0) return;
    const double rms = std::sqrt(sum / static_cast<double>(s.size()));
    double gain = std::pow(10.0, rmsDb / 20.0) / rms;
    // The peak limit, about 0.891, wins over the requested level, so a spiky sound ends up quieter
    // than rmsDb.
    gain = std::min(gain, std::pow(10.0, -1.0 / 20.0) / peak);
    for (float& x : s)
        x = static_cast<float>(x * gain);
}

void Saturate(Samples& s, double drive) {
    if (drive <= 0.0) return;
    // Dividing by tanh(drive) keeps full scale at full scale: with drive 1.6, 1.0 stays 1.0 while
    // 0.5 rises to about 0.72.
    const double norm = std::tanh(drive);
    for (float& x : s)
        x = static_cast<float>(std::tanh(drive * x) / norm);
}

void Fade(Samples& s, double in, double out) {
    const std::size_t a = std::min(s.size(), Frames(in)), b = std::min(s.size(), Frames(out));
    for (std::size_t i = 0; i < a; ++i)
        s[i] *= static_cast<float>(i) / a;
    for (std::size_t i = 0; i < b; ++i)
        s[s.size() - 1 - i] *= static_cast<float>(i) / b;
}

void Mix(Samples& a, const Samples& b, float gain, std::size_t at) {
    if (a.size() < at + b.size()) a.resize(at + b.size(), 0.0f);
    for (std::size_t i = 0; i < b.size(); ++i)
        a[at + i] += gain * b[i];
}

std::vector<std::int16_t> ToPcm(const Samples& s) {
    std::vector<std::int16_t> out(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(s[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}

} // namespace zorbel::soundgen

namespace zorbel::soundgen {
void LoopFilter(Samples& loop, Biquad filter) {
    for (float x : loop)
        filter(x);
    for (float& x : loop)
        x = filter(x);
}
} // namespace zorbel::soundgen
