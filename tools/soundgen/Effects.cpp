/*
 * Synthesises the one-shot effects and the noise loop from oscillators, seeded noise and the
 * filters of Dsp. Tones come from a running phase fed through Shape and multiplied by an
 * attack-decay envelope; noise effects shape white noise with band filters. Thump, Explosion and
 * Horn are built by layering the simpler effects, then saturating, fading or levelling the mix. No
 * state outlives a call, so equal arguments and seeds give equal samples.
 */
#include "Effects.h"

#include <algorithm>

namespace zorbel::soundgen {

namespace {

// Takes phase in turns, not radians, and wraps it, so callers may let it grow without limit. Bell
// is a sine whose phase is pushed by a second sine running at bellPhase; the other shapes ignore
// that argument.
double Shape(Wave wave, double phase, double bellPhase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
    case Wave::Sine:
        return std::sin(2.0 * PI * p);
    case Wave::Triangle:
        return 4.0 * std::abs(p - 0.5) - 1.0;
    case Wave::Square:
        return p < 0.5 ? 0.8 : -0.8;
    case Wave::Saw:
        return 2.0 * p - 1.0;
    case Wave::Bell:
        return std::sin(2.0 * PI * p + 1.8 * std::sin(2.0 * PI * bellPhase));
    }
    return 0.0;
}

// Rounds the corners of square and saw waves so they never alias harshly.
void Soften(Samples& s, Wave wave) {
    if (wave == Wave::Square || wave == Wave::Saw) Biquad::LowPass(7000.0, 0.6).Run(s);
}

} // namespace

Samples Effects::Notes(const std::vector<Note>& notes, Wave wave, double attack, double decay) {
    Samples out;
    for (const Note& n : notes) {
        const std::size_t at = Frames(n.at);
        Samples tone(Frames(n.length), 0.0f);
        double phase = 0.0, bell = 0.0;
        for (std::size_t i = 0; i < tone.size(); ++i) {
            const double t = static_cast<double>(i) / RATE;
            // Phase is summed step by step rather than computed from t, the same scheme Glide
            // needs for its changing pitch.
            phase += n.frequency / RATE;
            bell += n.frequency * 3.5 / RATE;
            // The last 10 ms ramp down to avoid a click where the note is cut off: 5 ms before the
            // end the factor is 0.5.
            const double release = std::min(1.0, (n.length - t) / 0.01);
            tone[i] = static_cast<float>(n.level * Shape(wave, phase, bell) * AttackDecay(t, attack, decay) *
                                         release);
        }
        Mix(out, tone, 1.0f, at);
    }
    Soften(out, wave);
    return out;
}

Samples Effects::Glide(double f0, double f1, double seconds, Wave wave, double attack, double decay,
                       double vibratoHz, double vibratoDepth) {
    Samples out(Frames(seconds), 0.0f);
    double phase = 0.0, bell = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / RATE, x = t / seconds;
        // Equal times cover equal musical intervals: from 400 to 100 Hz the halfway point is 200,
        // not 250. Both ends must be above zero for the ratio and its power to make sense.
        double f = f0 * std::pow(f1 / f0, x);
        f *= 1.0 + vibratoDepth * std::sin(2.0 * PI * vibratoHz * t);
        // Adding up the momentary frequency keeps the wave continuous while the pitch moves;
        // multiplying f by t would bend the pitch wrongly.
        phase += f / RATE;
        bell += f * 2.0 / RATE;
        const double release = std::min(1.0, (seconds - t) / 0.01);
        out[i] = static_cast<float>(Shape(wave, phase, bell) * AttackDecay(t, attack, decay) * release);
    }
    Soften(out, wave);
    return out;
}

Samples Effects::NoiseSweep(double c0, double c1, double q, double seconds, double attack, double decay,
                            std::uint64_t seed) {
    Noise noise(seed);
    Samples out(Frames(seconds), 0.0f);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] =
            static_cast<float>(noise.White() * AttackDecay(static_cast<double>(i) / RATE, attack, decay));
    // The moving band is a chain of fixed bands, each heard over its stretch of the sweep.
    Samples swept(out.size(), 0.0f);
    const int steps = 24;
    for (int k = 0; k < steps; ++k) {
        const double x = (k + 0.5) / steps;
        Samples band = out;
        // Each band filters the whole enveloped noise, so its filter has already settled when its
        // stretch is faded in. The cost is 24 full passes over the sound.
        Biquad::BandPass(c0 * std::pow(c1 / c0, x), q).Run(band);
        const double centre = x * out.size(), width = static_cast<double>(out.size()) / steps;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double d = (static_cast<double>(i) - centre) / width;
            // Triangular weights one band spacing wide on either side: between two neighbouring
            // centres they add up to 1, and a frame midway gets 0.5 from both, so the bands
            // crossfade without steps.
            const double w = std::max(0.0, 1.0 - std::abs(d));
            swept[i] += static_cast<float>(band[i] * w);
        }
    }
    return swept;
}

