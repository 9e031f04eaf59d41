/*
 * Turns engine settings and layered synthesis calls into a table of named recipes. Nothing is
 * synthesised while the table is built: each entry holds a function, and the caller gets samples
 * by passing it the entry's seed. Engine clips start from an EngineVoice, in places altered for
 * idling, top speed or traffic, and go through EngineSound; the other clips come from Effects
 * layers that are mixed, shaped and levelled. The helpers here keep no state between calls, so the
 * order in which clips are made doesn't matter to them.
 */
#include "SoundBank.h"

#include "Effects.h"
#include "EngineSound.h"

namespace zorbel::soundgen {

namespace {

// The five engine families: a superbike's inline four, a parallel twin, a chopper's V-twin, a dirt
// bike's single and a scooter's two-stroke.
EngineVoice Four() {
    EngineVoice v;
    // Four firings 180 degrees apart are even over a four-stroke's 720 degree cycle: 7000 rpm
    // gives 7000 / 60 * 2, about 233 pulses a second. Fields that a voice doesn't set keep
    // EngineVoice's defaults.
    v.firing = {0, 180, 360, 540};
    v.rpm = 7000;
    v.pulseWidth = 0.0011;
    v.resonances = {{260, 3, 1.0}, {540, 5, 0.5}, {1450, 2.5, 0.35}};
    v.body = 0.3;
    v.bodyCutoff = 600;
    v.jitter = 0.05;
    v.timing = 0.002;
    v.combustion = 0.12;
    v.combustionBand = 3200;
    v.drive = 1.3;
    v.cutoff = 7000;
    v.whineHarmonic = 12;
    v.whine = 0.05;
    return v;
}
EngineVoice Twin() {
    EngineVoice v;
    // In a 720 degree cycle these angles leave unequal gaps of 270 and 450, which gives the twin
    // its uneven beat.
    v.firing = {0, 270};
    v.rpm = 6500;
    v.pulseWidth = 0.0018;
    v.resonances = {{160, 3, 1.0}, {340, 4, 0.6}, {900, 2, 0.25}};
    v.body = 0.5;
    v.bodyCutoff = 450;
    v.jitter = 0.07;
    v.timing = 0.003;
    v.drive = 1.8;
    v.cutoff = 5000;
    v.whineHarmonic = 6;
    v.whine = 0.03;
    return v;
}
EngineVoice VTwin() {
    EngineVoice v;
    // The gaps are 405 and 315 degrees, nearer to even than the twin's but still a lope.
    v.firing = {0, 405};
    v.rpm = 3400;
    v.pulseWidth = 0.0028;
    v.resonances = {{95, 2.5, 1.0}, {210, 3, 0.6}, {620, 2, 0.25}};
    v.body = 0.8;
    v.bodyCutoff = 260;
    v.jitter = 0.1;
    v.timing = 0.006;
    v.combustion = 0.1;
    v.combustionBand = 1800;
    v.drive = 2.4;
    v.cutoff = 3500;
    return v;
}
EngineVoice Single() {
    EngineVoice v;
    v.firing = {0};
    v.rpm = 6200;
    v.pulseWidth = 0.0022;
    v.resonances = {{300, 3, 1.0}, {660, 4, 0.5}, {1800, 2, 0.25}};
    v.body = 0.6;
    v.bodyCutoff = 380;
    v.jitter = 0.09;
    v.timing = 0.004;
    v.combustion = 0.2;
    v.drive = 2.0;
    v.cutoff = 5500;
    return v;
}
EngineVoice Scooter() {
    EngineVoice v;
    v.firing = {0};
    // One firing per turn of the crank: 7800 rpm gives 130 pulses a second, where a 720 degree
    // cycle would give 65.
    v.cycleDegrees = 360;
    v.rpm = 7800;
    v.pulseWidth = 0.0008;
    v.resonances = {{520, 4, 1.0}, {1300, 6, 0.6}, {2900, 4, 0.4}};
    v.body = 0.2;
    v.bodyCutoff = 700;
    v.jitter = 0.06;
    v.timing = 0.003;
    v.combustion = 0.25;
    v.combustionBand = 4200;
    v.drive = 1.2;
    v.cutoff = 8000;
    return v;
}

// The same engine ticking over: slower, rougher.
EngineVoice Idle(EngineVoice v, double rpm) {
    // v is a copy, so the family's own voice is unchanged. Roughness is scaled rather than set,
    // which keeps the families apart: Four goes from 0.05 to 0.09 in jitter and from 0.002 to
    // 0.005 in timing.
    v.rpm = rpm;
    v.jitter *= 1.8;
    v.timing *= 2.5;
    v.drive *= 0.8;
    return v;
}
// Works from the family's own speed: Four goes from 7000 to 11200 rpm, with drive up from 1.3 to
// 1.56.
EngineVoice Top(EngineVoice v) {
    v.rpm *= 1.6;
    v.drive *= 1.2;
    return v;
}

// Wraps the in-place Normalize so that a clip can be levelled in its return statement. Levels are
// in dB, so 0 is full scale and -6 about half of it. It belongs last, as mixing or saturating
// afterwards would move the peak.
Samples Loud(Samples s, double peakDb) {
    Normalize(s, peakDb);
    return s;
}

// A loop of thuds at `rate` a second with gravel over it: the rumble of a verge.
Samples Rumble(double seconds, double rate, std::uint64_t seed) {
    const std::size_t length = Frames(seconds);
    const int bumps = static_cast<int>(std::round(rate * seconds));
    // The extra 0.3 s lets thuds and gravel near the end ring past the loop point; FoldLoop is
    // then given the true loop length.
    Samples out(length + Frames(0.3), 0.0f);
    Noise noise(seed);
    for (int i = 0; i < bumps; ++i) {
        Samples thud = Effects::Thump(95.0, 55.0, 0.06, 0.018);
        // One noise draw per thud varies its gain, from 0.6 to 1.0 for draws between -1 and 1.
        // Starts are evenly spaced: 22 thuds over 44100 frames put the second at frame 2004.
        // Multiplying before dividing keeps the rounding from adding up.
        Mix(out, thud, 0.6f + 0.4f * (noise.White() + 1.0f) * 0.5f,
            static_cast<std::size_t>(i) * length / bumps);
    }
    Samples gravel = Effects::Crackle(seconds + 0.3, 420.0, 1700.0, 0.8, 100.0, seed + 1);
    // Brought to full scale first, so that 0.35 is a known level against the thuds whatever peak
    // the crackle came out with.
    Normalize(gravel, 0.0);
    Mix(out, gravel, 0.35f);
    FoldLoop(out, length);
    Saturate(out, 1.2);
    return Loud(out, -1.0);
}

// A tyre squeal: a wavering whistle over a narrow hiss, as a loop.
Samples Squeal(double seconds, std::uint64_t seed) {
    // The whistle is added sample by sample below, so NoiseLoop must return at least this many
    // samples.
    const std::size_t length = Frames(seconds);
    Samples out = Effects::NoiseLoop(seconds, 900, 1500, 3.0, 0.3, seed);
    for (float& x : out)
        x *= 0.3f;
    // Whole numbers of whistle cycles and wobbles per loop are what make the ends meet: 1.1 s
    // would give 1232 cycles and round 6.6 wobbles to 7.
    const double cycles = std::round(1120.0 * seconds);
    const double wobble = std::round(6.0 * seconds);
    double phase = 0.0;
    for (std::size_t i = 0; i < length; ++i) {
        const double x = static_cast<double>(i) / length;
        const double f = cycles / seconds * (1.0 + 0.012 * std::sin(2.0 * PI * wobble * x));
        // The pitch swings by 1.2 percent either way, so the phase is summed step by step; taking
        // the sine of f times the time would jump as f changes.
        phase += f / RATE;
        out[i] += static_cast<float>(0.6 * std::sin(2.0 * PI * phase) *
                                     (0.8 + 0.2 * std::sin(2.0 * PI * 2 * wobble * x)));
    }
    // The wobble's whole periods leave the phase where it started, so the loop has no seam.
    return Loud(out, -2.0);
}

// A seamless loop of two slow sines beating against each other, with a wobble on top: the saucer.
Samples Hum(double seconds) {
    const std::size_t length = Frames(seconds);
    Samples out(length, 0.0f);
    // Each frequency moves to the nearest one with whole cycles in the clip: over 1.25 s, 110 Hz
    // is 137.5 cycles, rounded to 138, or 110.4 Hz. At 2.0 s they stay as they are, and 110
    // against 113 beats three times a second.
    const double a = std::round(110.0 * seconds) / seconds, b = std::round(113.0 * seconds) / seconds;
    const double w = std::round(4.0 * seconds) / seconds, high = std::round(880.0 * seconds) / seconds;
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double wobble = std::sin(2.0 * PI * w * t);
        // The high tone's phase is pushed by up to 2 radians at the wobble rate, which also has
        // whole periods, so the seam holds. The gains add up to 0.92, so the sum stays below 1
        // before Loud.
        out[i] = static_cast<float>(0.45 * std::sin(2.0 * PI * a * t) + 0.35 * std::sin(2.0 * PI * b * t) +
                                    0.12 * std::sin(2.0 * PI * high * t + 2.0 * wobble));
    }
    return Loud(out, -3.0);
}

// Layers metal rings, glass and a scrape over a thump. Those three are levelled before mixing, so
// their balance doesn't hang on the peaks the noise happens to give, and the offsets added to the
// seed give each layer its own noise.
Samples Crash(std::uint64_t seed) {
    Samples out = Effects::Thump(130.0, 40.0, 0.7, 0.12);
    Noise noise(seed);
    // Metal: a handful of inharmonic rings, each struck and fading.
    for (double f : {530.0, 1370.0, 2260.0, 3900.0}) {
        // The noise draw sets the ring's decay, 0.09 to 0.29 s for draws between -1 and 1. Draws
        // are taken in list order, so reordering the frequencies changes the sound.
        Samples ring = Effects::NoiseSweep(f, f * 0.97, 9.0, 0.9, 0.001, 0.09 + 0.1 * (noise.White() + 1.0),
                                           seed + static_cast<std::uint64_t>(f));
        Normalize(ring, -6.0);
        Mix(out, ring, 1.0f);
    }
    Samples glass = Effects::Crackle(0.9, 70.0, 4800.0, 1.2, 0.25, seed + 7);
    Normalize(glass, -8.0);
    Mix(out, glass, 1.0f, Frames(0.03));
    Samples scrape = Effects::NoiseSweep(3200.0, 700.0, 1.5, 1.2, 0.05, 0.4, seed + 9);
    Normalize(scrape, -9.0);
    Mix(out, scrape, 1.0f, Frames(0.1));
    // Saturating changes the levels, so it comes before the fade and the final Loud.
    Saturate(out, 1.5);
    Fade(out, 0.0, 0.3);
    return Loud(out, -1.0);
}

// Takes just a seed, like Crash, so the table can hold it directly as a recipe's function.
Samples Clunk(std::uint64_t seed) {
    Samples out = Effects::Thump(190.0, 90.0, 0.09, 0.025);
    Samples click = Effects::NoiseSweep(2600.0, 2400.0, 1.5, 0.02, 0.0005, 0.003, seed);
    Normalize(click, -4.0);
    Mix(out, click, 1.0f);
    Mix(out, Effects::Notes({{0.004, 0.06, 1830.0, 0.15}}, Wave::Sine, 0.001, 0.02), 1.0f);
    Fade(out, 0.0, 0.02);
    return Loud(out, -2.0);
}

// The sweep runs from c0 to c1: callers pass the lower one first for a rising sound and the higher
// one first for a falling one.
Samples Whoosh(double c0, double c1, double seconds, double attack, double decay, std::uint64_t seed) {
    Samples s = Effects::NoiseSweep(c0, c1, 1.2, seconds, attack, decay, seed);
    Fade(s, 0.0, 0.05);
    return Loud(s, -2.0);
}

// A car, a truck, a motorcycle in traffic: muffled engine loops heard from outside.
Samples TrafficEngine(EngineVoice v, double seconds, double cutoff, std::uint64_t seed) {
    // Replaces the voice's own cutoff: the car plays through 1800 instead of the 7000 it has from
    // Four.
    v.cutoff = cutoff;
    Samples s = EngineSound::Exhaust(v, seconds, seed);
    // The intake gets the same voice and length as the exhaust, so the two layers loop together.
    Samples in = EngineSound::Intake(v, seconds, seed);
    Mix(s, in, 0.3f);
    return Loud(s, -2.0);
}

// Borrows Four and overrides what differs, so a change to Four's firing, pulse width, jitter,
// timing or combustion reaches the traffic car as well.
EngineVoice Car() {
    EngineVoice v = Four();
    v.rpm = 2600;
    v.resonances = {{140, 2, 1.0}, {300, 3, 0.4}};
    v.body = 0.7;
    v.drive = 1.0;
    v.whine = 0.08;
    v.whineHarmonic = 7;
    return v;
}
// Firing every 120 degrees at 1500 rpm gives 1500 / 60 * 3 = 75 pulses a second, right on the
// first resonance at 75 Hz. Changing the speed alone would move the two apart.
EngineVoice Truck() {
    EngineVoice v;
    v.firing = {0, 120, 240, 360, 480, 600}; // a six-cylinder diesel
    v.rpm = 1500;
    v.pulseWidth = 0.003;
    v.resonances = {{75, 2, 1.0}, {160, 3, 0.6}, {2200, 3, 0.35}};
    v.body = 0.9;
    v.bodyCutoff = 220;
    v.jitter = 0.12;
    v.combustion = 0.35;
    v.combustionBand = 2400; // the diesel clatter
    v.drive = 1.6;
    v.cutoff = 2800;
    return v;
}

// Plain notes by name for the small tunes.
constexpr double C5 = 523.25, E5 = 659.25, G5 = 783.99, A5 = 880.0, B5 = 987.77, C6 = 1046.5, E6 = 1318.5,
                 G6 = 1568.0, G4 = 392.0;

} // namespace

