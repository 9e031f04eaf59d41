/*
 * Renders engine sounds by placing a pulse or noise burst at each cylinder firing and passing the
 * result through the voice's filters. For the two loops, Cycles fits whole engine cycles into
 * whole frames, Firings scatters the pulses, and the layers are filtered with room for their tails
 * before FoldLoop wraps them. After the fold, filters must go through LoopFilter, because a filter
 * starting from rest would leave a step at the seam. Blip is a one-shot with its own changing
 * cycle length, so it uses plain filters and a closing fade.
 */
#include "EngineSound.h"

#include <algorithm>

namespace zorbel::soundgen {

namespace {

// Blip, which has no loop to fold into, uses the same time as its closing fade.
constexpr double TAIL = 0.35; // seconds of ringing rendered past the loop and folded back

// One exhaust pulse: a push of pressure then a shallower pull.
void AddPulse(Samples& s, double time, double width, double strength) {
    const double start = time * RATE;
    // The pull is 2.2 times as long but 0.42 times as deep, so it takes back about 92 percent of
    // the push's area and leaves little constant offset. At the default width of 1.6 ms the push
    // spans about 71 frames and the pull 155.
    const double push = width * RATE, pull = 2.2 * width * RATE;
    const auto first = static_cast<std::size_t>(std::max(0.0, std::floor(start)));
    const auto last = static_cast<std::size_t>(start + push + pull) + 1;
    // A late firing may run past the buffer, which then grows; callers size their mix from the
    // pulses afterwards.
    if (s.size() < last + 1) s.resize(last + 1, 0.0f);
    for (std::size_t i = first; i <= last; ++i) {
        // The start keeps its fraction of a frame, so pulse spacing isn't rounded to the sample
        // grid, which would roughen the pitch.
        const double t = static_cast<double>(i) - start;
        double v = 0.0;
        if (t >= 0.0 && t < push)
            v = std::sin(PI * t / push);
        else if (t >= push && t < push + pull)
            v = -0.42 * std::sin(PI * (t - push) / pull);
        s[i] += static_cast<float>(strength * v);
    }
}

} // namespace

// Returns the cycle count nearest to the wanted seconds, at least one, and sets cycleSeconds to
// match. At 6000 rpm and 720 degrees there are 50 cycles a second. At 5000 rpm, one second gives
// 42 cycles, or 44452.8 frames; that rounds to 44453, and the 24 ms cycle stretches by a hair to
// fill them.
int EngineSound::Cycles(const EngineVoice& voice, double seconds, double& cycleSeconds) {
    const double cycleHz = voice.rpm / 60.0 * 360.0 / voice.cycleDegrees;
    const int cycles = std::max(1, static_cast<int>(std::lround(seconds * cycleHz)));
    // The loop is a whole number of frames; the cycle takes an exact share of it.
    cycleSeconds = static_cast<double>(Frames(cycles / cycleHz)) / RATE / cycles;
    return cycles;
}

// The random numbers depend on the seed alone, so Exhaust and Intake given the same voice, length
// and seed get identical firings and stay in step.
std::vector<EngineSound::Firing> EngineSound::Firings(const EngineVoice& voice, int cycles,
                                                      double cycleSeconds, std::uint64_t seed) {
    Noise noise(seed);
    std::vector<Firing> firings;
    for (int c = 0; c < cycles; ++c)
        for (double angle : voice.firing) {
            const double at = (c + angle / voice.cycleDegrees + voice.timing * noise.Gauss()) * cycleSeconds;
            // The floor keeps strong jitter from silencing or inverting a pulse: with jitter 0.3 a
            // draw of -3 would give 0.1 and becomes 0.25.
            const double strength = std::max(0.25, 1.0 + voice.jitter * noise.Gauss());
            // Timing scatter can push the first firing before zero, and Frames converts to an
            // unsigned count, so negative times are cut off here.
            firings.push_back({std::max(0.0, at), strength});
        }
    return firings;
}

Samples EngineSound::Exhaust(const EngineVoice& voice, double seconds, std::uint64_t seed) {
    double cycleSeconds = 0.0;
    const int cycles = Cycles(voice, seconds, cycleSeconds);
    const std::size_t length = Frames(cycles * cycleSeconds);
    const std::vector<Firing> firings = Firings(voice, cycles, cycleSeconds, seed);

    Samples pulses(length + Frames(TAIL), 0.0f);
    Samples bursts(pulses.size(), 0.0f);
    // A changed seed gives the bursts a noise stream of their own instead of repeating the draws
    // made in Firings.
    Noise noise(seed ^ 0x9e3779b97f4a7c15ULL);
    for (const Firing& f : firings) {
        AddPulse(pulses, f.time, voice.pulseWidth, f.strength);
        const std::size_t at = Frames(f.time);
        for (std::size_t i = 0; i < Frames(0.012) && at + i < bursts.size(); ++i)
            bursts[at + i] += static_cast<float>(f.strength * noise.White() * Decay(i / double(RATE), 0.003));
    }
    Samples out(pulses.size(), 0.0f);
    for (const auto& r : voice.resonances) {
        Samples ringing = pulses;
        Biquad::BandPass(r.frequency, r.q).Run(ringing);
        // A narrow band lets less of a short pulse through, so the gain rises with Q; gain 1 and Q
        // 4 mix in at 2.0.
        Mix(out, ringing, static_cast<float>(r.gain * r.q * 0.5));
    }
    Samples body = pulses;
    Biquad::LowPass(voice.bodyCutoff, 0.8).Run(body);
    Mix(out, body, static_cast<float>(voice.body));
    Biquad::BandPass(voice.combustionBand, 0.9).Run(bursts);
    Mix(out, bursts, static_cast<float>(voice.combustion * 3.0));
    // Keep the loop free of any offset before it is driven.
    Biquad::HighPass(20.0).Run(out);
    FoldLoop(out, length);
    // Saturation depends on level, so the peak is set to full scale first and drive then acts
    // alike on quiet and loud voices.
    Normalize(out, 0.0);
    Saturate(out, voice.drive);
    LoopFilter(out, Biquad::LowPass(voice.cutoff, 0.7));
    // Saturating a lopsided wave creates a new offset, which this removes; the final Normalize
    // follows because filtering moves the peak.
    LoopFilter(out, Biquad::HighPass(35.0));
    Normalize(out, -1.0);
    return out;
}

Samples EngineSound::Intake(const EngineVoice& voice, double seconds, std::uint64_t seed) {
    double cycleSeconds = 0.0;
    const int cycles = Cycles(voice, seconds, cycleSeconds);
    const std::size_t length = Frames(cycles * cycleSeconds);
    const std::vector<Firing> firings = Firings(voice, cycles, cycleSeconds, seed);

    Samples hiss(length + Frames(TAIL), 0.0f);
    Samples tick(hiss.size(), 0.0f);
    Noise noise(seed ^ 0x51ed270b2c3a4f1ULL);
    // The average spacing of firings. With one firing in a 20 ms cycle, the click comes 3 ms after
    // it and the rush runs from 7 to 19 ms. The lower bound of 1 avoids dividing by zero when the
    // voice has no firings, which yields silence.
    const double period = cycleSeconds / std::max<std::size_t>(1, voice.firing.size());
    for (const Firing& f : firings) {
        // Induction: air drawn in between the firings, a swelling rush.
        const std::size_t at = Frames(f.time + 0.35 * period);
        const std::size_t len = Frames(0.6 * period);
        for (std::size_t i = 0; i < len && at + i < hiss.size(); ++i) {
            const double t = static_cast<double>(i) / len;
            hiss[at + i] += static_cast<float>(f.strength * noise.White() * std::sin(PI * t));
        }
        // Valve train: a small click with each firing.
        const std::size_t click = Frames(f.time + 0.15 * period);
        for (std::size_t i = 0; i < Frames(0.003) && click + i < tick.size(); ++i)
            tick[click + i] += static_cast<float>(noise.White() * Decay(i / double(RATE), 0.0007));
    }
    Samples out(hiss.size(), 0.0f);
    // Run works in place, so the roar takes its copy before hiss is filtered for the higher band.
    Samples roar = hiss;
    Biquad::BandPass(voice.resonances.empty() ? 400.0 : voice.resonances.front().frequency * 2.2, 1.2)
        .Run(roar);
    Mix(out, roar, 1.2f);
    Biquad::BandPass(1800.0, 1.0).Run(hiss);
    Mix(out, hiss, 0.5f);
    Biquad::BandPass(5200.0, 2.0).Run(tick);
    Mix(out, tick, 0.6f);
    FoldLoop(out, length);
    if (voice.whine > 0.0 && voice.whineHarmonic > 0.0) {
        // Whole turns of the crank fit the loop, so a whole multiple of its rate seams cleanly.
        const double turns = cycles * voice.cycleDegrees / 360.0;
        // Rounding shifts the whine slightly to close the loop: 50 four-stroke cycles make 100
        // turns, and harmonic 7.123 becomes 712 waves.
        const double cyclesInLoop = std::round(turns * voice.whineHarmonic);
        float peak = 0.0f;
        for (float x : out)
            peak = std::max(peak, std::abs(x));
        for (std::size_t i = 0; i < length; ++i)
            out[i] += static_cast<float>(voice.whine * peak *
                                         std::sin(2.0 * PI * cyclesInLoop * static_cast<double>(i) / length));
    }
    Normalize(out, 0.0);
    Saturate(out, 0.8);
    LoopFilter(out, Biquad::LowPass(std::min(9000.0, voice.cutoff * 1.6), 0.7));
    LoopFilter(out, Biquad::HighPass(60.0));
    Normalize(out, -1.0);
    return out;
}

Samples EngineSound::Blip(const EngineVoice& voice, double seconds, double peak, std::uint64_t seed) {
    // Firings packed closer as the revs climb and further apart as they fall.
    Noise noise(seed);
    Samples pulses(Frames(seconds + TAIL), 0.0f);
    const double cycleHz = voice.rpm / 60.0 * 360.0 / voice.cycleDegrees;
    double t = 0.0;
    while (t < seconds) {
        const double x = t / seconds;
        // Peak is a multiple of the voice's rpm. The half sine reaches it at x = 0.36 and is back
        // to 1 by about 0.71, where the engine idles on at its own rpm; with peak 3, x = 0.1 gives
        // about 1.85.
        const double rev = 1.0 + (peak - 1.0) * std::sin(PI * std::min(1.0, x * 1.4)) * (x < 0.7 ? 1.0 : 0.8);
        // One speed holds for a whole cycle, so the firing angles keep their proportions while the
        // revs change.
        const double cycle = 1.0 / (cycleHz * rev);
        for (std::size_t i = 0; i < voice.firing.size(); ++i) {
            const double at = t + voice.firing[i] / voice.cycleDegrees * cycle;
            AddPulse(pulses, at, voice.pulseWidth,
                     std::max(0.3, 1.0 + voice.jitter * noise.Gauss()) * (1.2 - 0.5 * x));
        }
        t += cycle;
    }
    Samples out(pulses.size(), 0.0f);
    for (const auto& r : voice.resonances) {
        Samples ringing = pulses;
        Biquad::BandPass(r.frequency, r.q).Run(ringing);
        Mix(out, ringing, static_cast<float>(r.gain * r.q * 0.5));
    }
    Samples body = pulses;
    Biquad::LowPass(voice.bodyCutoff, 0.8).Run(body);
    Mix(out, body, static_cast<float>(voice.body));
    Normalize(out, 0.0);
    Saturate(out, voice.drive);
    Biquad::LowPass(voice.cutoff, 0.7).Run(out);
    Fade(out, 0.01, TAIL);
    Normalize(out, -1.0);
    return out;
}

} // namespace zorbel::soundgen