Samples Effects::Thump(double f0, double f1, double seconds, double decay) {
    return Glide(f0, f1, seconds, Wave::Sine, 0.002, decay);
}

Samples Effects::Crackle(double seconds, double rate, double band, double q, double decay,
                         std::uint64_t seed) {
    Noise noise(seed);
    Samples clicks(Frames(seconds), 0.0f);
    double t = 0.0;
    while (true) {
        // Random gaps with an exponential distribution, averaging about 1 / rate seconds. The
        // floor of 1e-4 avoids the logarithm of zero and caps a gap at about 9.2 / rate, or 0.15 s
        // at 60 a second.
        t += -std::log(std::max(1e-4f, (noise.White() + 1.0f) * 0.5f)) / rate;
        if (t >= seconds) break;
        const std::size_t at = Frames(t);
        const double level = 0.3 + 0.7 * (noise.White() + 1.0) * 0.5;
        for (std::size_t i = 0; i < Frames(0.004) && at + i < clicks.size(); ++i)
            clicks[at + i] += static_cast<float>(level * noise.White() * Decay(i / double(RATE), 0.0008));
    }
    Biquad::BandPass(band, q).Run(clicks);
    for (std::size_t i = 0; i < clicks.size(); ++i)
        clicks[i] *= Decay(static_cast<double>(i) / RATE, decay);
    return clicks;
}

Samples Effects::Explosion(double size, std::uint64_t seed) {
    const double seconds = 0.8 + 0.9 * size;
    Samples out = Thump(90.0 / std::sqrt(size), 32.0, seconds, 0.18 * size);
    for (float& x : out)
        x *= 0.9f;
    Samples roar = NoiseSweep(1800.0, 180.0, 0.7, seconds, 0.004, 0.22 * size, seed);
    // Filtering leaves the layers at unpredictable levels, so roar and crackle are brought to full
    // scale first and the mix gains alone set their balance.
    Normalize(roar, 0.0);
    Mix(out, roar, 0.8f);
    // The next seed keeps the crackle from reusing the random numbers of the roar.
    Samples crack = Crackle(seconds, 60.0 / size, 2600.0, 0.9, 0.35 * size, seed + 1);
    Normalize(crack, 0.0);
    Mix(out, crack, 0.35f, Frames(0.05));
    Saturate(out, 1.6);
    Fade(out, 0.0, 0.15);
    Normalize(out, -1.0);
    return out;
}

Samples Effects::NoiseLoop(double seconds, double low, double high, double swellHz, double swellDepth,
                           std::uint64_t seed) {
    Noise noise(seed);
    const std::size_t length = Frames(seconds);
    Samples s(length + Frames(0.3), 0.0f);
    for (float& x : s)
        x = noise.White();
    Biquad::HighPass(low, 0.6).Run(s);
    Biquad::LowPass(high, 0.6).Run(s);
    FoldLoop(s, length);
    // Whole swells fit the loop, so it breathes the same way every time round.
    const double swells = std::max(1.0, std::round(swellHz * seconds));
    for (std::size_t i = 0; i < length; ++i) {
        const double x = static_cast<double>(i) / length;
        // Both sines make whole turns over the loop, so the gain meets itself at the seam. With
        // swellDepth from 0 to 1 it stays between 1 - swellDepth and 1.
        const double swell = 1.0 - swellDepth * 0.5 * (1.0 + std::sin(2.0 * PI * swells * x)) *
                                       (0.6 + 0.4 * std::sin(2.0 * PI * x + 1.0));
        s[i] *= static_cast<float>(swell);
    }
    Normalize(s, -1.0);
    return s;
}

Samples Effects::Horn(double f1, double f2, double seconds, double formant) {
    // A decay of 50 s leaves the envelope almost flat, so the horn holds its level until the
    // release.
    Samples out = Glide(f1, f1 * 0.995, seconds, Wave::Saw, 0.015, 50.0);
    Mix(out, Glide(f2, f2 * 0.995, seconds, Wave::Square, 0.015, 50.0), 0.7f);
    Biquad::BandPass(formant, 1.4).Run(out);
    Samples buzz = out;
    // Saturating after the formant filter adds fresh overtones above the band, which the low-pass
    // then trims.
    Saturate(buzz, 2.5);
    Biquad::LowPass(3500.0).Run(buzz);
    Fade(buzz, 0.01, 0.05);
    Normalize(buzz, -1.0);
    return buzz;
}

} // namespace zorbel::soundgen
