/*
 * Turns a composition into finished stereo audio by playing its arrangement through a SoundFont
 * synthesiser. Samples flattens the notes into timed on and off events, renders the synth up to
 * each event before applying it, then cuts out the loop or trims the tail. Compress evens out the
 * result before it is scaled to the target loudness. Render runs that chain and passes the
 * interleaved frames to the Ogg writer if it succeeds.
 */
#include "MusicRenderer.h"

#include <algorithm>
#include <cmath>

#include "Composer.h"
#include "OggWriter.h"
#include "engine/audio/SoundFontSynth.h"

namespace zorbel::soundgen {

namespace {

// Extra time rendered past the last beat, for releases and reverb to ring; in a loop it also
// leaves room for the rounding of the slice.
constexpr double TAIL_SECONDS = 3.0;

struct Event {
    double seconds;
    bool on;
    int channel, key, velocity;
};

// Evens out the loud hits (drums, the first chord of a section) so every piece can sit at the same
// loudness without its peaks clipping: a plain compressor on both channels together.
void Compress(std::vector<float>& stereo) {
    constexpr double THRESHOLD = 0.18; // about -15 dBFS
    constexpr double RATIO = 3.0;
    // Smoothing factors per frame: the level follows a rise with a time constant of 4 ms and a
    // fall with 180 ms, so hits are caught quickly and the gain recovers without pumping.
    const double attack = std::exp(-1.0 / (0.004 * MusicRenderer::RATE));
    const double release = std::exp(-1.0 / (0.18 * MusicRenderer::RATE));
    double level = 0.0;
    // The piece is brought near full scale first, so the threshold means the same for every piece.
    float peak = 0.0f;
    for (float x : stereo)
        peak = std::max(peak, std::abs(x));
    if (peak <= 0.0f) return;
    const float scale = 0.9f / peak;
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        const double l = stereo[i] * scale, r = stereo[i + 1] * scale;
        // The louder channel steers one gain for both, which keeps the stereo image from shifting.
        const double in = std::max(std::abs(l), std::abs(r));
        level = in > level ? attack * level + (1.0 - attack) * in : release * level + (1.0 - release) * in;
        double gain = 1.0;
        // Above the threshold, 3 dB in gives 1 dB out. A level of 0.72 is 4 times the threshold,
        // 12 dB over; the gain is 4 to the power of -2/3, about 0.4 or -8 dB, which leaves 4 dB
        // over.
        if (level > THRESHOLD) gain = std::pow(level / THRESHOLD, 1.0 / RATIO - 1.0);
        stereo[i] = static_cast<float>(l * gain);
        stereo[i + 1] = static_cast<float>(r * gain);
    }
}

} // namespace

