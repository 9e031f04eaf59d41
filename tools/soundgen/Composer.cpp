/*
 * Turns a composition into time-sorted MIDI notes and a mix for the channels. Arrange makes a
 * Writer for one call; Write sets up the channels first, because Ending asks that map which parts
 * exist, then either copies the hand-written notes or walks the form section by section. Chords
 * and melody travel as scale degrees that Degree turns into keys, and notes enter the result
 * through Add. The last pad voicing and the random generator carry over from bar to bar, so
 * reordering the calls changes what a seed produces.
 */
#include "Composer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/math/RandomGenerator.h"

namespace zorbel::soundgen {

namespace {

constexpr int LEAD = 0, COUNTER = 1, PAD = 2, CHORDS = 3, ARP = 4, BASS = 5, DRUMS = 9;
constexpr int KICK = 36, SNARE = 38, CLAP = 39, SIDE_STICK = 37, HAT = 42, PEDAL_HAT = 44, OPEN_HAT = 46,
              CRASH = 49, RIDE = 51, TAMBOURINE = 54, HIGH_BONGO = 60, HIGH_CONGA = 62, LOW_CONGA = 64,
              MARACAS = 70, CLAVES = 75, LOW_TOM = 45, MID_TOM = 47, HIGH_TOM = 50;

// An unknown name falls through to the drums, so a part added to the loader's list needs its line
// here too.
int ChannelOf(const std::string& part) {
    if (part == "lead") return LEAD;
    if (part == "counter") return COUNTER;
    if (part == "pad") return PAD;
    if (part == "chords") return CHORDS;
    if (part == "arp") return ARP;
    if (part == "bass") return BASS;
    return DRUMS;
}

// Semitones above the tonic. Degree splits by 7 and indexes with the remainder, so a scale must
// have seven entries. A name that matches nothing gives major.
std::vector<int> ScaleOf(const std::string& mode) {
    if (mode == "minor") return {0, 2, 3, 5, 7, 8, 10};
    if (mode == "dorian") return {0, 2, 3, 5, 7, 9, 10};
    if (mode == "mixolydian") return {0, 2, 4, 5, 7, 9, 10};
    if (mode == "phrygian") return {0, 1, 3, 5, 7, 8, 10};
    if (mode == "phrygianDominant") return {0, 1, 4, 5, 7, 8, 10};
    if (mode == "harmonicMinor") return {0, 2, 3, 5, 7, 8, 11};
    if (mode == "lydian") return {0, 2, 4, 6, 7, 9, 11};
    return {0, 2, 4, 5, 7, 9, 11};
}

// The groove's patterns, one character per sixteenth of a bar: 'x' a strong hit, 'o' a soft one.
struct Groove {
    std::vector<std::pair<int, const char*>> drums;
    // R plays the chord's root, O the root an octave up, F the fifth, P a lead-in to the next
    // bar's root; a dot holds the note before it.
    const char* bass = "";
    const char* comp = "";
    int arpStep = 2; // sixteenths between arpeggio notes
};

Groove GrooveOf(const std::string& name) {
    if (name == "rock")
        return {{{KICK, "x.......x.x....."}, {SNARE, "....x.......x..."}, {HAT, "x.o.x.o.x.o.x.o."}},
                "R.R.R.R.R.R.R.P.",
                "x.......x.x.....",
                2};
    if (name == "dance")
        return {{{KICK, "x...x...x...x..."},
                 {CLAP, "....x.......x..."},
                 {OPEN_HAT, "..x...x...x...x."},
                 {HAT, "o.o.o.o.o.o.o.o."}},
                "R.O.R.O.R.O.R.O.",
                "..x...x...x...x.",
                1};
    if (name == "halftime")
        return {{{KICK, "x.........x....."}, {SNARE, "........x......."}, {HAT, "x.o.x.o.x.o.x.o."}},
                "R.......R...F...",
                "x...............",
                2};
    if (name == "latin")
        return {{{KICK, "x.....x.x.....x."},
                 {CLAVES, "x..x..x...x.x..."},
                 {HIGH_CONGA, "..o...x...o...xo"},
                 {LOW_CONGA, "......x.......x."},
                 {MARACAS, "oooooooooooooooo"}},
                "R.....F...R...F.",
                "..x..x....x..x..",
                2};
    if (name == "desert")
        return {{{KICK, "x.......x......."},
                 {LOW_CONGA, "x..........x...."},
                 {HIGH_BONGO, "..x...x.....x..."},
                 {TAMBOURINE, "..o...o...o...o."}},
                "R.......R.R.....",
                "x......x........",
                2};
    if (name == "electro")
        return {{{KICK, "x.....x...x....."},
                 {CLAP, "....x.......x..."},
                 {HAT, "xoxoxoxoxoxoxoxo"},
                 {OPEN_HAT, "..............x."}},
                "R..R..R...R.R..O",
                "x..x..x.........",
                1};
    if (name == "march")
        return {{{KICK, "x.......x......."}, {SNARE, "x..ox.o.x..ox.oo"}, {CRASH, "................"}},
                "R.......F.......",
                "x...x...x...x...",
                2};
    if (name == "swing")
        return {{{RIDE, "x.o.x.o.x.o.x.o."},
                 {KICK, "o.......o......."},
                 {SIDE_STICK, "....o.......o..."},
                 {PEDAL_HAT, "....x.......x..."}},
                "R...F...O...P...",
                "x.....x.........",
                2};
    if (name == "ballad")
        return {{{KICK, "o.......o......."}, {SIDE_STICK, "....o.......o..."}, {HAT, "o.o.o.o.o.o.o.o."}},
                "R...........F...",
                "x.......x.......",
                4};
    return {{}, "R...............", "x...............", 4};
}

// Keeps a reference to the composition, which must outlive it. Write appends to m_out, so a Writer
// serves for one call.
class Writer {
public:
    explicit Writer(const Composition& piece)
        : m_piece(piece), m_scale(ScaleOf(piece.mode)), m_groove(GrooveOf(piece.groove)),
          m_random(piece.seed) {}