std::vector<SoundBank::Recipe> SoundBank::Recipes() {
    std::vector<Recipe> r;
    // Names must be unique: main uses them as file names and makes clips on several threads, so a
    // repeat could put two writers on one file.
    auto add = [&r](std::string name, std::uint64_t seed, std::function<Samples(std::uint64_t)> make) {
        r.push_back({std::move(name), seed, std::move(make)});
    };
    struct Family {
        const char* name;
        EngineVoice (*voice)();
        double idleRpm;
    };
    const Family families[] = {{"four", Four, 1500},
                               {"twin", Twin, 1400},
                               {"vtwin", VTwin, 950},
                               {"single", Single, 1500},
                               {"scooter", Scooter, 2200}};
    // Each family uses four seeds in a row, 101 to 120 for these five. A family added anywhere but
    // at the end would shift the seeds of those after it and so change their clips.
    std::uint64_t seed = 101;
    for (const Family& f : families) {
        const std::string stem = std::string("engine_") + f.name;
        // f is captured by copy, because the families array is gone by the time the recipe runs.
        add(stem + "_a", seed++, [f](std::uint64_t s) { return EngineSound::Exhaust(f.voice(), 1.2, s); });
        add(stem + "_b", seed++,
            [f](std::uint64_t s) { return Loud(EngineSound::Intake(f.voice(), 1.2, s), -4.0); });
        add(stem + "_idle", seed++, [f](std::uint64_t s) {
            return Loud(EngineSound::Exhaust(Idle(f.voice(), f.idleRpm), 2.0, s), -3.0);
        });
        add(stem + "_top", seed++,
            [f](std::uint64_t s) { return EngineSound::Exhaust(Top(f.voice()), 1.2, s); });
    }

    // The rider's other channels.
    add("rider_wind", 201,
        [](std::uint64_t s) { return Loud(Effects::NoiseLoop(3.0, 250, 2200, 0.5, 0.55, s), -8.0); });
    // Both loops last 2.0 s, so their seams coincide when mixed. The second seed gives the roar
    // noise of its own.
    add("rider_nitro", 202, [](std::uint64_t s) {
        Samples jet = Effects::NoiseLoop(2.0, 300, 5500, 6.0, 0.3, s);
        Samples roar = Effects::NoiseLoop(2.0, 700, 1100, 3.0, 0.2, s + 1);
        Mix(jet, roar, 0.8f);
        return Loud(jet, -2.0);
    });
    add("rider_verge", 203, [](std::uint64_t s) { return Rumble(1.0, 22.0, s); });
    add("rider_brake", 204, [](std::uint64_t s) { return Squeal(1.0, s); });
    add("rider_crash", 205, Crash);
    add("rider_gear", 206, Clunk);
    add("rider_wheelie_fall", 207, [](std::uint64_t s) {
        Samples out = Effects::NoiseSweep(2400.0, 600.0, 1.3, 0.7, 0.01, 0.25, s);
        Normalize(out, -4.0);
        Mix(out, Effects::Thump(110.0, 45.0, 0.5, 0.1), 0.9f, Frames(0.15));
        return Loud(out, -1.0);
    });
    // Built on Four, whatever family the bike belongs to.
    add("rider_wheelie", 208,
        [](std::uint64_t s) { return Loud(EngineSound::Blip(Four(), 0.7, 1.5, s), -2.0); });
    add("rider_prop_1", 209,
        [](std::uint64_t s) { return Loud(Effects::Crackle(0.5, 30.0, 900.0, 2.0, 0.12, s), -2.0); });
    add("rider_prop_2", 210,
        [](std::uint64_t s) { return Loud(Effects::Crackle(0.5, 24.0, 1300.0, 2.5, 0.1, s), -2.0); });

    // Pickups.
    add("pickup_coin_1", 301, [](std::uint64_t) {
        // Recipes with an unnamed parameter ignore their seed, so changing it alters nothing. The
        // second note starts at 0.06, before the first has run its 0.08, so the two overlap.
        return Loud(Effects::Notes({{0.0, 0.08, B5, 0.6}, {0.06, 0.3, E6, 0.8}}, Wave::Bell, 0.002, 0.12),
                    -3.0);
    });
    add("pickup_coin_2", 302, [](std::uint64_t) {
        return Loud(Effects::Notes({{0.0, 0.08, C6, 0.6}, {0.06, 0.3, G6, 0.8}}, Wave::Bell, 0.002, 0.12),
                    -3.0);
    });
    add("pickup_mine", 303, [](std::uint64_t s) { return Effects::Explosion(0.7, s); });
    add("pickup_nitro", 304, [](std::uint64_t s) {
        Samples out = Whoosh(400.0, 5000.0, 0.6, 0.2, 0.2, s);
        Mix(out, Effects::Glide(300.0, 1200.0, 0.5, Wave::Saw, 0.01, 0.3), 0.25f);
        return Loud(out, -2.0);
    });
    add("pickup_jump", 305, [](std::uint64_t) {
        return Loud(Effects::Glide(220.0, 880.0, 0.4, Wave::Triangle, 0.005, 0.25, 11.0, 0.04), -2.0);
    });
    // Start and length add up to 0.7 for each note, so the chord builds up one note at a time and
    // ends together.
    add("pickup_shield", 306, [](std::uint64_t) {
        return Loud(
            Effects::Notes(
                {{0.0, 0.7, C5, 0.5}, {0.05, 0.65, E5, 0.5}, {0.1, 0.6, G5, 0.5}, {0.15, 0.55, C6, 0.4}},
                Wave::Bell, 0.01, 0.35),
            -3.0);
    });
    add("pickup_health", 307, [](std::uint64_t) {
        return Loud(
            Effects::Notes(
                {{0.0, 0.15, C5, 0.5}, {0.09, 0.15, E5, 0.5}, {0.18, 0.15, G5, 0.5}, {0.27, 0.35, C6, 0.6}},
                Wave::Triangle, 0.005, 0.2),
            -3.0);
    });
    add("pickup_boost", 308, [](std::uint64_t s) {
        Samples out = Effects::Glide(150.0, 2400.0, 0.35, Wave::Saw, 0.002, 0.3);
        Mix(out, Whoosh(800.0, 6000.0, 0.5, 0.02, 0.25, s), 0.7f);
        return Loud(out, -2.0);
    });
    add("race_finish", 309, [](std::uint64_t s) {
        // Ziummm: something fast passing close by, its pitch dropping as it goes.
        Samples out = Effects::Glide(900.0, 300.0, 1.4, Wave::Saw, 0.4, 0.35);
        // Filtered before the whoosh is mixed in, so only the saw is dulled and the noise keeps
        // its high end.
        Biquad::LowPass(2500.0).Run(out);
        Mix(out, Whoosh(3000.0, 500.0, 1.4, 0.5, 0.3, s), 0.8f);
        Fade(out, 0.3, 0.5);
        return Loud(out, -2.0);
    });
    add("race_countdown", 310, [](std::uint64_t) {
        return Loud(Effects::Notes({{0.0, 0.25, A5, 0.7}}, Wave::Square, 0.002, 0.15), -4.0);
    });
    // A5 * 2 is 1760 Hz, an octave above the countdown's beep, and held longer, so the start
    // stands out from the count.
    add("race_go", 311, [](std::uint64_t) {
        return Loud(Effects::Notes({{0.0, 0.6, A5 * 2, 0.7}}, Wave::Square, 0.002, 0.35), -4.0);
    });

    // Traffic.
    add("traffic_car", 401, [](std::uint64_t s) { return TrafficEngine(Car(), 1.5, 1800.0, s); });
    add("traffic_truck", 402, [](std::uint64_t s) { return TrafficEngine(Truck(), 2.0, 2000.0, s); });
    add("traffic_moto", 403, [](std::uint64_t s) {
        EngineVoice v = Single();
        v.rpm = 4800;
        return TrafficEngine(v, 1.2, 3000.0, s);
    });
    add("traffic_explosion", 404, [](std::uint64_t s) { return Effects::Explosion(1.6, s); });
    add("horn_car", 405, [](std::uint64_t) { return Effects::Horn(415.0, 523.0, 0.45, 900.0); });
    add("horn_truck", 406, [](std::uint64_t) { return Effects::Horn(185.0, 233.0, 0.9, 500.0); });
    add("horn_moto", 407, [](std::uint64_t) { return Effects::Horn(622.0, 740.0, 0.25, 1400.0); });

    // Powers and hazards.
    add("power_godhand_slam", 501, [](std::uint64_t s) { return Effects::Explosion(1.2, s); });
    add("power_teleport_out", 502, [](std::uint64_t s) {
        Samples out = Effects::Glide(1600.0, 120.0, 0.35, Wave::Sine, 0.005, 0.3, 30.0, 0.08);
        Mix(out, Whoosh(5000.0, 400.0, 0.35, 0.01, 0.2, s), 0.5f);
        return Loud(out, -2.0);
    });
    // The mirror of power_teleport_out: the same end frequencies for both layers, swapped so that
    // they rise. Change the two as a pair.
    add("power_teleport_in", 503, [](std::uint64_t s) {
        Samples out = Effects::Glide(120.0, 1600.0, 0.35, Wave::Sine, 0.005, 0.3, 30.0, 0.08);
        Mix(out, Whoosh(400.0, 5000.0, 0.35, 0.01, 0.2, s), 0.5f);
        return Loud(out, -2.0);
    });
    add("power_ufo_hum", 504, [](std::uint64_t) { return Hum(2.0); });
    add("power_ufo_arrive", 505, [](std::uint64_t) {
        return Loud(Effects::Glide(2000.0, 300.0, 0.9, Wave::Sine, 0.01, 0.6, 9.0, 0.05), -3.0);
    });
    add("power_ufo_beam", 506, [](std::uint64_t) {
        // The second glide runs at 1.5 times the first at both ends (300 to 200, 1050 to 700), so
        // they climb a fifth apart.
        Samples out = Effects::Glide(200.0, 700.0, 1.8, Wave::Triangle, 0.05, 2.0, 14.0, 0.06);
        Mix(out, Effects::Glide(300.0, 1050.0, 1.8, Wave::Sine, 0.05, 2.0, 9.0, 0.05), 0.6f);
        Fade(out, 0.05, 0.3);
        return Loud(out, -3.0);
    });
    add("power_nitro_start", 507, [](std::uint64_t s) { return Whoosh(300.0, 3000.0, 0.8, 0.05, 0.5, s); });
    add("hazard_meteor_fall", 508, [](std::uint64_t s) {
        Samples out = Effects::Glide(1800.0, 500.0, 1.6, Wave::Sine, 0.6, 3.0);
        Mix(out, Whoosh(2500.0, 600.0, 1.6, 0.8, 2.0, s), 0.8f);
        // A long fade-in and a short fade-out put the weight at the end of the fall; the impact is
        // a clip of its own.
        Fade(out, 0.5, 0.05);
        return Loud(out, -4.0);
    });
    add("hazard_meteor_impact", 509, [](std::uint64_t s) { return Effects::Explosion(2.0, s); });

    // The interface.
    add("ui_click", 601, [](std::uint64_t s) {
        Samples out = Effects::NoiseSweep(3500.0, 3000.0, 2.0, 0.03, 0.0005, 0.006, s);
        Mix(out, Effects::Notes({{0.0, 0.05, 1760.0, 0.4}}, Wave::Sine, 0.001, 0.015), 1.0f);
        return Loud(out, -4.0);
    });
    // At -12 dB, hovering is kept well below the -4 dB click.
    add("ui_hover", 602, [](std::uint64_t) {
        return Loud(Effects::Notes({{0.0, 0.06, 1320.0, 0.3}}, Wave::Sine, 0.002, 0.02), -12.0);
    });
    add("ui_press", 603, [](std::uint64_t) {
        return Loud(Effects::Notes({{0.0, 0.05, 880.0, 0.4}}, Wave::Triangle, 0.001, 0.02), -8.0);
    });
    add("ui_release", 604, [](std::uint64_t) {
        return Loud(Effects::Notes({{0.0, 0.05, 1175.0, 0.4}}, Wave::Triangle, 0.001, 0.02), -9.0);
    });
    add("ui_buy", 605, [](std::uint64_t s) {
        Samples out = Effects::Notes({{0.0, 0.12, E5, 0.5}, {0.08, 0.5, B5, 0.7}, {0.08, 0.5, E6, 0.4}},
                                     Wave::Bell, 0.002, 0.2);
        Samples shake = Effects::Crackle(0.25, 300.0, 6000.0, 1.0, 0.08, s);
        Normalize(shake, -10.0);
        Mix(out, shake, 1.0f);
        return Loud(out, -3.0);
    });
    add("ui_no_money", 606, [](std::uint64_t) {
        return Loud(
            Effects::Notes({{0.0, 0.14, 220.0, 0.6}, {0.15, 0.25, 185.0, 0.6}}, Wave::Square, 0.003, 0.2),
            -5.0);
    });
    add("ui_select", 607, [](std::uint64_t) {
        return Loud(
            Effects::Notes({{0.0, 0.08, G5, 0.5}, {0.06, 0.18, C6, 0.6}}, Wave::Triangle, 0.002, 0.08), -5.0);
    });
    add("ui_coin_roll", 608,
        [](std::uint64_t s) { return Loud(Effects::Crackle(1.0, 18.0, 5000.0, 3.0, 100.0, s), -6.0); });
    // Three rising notes 0.15 s apart lead to a chord: the last three entries share the start
    // 0.45, so they must move together.
    add("ui_perfect", 609, [](std::uint64_t) {
        return Loud(Effects::Notes({{0.0, 0.3, C5, 0.5},
                                    {0.15, 0.3, E5, 0.5},
                                    {0.3, 0.3, G5, 0.5},
                                    {0.45, 1.0, C6, 0.6},
                                    {0.45, 1.0, E6, 0.4},
                                    {0.45, 1.0, G4, 0.4}},
                                   Wave::Bell, 0.005, 0.45),
                    -2.0);
    });
    add("ui_nitro_empty", 610, [](std::uint64_t s) {
        Samples out = Effects::NoiseSweep(1500.0, 400.0, 1.0, 0.25, 0.002, 0.08, s);
        Mix(out, Effects::Notes({{0.0, 0.04, 330.0, 0.5}}, Wave::Square, 0.001, 0.02), 0.6f);
        return Loud(out, -5.0);
    });
    return r;
}

} // namespace zorbel::soundgen