bool MusicRenderer::Samples(const Composition& piece, const std::filesystem::path& soundFont,
                            std::vector<float>& stereo, std::string& error) {
    const Arrangement arrangement = Composer::Arrange(piece);
    std::unique_ptr<SoundFontSynth> synth = SoundFontSynth::Open(soundFont, RATE, 0.5f, error);
    if (!synth) return false;
    synth->SetReverb(0.55, 0.35, 0.9, 0.6);
    for (const auto& [channel, c] : arrangement.channels) {
        // Channel 9, counted from zero, is the percussion channel in General MIDI, so it gets no
        // melodic program. The controllers below are the standard volume, pan, reverb send and
        // chorus send.
        if (channel != 9) synth->ProgramChange(channel, c.program);
        synth->ControlChange(channel, 7, c.volume);
        synth->ControlChange(channel, 10, c.pan);
        synth->ControlChange(channel, 91, c.reverb);
        synth->ControlChange(channel, 93, c.chorus);
    }
    const double secondsPerBeat = 60.0 / arrangement.tempo;
    const double length = arrangement.beats * secondsPerBeat;
    // A loop is played twice and its second time kept: what rings past its end is then heard at its start.
    const int times = piece.loop ? 2 : 1;
    std::vector<Event> events;
    for (int pass = 0; pass < times; ++pass)
        for (const MidiNote& n : arrangement.notes) {
            const double start = n.beat * secondsPerBeat + pass * length;
            events.push_back({start, true, n.channel, n.key, n.velocity});
            events.push_back({start + n.beats * secondsPerBeat, false, n.channel, n.key, 0});
        }
    // Events of the same kind at the same time compare equal, and the stable sort leaves them in
    // the order of the arrangement.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        if (a.seconds != b.seconds) return a.seconds < b.seconds;
        return !a.on && b.on; // a note ends before the next one of the same key starts
    });
    const std::size_t total = static_cast<std::size_t>((times * length + TAIL_SECONDS) * RATE);
    std::vector<float> all(total * 2, 0.0f);
    std::size_t done = 0;
    // Advances the synth to the given frame in blocks of at most 1024, so notes start on their own
    // frame rather than on a block edge. From frame 1000 to 3500 it renders 1024, 1024 and 452. A
    // frame already reached renders nothing, so simultaneous events are applied together.
    auto renderTo = [&](std::size_t frame) {
        frame = std::min(frame, total);
        while (done < frame) {
            const std::size_t n = std::min<std::size_t>(frame - done, 1024);
            synth->Render(all.data() + 2 * done, static_cast<int>(n));
            done += n;
        }
    };
    for (const Event& e : events) {
        renderTo(static_cast<std::size_t>(e.seconds * RATE));
        if (e.on)
            synth->NoteOn(e.channel, e.key, e.velocity);
        else
            synth->NoteOff(e.channel, e.key);
    }
    // Releases whatever still sounds before the tail is rendered.
    synth->AllNotesOff();
    renderTo(total);

    if (piece.loop) {
        const std::size_t loopFrames = static_cast<std::size_t>(std::llround(length * RATE));
        const std::size_t from = static_cast<std::size_t>(std::llround(length * RATE));
        // Offsets are doubled because left and right samples alternate. This slice is the second
        // pass, which begins with the first pass still ringing.
        stereo.assign(all.begin() + static_cast<std::ptrdiff_t>(2 * from),
                      all.begin() + static_cast<std::ptrdiff_t>(2 * (from + loopFrames)));
    } else {
        // Keep the tail until it has rung out.
        std::size_t end = total;
        const float quiet = static_cast<float>(std::pow(10.0, -66.0 / 20.0));
        // Drops frames from the end while both channels are below -66 dB, about 0.0005, but stops
        // at the written length, so a closing rest survives. That bound is tested first, which
        // keeps end - 1 from wrapping below zero.
        while (end > static_cast<std::size_t>(length * RATE) && std::abs(all[2 * (end - 1)]) < quiet &&
               std::abs(all[2 * (end - 1) + 1]) < quiet)
            --end;
        stereo.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(2 * end));
        // Fades the last twentieth of a second, counting backwards from a last frame of zero, so
        // the cut makes no click.
        const std::size_t fade = std::min<std::size_t>(end, RATE / 20);
        for (std::size_t i = 0; i < fade; ++i) {
            const float w = static_cast<float>(i) / fade;
            stereo[2 * (end - 1 - i)] *= w;
            stereo[2 * (end - 1 - i) + 1] *= w;
        }
    }
    Compress(stereo);
    double sum = 0.0;
    float peak = 0.0f;
    for (float x : stereo) {
        sum += static_cast<double>(x) * x;
        peak = std::max(peak, std::abs(x));
    }
    // Silence is an error here, since the gain below would divide by zero.
    if (stereo.empty() || sum <= 0.0) {
        error = "the piece is silent";
        return false;
    }
    const double rms = std::sqrt(sum / static_cast<double>(stereo.size()));
    // The smaller gain wins: the piece reaches LOUDNESS unless its peak would pass -1 dB first.
    // Both are measured after Compress, which changes them.
    const double gain = std::min(std::pow(10.0, LOUDNESS / 20.0) / rms, std::pow(10.0, -1.0 / 20.0) / peak);
    for (float& x : stereo)
        x = static_cast<float>(x * gain);
    return true;
}

bool MusicRenderer::Render(const Composition& piece, const std::filesystem::path& soundFont,
                           const std::filesystem::path& out, std::string& error) {
    std::vector<float> stereo;
    // On failure nothing is passed to the writer.
    if (!Samples(piece, soundFont, stereo, error)) return false;
    return OggWriter::Write(out, stereo, RATE, 0.35f, error);
}

} // namespace zorbel::soundgen