    // Hand-written notes win over the form: a piece with both never plays its sections.
    Arrangement Write() {
        SetUpChannels();
        if (!m_piece.notes.empty()) {
            for (const WrittenNote& n : m_piece.notes)
                Add(n.beat, n.beats, ChannelOf(n.part), n.key, n.velocity);
            m_out.beats = m_piece.length;
        } else {
            double beat = 0.0;
            int index = 0;
            for (const std::string& name : m_piece.form) {
                const Section& section = m_piece.sections.at(name);
                WriteSection(section, name, beat, index == 0);
                beat += section.bars * 4.0;
                ++index;
            }
            m_out.beats = beat;
            // Must follow the line above, since Ending replaces the length with one four beats
            // longer.
            if (!m_piece.loop) Ending(beat);
        }
        m_out.tempo = m_piece.tempo;
        // The lead is written after the other parts of its whole section, so notes are out of time
        // order until here. Those sharing beat and channel, as in a chord, have no promised order.
        std::sort(m_out.notes.begin(), m_out.notes.end(), [](const MidiNote& a, const MidiNote& b) {
            return a.beat != b.beat ? a.beat < b.beat : a.channel < b.channel;
        });
        return m_out;
    }

private:
    // The first number is a placeholder for the piece's own program. A part without an instrument
    // gets no channel, except drums, which fall back to program 0.
    void SetUpChannels() {
        const std::pair<const char*, Arrangement::Channel> mix[] = {
            {"lead", {0, 100, 64, 50, 10}},  {"counter", {0, 72, 40, 60, 10}}, {"pad", {0, 70, 64, 85, 60}},
            {"chords", {0, 78, 86, 45, 20}}, {"arp", {0, 66, 36, 55, 10}},     {"bass", {0, 104, 64, 12, 0}},
            {"drums", {0, 100, 64, 30, 0}}};
        for (const auto& [part, channel] : mix) {
            auto it = m_piece.instruments.find(part);
            if (it == m_piece.instruments.end() && std::string(part) != "drums") continue;
            Arrangement::Channel c = channel;
            c.program = it == m_piece.instruments.end() ? 0 : it->second;
            m_out.channels[ChannelOf(part)] = c;
        }
    }

