#pragma once

#include <cstdint>
#include <vector>

#include "Dsp.h"

namespace zorbel::soundgen {

/// The shapes of tone the effects are made from.
enum class Wave { Sine, Triangle, Square, Saw, Bell };

/// One note of a small tune: when (seconds), how long, at what frequency and level.
struct Note {
    double at, length, frequency, level;
};

/// The building blocks of the game's effects: tones, glides, filtered noise, thumps and crackles, each
/// deterministic from its seed.
class Effects {
public:
    /// Notes in a wave shape, each with a quick attack and an exponential decay of `decay` seconds.
    static Samples Notes(const std::vector<Note>& notes, Wave wave, double attack, double decay);
    /// A tone gliding from f0 to f1 over `seconds` (exponentially when `curve` > 0), shaped by an
    /// attack-decay envelope.
    static Samples Glide(double f0, double f1, double seconds, Wave wave, double attack, double decay,
                         double vibratoHz = 0.0, double vibratoDepth = 0.0);
    /// Noise through a band-pass whose centre glides from c0 to c1, shaped by an attack-decay envelope.
    static Samples NoiseSweep(double c0, double c1, double q, double seconds, double attack, double decay,
                              std::uint64_t seed);
    /// A low thump: a sine falling from f0 to f1 with a hard attack.
    static Samples Thump(double f0, double f1, double seconds, double decay);
    /// Scattered short clicks through a band (gravel, debris, coin rolls): `rate` a second.
    static Samples Crackle(double seconds, double rate, double band, double q, double decay,
                           std::uint64_t seed);
    /// An explosion: a thump, a roar of noise and a tail of crackle, `size` 0.5 (a pop) to 2 (a blast).
    static Samples Explosion(double size, std::uint64_t seed);
    /// A seamless loop of filtered noise with slow swells (wind, a jet, a tyre on gravel).
    static Samples NoiseLoop(double seconds, double low, double high, double swellHz, double swellDepth,
                             std::uint64_t seed);
    /// A horn: two detuned reedy tones through a small horn's formant.
    static Samples Horn(double f1, double f2, double seconds, double formant);
};

} // namespace zorbel::soundgen
