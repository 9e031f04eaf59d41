#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zorbel::soundgen {

/// One section of a piece: how many bars, the chord of each bar (scale degrees, "5-7" for a seventh), which
/// parts play and how hard.
struct Section {
    int bars = 8;
    std::vector<std::string> chords{"1"};
    std::vector<std::string> parts;
    double energy = 0.8;
};

/// A note written out by hand (the jingles): when and how long in beats, which key, how hard, which part.
struct WrittenNote {
    double beat = 0.0;
    double beats = 1.0;
    int key = 60;
    int velocity = 96;
    std::string part = "lead";
};

/// One piece of the game's music as its composer wrote it down (content/audio/compositions.json): tempo,
/// key and mode, a form of sections, a groove and the instruments (General MIDI programs) of each part.
/// The composer turns it into notes; the same piece and seed always give the same notes.
struct Composition {
    std::string name;
    /// A loop is rendered so its end runs into its start; otherwise it ends and its tail rings out.
    bool loop = false;
    double tempo = 120.0;
    /// MIDI key of the tonic (60 is middle C).
    int key = 60;
    std::string mode = "major";
    std::string groove = "rock";
    double swing = 0.0;
    std::uint64_t seed = 1;
    std::vector<std::string> form;
    std::map<std::string, Section> sections;
    /// Part name -> General MIDI program.
    std::map<std::string, int> instruments;
    std::vector<WrittenNote> notes;
    /// Beats the written notes last (a jingle's length).
    double length = 0.0;

    /// Reads every piece of a compositions file; false (with the field and reason) on the first bad one.
    static bool LoadAll(const std::filesystem::path& path, std::vector<Composition>& out, std::string& error);
};

} // namespace zorbel::soundgen