    // Takes degrees below zero or beyond an octave. Floor rounds down where integer division would
    // round towards zero, which keeps the index in 0 to 6. In major with key 60, degree 8 gives 60
    // + 12 + 2 = 74 and degree -1 gives 60 - 12 + 11 = 59.
    int Degree(int degree) const {
        const int octave = static_cast<int>(std::floor(degree / 7.0));
        return m_piece.key + 12 * octave + m_scale[static_cast<std::size_t>(degree - 7 * octave)];
    }

    struct Chord {
        int degree = 0; // 0-based
        bool seventh = false;
    };
    // atoi stops at the dash, so "5-7" gives degree 4 with a seventh. Text that doesn't start with
    // a number gives 0, which max lifts to 1, the tonic.
    static Chord ParseChord(const std::string& text) {
        Chord c;
        c.degree = std::max(1, std::atoi(text.c_str())) - 1;
        c.seventh = text.find("-7") != std::string::npos;
        return c;
    }
    // Stacks every second scale step, so the mode decides the chord's quality. In C major "5-7"
    // gives degrees 4, 6, 8, 10: G, B, D, F.
    std::vector<int> ChordDegrees(const Chord& c) const {
        std::vector<int> d{c.degree, c.degree + 2, c.degree + 4};
        if (c.seventh) d.push_back(c.degree + 6);
        return d;
    }
    bool IsChordTone(const Chord& c, int degree) const {
        for (int d : ChordDegrees(c))
            if (((degree - d) % 7 + 7) % 7 == 0) return true;
        return false;
    }

    // Delays notes on the half beat and leaves the others, sixteenths included, in place. A swing
    // of 1 moves 0.5 to about 0.667, the last third of the beat.
    double Swung(double beat) const {
        const double within = beat - std::floor(beat);
        if (m_piece.swing > 0.0 && std::abs(within - 0.5) < 1e-6) return beat + m_piece.swing / 6.0;
        return beat;
    }
    int Human(int velocity) { return std::clamp(velocity + m_random.Range(-6, 7), 1, 127); }
    // Silently drops notes outside the MIDI key range or without length. Velocity is kept at 1 or
    // more, since MIDI reads a note-on with velocity 0 as a note-off.
    void Add(double beat, double beats, int channel, int key, int velocity) {
        if (key < 0 || key > 127 || beats <= 0.0) return;
        m_out.notes.push_back({beat, beats, channel, key, std::clamp(velocity, 1, 127)});
    }
    bool Has(const Section& s, const char* part) const {
        return std::find(s.parts.begin(), s.parts.end(), part) != s.parts.end() &&
               (std::string(part) == "drums" || m_piece.instruments.count(part));
    }

    void WriteSection(const Section& s, const std::string& name, double start, bool first) {
        // FNV-1a, so every compiler gives each section the same melody.
        std::uint32_t hash = 2166136261u;
        for (char ch : name)
            hash = (hash ^ static_cast<unsigned char>(ch)) * 16777619u;
        // Stays below 7919, the factor Melody applies to the seed, so neighbouring seeds can't
        // meet on the same melody seed.
        const int seedOffset = static_cast<int>(hash % 997);
        for (int bar = 0; bar < s.bars; ++bar) {
            // The chord list repeats when it is shorter than the section: with four chords, bar 6
            // counted from 0 takes chord 2. It must not be empty, since its size is the divisor.
            const Chord chord = ParseChord(s.chords[static_cast<std::size_t>(bar) % s.chords.size()]);
            const Chord next = ParseChord(s.chords[static_cast<std::size_t>(bar + 1) % s.chords.size()]);
            const double at = start + bar * 4.0;
            if (Has(s, "pad")) Pad(chord, at, s.energy);
            if (Has(s, "chords")) Comp(chord, at, s.energy);
            if (Has(s, "arp")) Arp(chord, at, s.energy);
            if (Has(s, "bass")) Bass(chord, next, at, s.energy);
            if (Has(s, "counter")) Counter(chord, at, s.energy);
            if (Has(s, "drums")) Drums(at, s.energy, bar == 0 && !first, bar == s.bars - 1);
        }
        if (Has(s, "lead")) Melody(s, start, name == "B" || name == "C" ? 2 : 0, seedOffset);
    }

