#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "Dsp.h"

namespace zorbel::soundgen {

/// What makes one kind of motorcycle engine sound like itself: how its cylinders fire, how fast it turns
/// at the loop's own pitch, and the voice of its exhaust and intake.
struct EngineVoice {
    /// Crank angles (degrees) within one cycle at which a cylinder fires: uneven for a V-twin's lope.
    std::vector<double> firing{0.0};
    /// Degrees in a cycle: 720 for a four-stroke, 360 for a two-stroke.
    double cycleDegrees = 720.0;
    /// Revolutions a minute at pitch 1.
    double rpm = 6000.0;
    /// Seconds of each exhaust pulse.
    double pulseWidth = 0.0016;
    /// The exhaust pipe's resonances: frequency (Hz), Q and gain.
    struct Resonance {
        double frequency, q, gain;
    };
    std::vector<Resonance> resonances{{180.0, 4.0, 1.0}};
    /// The pulses themselves, low-passed, mixed in for body.
    double body = 0.5;
    double bodyCutoff = 400.0;
    /// Pulse-to-pulse variation of strength and of timing (a fraction of a cycle): roughness.
    double jitter = 0.08;
    double timing = 0.005;
    /// The burst of noise with each firing.
    double combustion = 0.15;
    double combustionBand = 2500.0;
    double drive = 1.5;
    double cutoff = 6000.0;
    /// A mechanical tone at this multiple of the crank's turning (cam chain, gears) and its level.
    double whineHarmonic = 0.0;
    double whine = 0.0;
};

/// Engine loops, seamless at any length: a whole number of engine cycles, with every tail folded back.
class EngineSound {
public:
    /// The exhaust: the layer the pitch model drives hardest.
    static Samples Exhaust(const EngineVoice& voice, double seconds, std::uint64_t seed);
    /// The intake and the machinery: the same firings heard as induction noise, ticking and whine.
    static Samples Intake(const EngineVoice& voice, double seconds, std::uint64_t seed);
    /// A rev up and back down over `seconds` (a blip of the throttle), not a loop.
    static Samples Blip(const EngineVoice& voice, double seconds, double peak, std::uint64_t seed);

private:
    struct Firing {
        double time;
        double strength;
    };
    /// Where each pulse falls in a loop of `cycles` cycles.
    static std::vector<Firing> Firings(const EngineVoice& voice, int cycles, double cycleSeconds,
                                       std::uint64_t seed);
    static int Cycles(const EngineVoice& voice, double seconds, double& cycleSeconds);
};

} // namespace zorbel::soundgen
