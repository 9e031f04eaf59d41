/*
 * Reads compositions from JSON and checks them, so that the note writer can rely on known names,
 * non-empty chord lists and forms whose sections exist. Fields are read inside one try block,
 * where the library's exceptions become an error text, and checks on the piece as a whole follow.
 * A piece joins the output after passing them all; the first bad one stops the load, and the
 * pieces before it stay in the list.
 */
#include "Composition.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace zorbel::soundgen {

namespace {

// ScaleOf in the composer must know these names too: one added just here would load and then play
// as major.
const char* const MODES[] = {"major",         "minor", "dorian", "mixolydian", "phrygian", "phrygianDominant",
                             "harmonicMinor", "lydian"};
// GrooveOf has no branch for "none"; it reaches the sparse pattern without drums at the end, as
// would a name added just here.
const char* const GROOVES[] = {"rock",    "dance", "halftime", "latin",  "desert",
                               "electro", "march", "swing",    "ballad", "none"};
const char* const PARTS[] = {"lead", "counter", "pad", "chords", "arp", "bass", "drums"};

template <typename List>
bool OneOf(const std::string& value, const List& list) {
    for (const char* item : list)
        if (value == item) return true;
    return false;
}

} // namespace

bool Composition::LoadAll(const std::filesystem::path& path, std::vector<Composition>& out,
                          std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path.string() + ": can't be read";
        return false;
    }
    // The false turns off parse exceptions, so broken JSON comes back as a discarded value. The
    // test for the key comes before the indexing, which on a non-const object would insert a
    // missing key.
    nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.contains("pieces") || !root["pieces"].is_array()) {
        error = path.string() + ": pieces: no list of pieces";
        return false;
    }
    const std::string file = path.filename().string();
    for (std::size_t i = 0; i < root["pieces"].size(); ++i) {
        const nlohmann::json& p = root["pieces"][i];
        const std::string at = file + ": pieces[" + std::to_string(i) + "]";
        // Returns false so that a check can report and leave in one statement. A third piece that
        // is too fast gives "pieces[2].tempo: must be 30 to 240 beats a minute" after the file
        // name.
        auto bad = [&](const std::string& field, const std::string& reason) {
            error = at + "." + field + ": " + reason;
            return false;
        };
        Composition c;
        // An absent optional field takes its default, but one of the wrong type throws, as does a
        // missing name. The catch below reports these under "(piece)".
        try {
            c.name = p.at("name").get<std::string>();
            c.loop = p.value("loop", false);
            c.tempo = p.value("tempo", 120.0);
            c.key = p.value("key", 60);
            c.mode = p.value("mode", std::string("major"));
            c.groove = p.value("groove", std::string("rock"));
            c.swing = p.value("swing", 0.0);
            // The default's type decides what is read, so the braces keep the full 64 bits of a
            // seed.
            c.seed = p.value("seed", std::uint64_t{1});
            c.form = p.value("form", std::vector<std::string>{});
            c.instruments = p.value("instruments", std::map<std::string, int>{});
            if (p.contains("sections"))
                for (auto it = p["sections"].begin(); it != p["sections"].end(); ++it) {
                    Section s;
                    s.bars = it.value().value("bars", 8);
                    s.chords = it.value().value("chords", std::vector<std::string>{"1"});
                    s.parts = it.value().value("parts", std::vector<std::string>{});
                    s.energy = it.value().value("energy", 0.8);
                    for (const std::string& part : s.parts)
                        if (!OneOf(part, PARTS))
                            return bad("sections." + it.key() + ".parts", "no part '" + part + "'");
                    if (s.bars < 1 || s.bars > 64)
                        return bad("sections." + it.key() + ".bars", "must be 1 to 64");
                    // The composer takes the bar number modulo the count of chords, so an empty
                    // list would divide by zero.
                    if (s.chords.empty()) return bad("sections." + it.key() + ".chords", "names no chord");
                    c.sections[it.key()] = s;
                }
            if (p.contains("notes"))
                for (const auto& n : p["notes"]) {
                    WrittenNote w;
                    // Notes are arrays of beat, length, key, velocity and an optional part, such
                    // as [0, 0.5, 72, 100, "bass"]. With fewer than four entries at throws.
                    w.beat = n.at(0).get<double>();
                    w.beats = n.at(1).get<double>();
                    w.key = n.at(2).get<int>();
                    w.velocity = n.at(3).get<int>();
                    w.part = n.size() > 4 ? n.at(4).get<std::string>() : "lead";
                    if (!OneOf(w.part, PARTS)) return bad("notes", "no part '" + w.part + "'");
                    // Tracks the latest end, not the last note's: a note at 3 lasting 1.5 gives
                    // 4.5 even if a later entry ends at 4.
                    c.length = std::max(c.length, w.beat + w.beats);
                    c.notes.push_back(w);
                }
        } catch (const nlohmann::json::exception& e) {
            return bad("(piece)", e.what());
        }
        if (c.name.empty()) return bad("name", "is empty");
        if (c.tempo < 30.0 || c.tempo > 240.0) return bad("tempo", "must be 30 to 240 beats a minute");
        if (!OneOf(c.mode, MODES)) return bad("mode", "no mode '" + c.mode + "'");
        if (!OneOf(c.groove, GROOVES)) return bad("groove", "no groove '" + c.groove + "'");
        // The composer looks sections up with at, which would throw on an unknown name.
        for (const std::string& s : c.form)
            if (!c.sections.count(s)) return bad("form", "no section '" + s + "'");
        if (c.form.empty() && c.notes.empty()) return bad("form", "the piece has neither a form nor notes");
        for (const auto& [part, program] : c.instruments)
            if (!OneOf(part, PARTS) || program < 0 || program > 127)
                return bad("instruments." + part, "must be a part with a program 0 to 127");
        out.push_back(std::move(c));
    }
    return true;
}

} // namespace zorbel::soundgen