    // Tries the inversions in four octaves and keeps the least total movement, the first found on
    // a tie. In major with key 60, an opening chord 1 becomes 60 64 67. For chord 4 next, 65 69 72
    // costs 15 and 60 65 69 costs 0 + 1 + 2 = 3, so the latter wins.
    void Pad(const Chord& c, double at, double energy) {
        // Close voicings around the tonic, each as near the last as it can be.
        std::vector<int> notes;
        for (int d : ChordDegrees(c))
            notes.push_back(Degree(d));
        std::vector<int> best;
        int bestCost = 1 << 30;
        for (int inversion = 0; inversion < static_cast<int>(notes.size()); ++inversion)
            for (int shift : {-24, -12, 0, 12}) {
                std::vector<int> v;
                for (std::size_t i = 0; i < notes.size(); ++i) {
                    int k = notes[(i + inversion) % notes.size()] + shift;
                    // Lifts a note by octaves until it lies above the one before. The range test
                    // below reads the lowest and highest key from the two ends, so the order
                    // matters.
                    while (!v.empty() && k <= v.back())
                        k += 12;
                    v.push_back(k);
                }
                if (v.front() < m_piece.key - 8 || v.back() > m_piece.key + 12) continue;
                int cost = 0;
                // The first pad is measured from two semitones above the tonic. When a seventh
                // follows a triad, the fourth voice is compared with the triad's top one.
                for (std::size_t i = 0; i < v.size(); ++i)
                    cost += m_lastPad.empty() ? std::abs(v[i] - m_piece.key - 2)
                                              : std::abs(v[i] - m_lastPad[std::min(i, m_lastPad.size() - 1)]);
                if (cost < bestCost) {
                    bestCost = cost;
                    best = v;
                }
            }
        if (best.empty()) best = notes;
        m_lastPad = best;
        for (int k : best)
            Add(at, 4.0, PAD, k, Human(static_cast<int>(52 + 30 * energy)));
    }

    void Comp(const Chord& c, double at, double energy) {
        const char* rhythm = m_groove.comp;
        for (int step = 0; step < 16 && rhythm[step]; ++step) {
            if (rhythm[step] != 'x') continue;
            int length = 1;
            while (step + length < 16 && rhythm[step + length] == '.' && length < 4)
                ++length;
            for (int d : ChordDegrees(c))
                Add(Swung(at + step * 0.25), length * 0.25 * 0.9, CHORDS, Degree(d),
                    Human(static_cast<int>(60 + 35 * energy)));
        }
    }

    void Arp(const Chord& c, double at, double energy) {
        std::vector<int> tones;
        for (int octave = 0; octave < 2; ++octave)
            for (int d : ChordDegrees(c))
                tones.push_back(Degree(d + 7 * octave) + 12);
        // Climbs five tones and returns in eight notes. A triad offers six tones over two octaves
        // and a seventh chord eight, so the top ones stay unused. The cycle restarts with the bar.
        static const int ORDER[] = {0, 1, 2, 3, 4, 3, 2, 1};
        const int step = std::max(1, m_groove.arpStep);
        int i = 0;
        for (int s = 0; s < 16; s += step, ++i) {
            const int k = tones[static_cast<std::size_t>(ORDER[i % 8]) % tones.size()];
            Add(Swung(at + s * 0.25), step * 0.25 * 0.8, ARP, k,
                Human(static_cast<int>((s % 4 == 0 ? 62 : 50) + 25 * energy)));
        }
    }

    // Brings the root into 31 to 47. That span is wider than an octave, so lowering a key from
    // above 47 can't push it under 31: 49 becomes 37.
    int BassRoot(const Chord& c) const {
        int k = Degree(c.degree) - 24;
        while (k < 31)
            k += 12;
        while (k > 47)
            k -= 12;
        return k;
    }

