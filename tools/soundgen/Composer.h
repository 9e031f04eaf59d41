#pragma once

#include <map>
#include <vector>

#include "Composition.h"

namespace zorbel::soundgen {

/// A note on a MIDI channel, in beats from the piece's start.
struct MidiNote {
    double beat;
    double beats;
    int channel;
    int key;
    int velocity;
};

/// What the synthesiser plays: the notes, each channel's program and mix, and the length in beats.
struct Arrangement {
    std::vector<MidiNote> notes;
    struct Channel {
        int program = 0;
        int volume = 100;
        int pan = 64;
        int reverb = 40;
        int chorus = 0;
    };
    std::map<int, Channel> channels;
    double beats = 0.0;
    double tempo = 120.0;
};

/// Writes a composition out as notes: chords from the sections' degrees in the piece's mode, voice-led pads,
/// a bass line, comping and arpeggios by the groove, drums with fills and crashes, and a lead melody grown
/// from seeded motifs (stated, sequenced, answered, resolved). The same piece always gives the same notes.
class Composer {
public:
    static Arrangement Arrange(const Composition& piece);
};

} // namespace zorbel::soundgen
