#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zorbel::audiotest {

/// Measures of a stretch of interleaved 16-bit sound, for tests that listen to what was mixed.
struct AudioAnalysis {
    /// Root mean square of every sample from `from` (a frame) for `frames` frames, in dB below full scale
    /// (-120 for silence).
    static double RmsDb(const std::vector<std::int16_t>& samples, int channels, std::size_t from,
                        std::size_t frames) {
        double sum = 0.0;
        std::size_t n = 0;
        for (std::size_t i = from * channels; i < (from + frames) * channels && i < samples.size(); ++i, ++n)
            sum += static_cast<double>(samples[i]) * samples[i];
        if (n == 0 || sum == 0.0) return -120.0;
        return 20.0 * std::log10(std::sqrt(sum / n) / 32768.0);
    }

    /// Strength of one frequency (Goertzel) in the left channel of a stretch, relative to full scale.
    static double ToneLevel(const std::vector<std::int16_t>& samples, int channels, int rate,
                            std::size_t from, std::size_t frames, double frequency) {
        const double w = 2.0 * M_PI * frequency / rate;
        const double c = 2.0 * std::cos(w);
        double s1 = 0.0, s2 = 0.0;
        std::size_t n = 0;
        for (std::size_t f = from; f < from + frames && f * channels < samples.size(); ++f, ++n) {
            const double s0 = samples[f * channels] / 32768.0 + c * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        if (n == 0) return 0.0;
        const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
        return 2.0 * std::sqrt(std::max(0.0, power)) / n;
    }

    /// The strongest frequency between `low` and `high` Hz (in steps of `step`) in the left channel.
    static double DominantFrequency(const std::vector<std::int16_t>& samples, int channels, int rate,
                                    std::size_t from, std::size_t frames, double low, double high,
                                    double step = 1.0) {
        double best = low, bestLevel = -1.0;
        for (double f = low; f <= high; f += step) {
            const double level = ToneLevel(samples, channels, rate, from, frames, f);
            if (level > bestLevel) {
                bestLevel = level;
                best = f;
            }
        }
        return best;
    }

    /// The first frame whose sample (any channel) reaches `threshold` in absolute value, or the frame count.
    static std::size_t FirstSound(const std::vector<std::int16_t>& samples, int channels,
                                  int threshold = 64) {
        for (std::size_t i = 0; i < samples.size(); ++i)
            if (std::abs(static_cast<int>(samples[i])) >= threshold) return i / channels;
        return samples.size() / channels;
    }
};

} // namespace zorbel::audiotest