    void Bass(const Chord& c, const Chord& next, double at, double energy) {
        const char* pattern = m_groove.bass;
        const int root = BassRoot(c);
        for (int step = 0; step < 16 && pattern[step]; ++step) {
            const char p = pattern[step];
            if (p == '.') continue;
            int length = 1;
            while (step + length < 16 && pattern[step + length] == '.')
                ++length;
            // For F, the bracket repeats the octave shift BassRoot gave the root, so the fifth
            // stays above it. P lands a semitone under the next root when that lies higher,
            // otherwise two above it: from 36 to 41 it plays 40, from 43 to 36 it plays 38.
            int key = root;
            if (p == 'O')
                key = root + 12;
            else if (p == 'F')
                key = Degree(c.degree + 4) - 24 + (root - (Degree(c.degree) - 24));
            else if (p == 'P')
                key = BassRoot(next) + (BassRoot(next) > root ? -1 : 2);
            while (key < 28)
                key += 12;
            Add(Swung(at + step * 0.25), length * 0.25 * 0.92, BASS, key,
                Human(static_cast<int>(78 + 35 * energy)));
        }
    }

    void Counter(const Chord& c, double at, double energy) {
        // A slow line of the chord's third and fifth above the pad.
        const int pick = (static_cast<int>(at / 4.0) % 2 == 0) ? 2 : 4;
        Add(at, 2.0, COUNTER, Degree(c.degree + pick) + 12, Human(static_cast<int>(50 + 25 * energy)));
        Add(at + 2.0, 2.0, COUNTER, Degree(c.degree + (pick == 2 ? 4 : 2)) + 12,
            Human(static_cast<int>(45 + 25 * energy)));
    }

    void Drums(double at, double energy, bool crash, bool fill) {
        for (const auto& [key, pattern] : m_groove.drums)
            for (int step = 0; step < 16 && pattern[step]; ++step) {
                if (pattern[step] == '.') continue;
                // On the last beat of a fill bar the groove's kick, snare and clap make way for
                // the fill, while its other drums carry on.
                if (fill && step >= 12 && (key == SNARE || key == CLAP || key == KICK)) continue;
                const int velocity = pattern[step] == 'x' ? static_cast<int>(82 + 38 * energy)
                                                          : static_cast<int>(48 + 25 * energy);
                Add(Swung(at + step * 0.25), 0.2, DRUMS, key, Human(velocity));
            }
        if (crash) Add(at, 1.0, DRUMS, CRASH, Human(static_cast<int>(80 + 30 * energy)));
        if (fill) {
            const int toms[] = {SNARE, HIGH_TOM, MID_TOM, LOW_TOM};
            for (int i = 0; i < 4; ++i)
                Add(at + 3.0 + i * 0.25, 0.2, DRUMS, energy > 0.75 ? toms[i] : SNARE,
                    Human(static_cast<int>(70 + 40 * energy + 6 * i)));
        }
    }

    struct MotifNote {
        double at, length;
        int step; // scale degrees from the phrase's anchor
    };
    // The walk in step goes on through rests and stays within -3 to 6. Cells last one or two
    // beats, so t leaves the loop at 7 or 7.5 and the closing note takes the remaining 1 or 0.5
    // beat.
    std::vector<MotifNote> Motif(RandomGenerator& random, double energy) const {
        // Two bars of rhythm cells, the second answering the first; a long note to close.
        static const std::vector<std::vector<double>> CELLS = {
            {1.0},      {0.5, 0.5},     {0.75, 0.25}, {0.5, 0.25, 0.25}, {0.25, 0.25, 0.5},
            {1.5, 0.5}, {0.5, 1.0, 0.5}};
        std::vector<MotifNote> notes;
        double t = 0.0;
        int step = 0;
        while (t < 7.0) {
            // The table's first five cells last one beat and the last two last two, so its order
            // and size are tied to these bounds.
            const int busy = energy > 0.7 ? 7 : 5;
            const auto& cell = CELLS[static_cast<std::size_t>(random.Range(0, busy))];
            for (double length : cell) {
                if (t >= 7.0) break;
                const bool rest = random.Value() < 0.12 && t > 0.0;
                step += random.Range(-2, 3);
                step = std::clamp(step, -3, 6);
                if (!rest) notes.push_back({t, length, step});
                t += length;
            }
        }
        notes.push_back({t, 8.0 - t, random.Value() < 0.5 ? 0 : 2});
        return notes;
    }

    // Phrases of two bars follow a cycle of four: motif, motif moved a scale step up or down,
    // answer, motif with a cadence. The local generator is seeded from piece and section name, so
    // a section that returns keeps its pitches, while its velocities draw on m_random and may
    // differ.
    void Melody(const Section& s, double start, int lift, int seedOffset) {
        RandomGenerator random(m_piece.seed * 7919 + static_cast<std::uint64_t>(seedOffset));
        const std::vector<MotifNote> motif = Motif(random, s.energy);
        const std::vector<MotifNote> answer = Motif(random, s.energy);
        const int anchor = 7 + lift; // an octave above the tonic
        const int phrases = std::max(1, s.bars / 2);
        for (int p = 0; p < phrases; ++p) {
            const std::vector<MotifNote>& source = (p % 4 == 2) ? answer : motif;
            const int shift = (p % 4 == 1) ? (random.Value() < 0.5 ? 1 : -1) : 0;
            const double phraseStart = start + p * 8.0;
            for (std::size_t i = 0; i < source.size(); ++i) {
                MotifNote n = source[i];
                const bool last = i + 1 == source.size();
                const bool cadence = last && (p == phrases - 1 || p % 4 == 3);
                const int bar = static_cast<int>((phraseStart - start + n.at) / 4.0);
                const Chord chord = ParseChord(s.chords[static_cast<std::size_t>(bar) % s.chords.size()]);
                int degree = anchor + n.step + shift;
                const double within = std::fmod(n.at, 1.0);
                // Lands on the chord's root, or on its third when the section is lifted by two
                // steps. Both are chord tones, so the search below leaves them alone.
                if (cadence) degree = anchor + (((chord.degree % 7) + 7) % 7 == 0 ? 0 : chord.degree % 7);
                // The moves -1, +2, -3, +4 add up to offsets of -1, +1, -2, +2, so the lower
                // neighbour is tried first. On chord 1, degree 13 goes to 12, which doesn't fit,
                // then to 14, the root.
                if (cadence || within < 1e-6) {
                    // Strong beats land on the chord: the nearest chord tone.
                    for (int d = 0; d < 4 && !IsChordTone(chord, degree); ++d)
                        degree += (d % 2 == 0) ? -(d + 1) : (d + 1);
                }
                const int velocity = static_cast<int>(70 + 35 * s.energy + (within < 1e-6 ? 8 : 0));
                Add(Swung(phraseStart + n.at), n.length * 0.95, LEAD, Degree(degree), Human(velocity));
            }
        }
    }

    void Ending(double at) {
        // One bar of the tonic to close on, with a crash.
        const Chord tonic{0, false};
        // Goes by the channels, so a part with an instrument joins in even if the last section
        // left it out. The pad still moves from its last voicing.
        if (m_out.channels.count(PAD)) Pad(tonic, at, 0.8);
        if (m_out.channels.count(BASS)) Add(at, 3.5, BASS, BassRoot(tonic), 100);
        if (m_out.channels.count(LEAD)) Add(at, 3.5, LEAD, Degree(7), 90);
        if (m_out.channels.count(CHORDS))
            for (int d : ChordDegrees(tonic))
                Add(at, 3.0, CHORDS, Degree(d), 88);
        if (m_out.channels.count(DRUMS) && m_piece.groove != "none") {
            Add(at, 2.0, DRUMS, CRASH, 110);
            Add(at, 0.3, DRUMS, KICK, 110);
        }
        m_out.beats = at + 4.0;
    }

    const Composition& m_piece;
    std::vector<int> m_scale;
    Groove m_groove;
    RandomGenerator m_random;
    // Empty until the first pad, then kept across sections so the voices connect over their
    // borders too.
    std::vector<int> m_lastPad;
    Arrangement m_out;
};

} // namespace

Arrangement Composer::Arrange(const Composition& piece) {
    return Writer(piece).Write();
}

} // namespace zorbel::soundgen
