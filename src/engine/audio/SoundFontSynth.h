#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace zorbel {

/// A General MIDI synthesiser over a sound font (FluidSynth, whose headers stay in SoundFontSynth.cpp): the
/// tools render the game's own note data with it. No audio driver: samples are pulled by Render, so the same
/// notes always give the same samples.
class SoundFontSynth {
public:
    /// Null, with the reason in `error`, when FluidSynth or the font can't be had.
    static std::unique_ptr<SoundFontSynth> Open(const std::filesystem::path& soundFont, int rate, float gain,
                                                std::string& error);
    ~SoundFontSynth();
    SoundFontSynth(const SoundFontSynth&) = delete;
    SoundFontSynth& operator=(const SoundFontSynth&) = delete;

    void ProgramChange(int channel, int program);
    void ControlChange(int channel, int controller, int value);
    /// 0 .. 16383, 8192 the centre.
    void PitchBend(int channel, int value);
    void NoteOn(int channel, int key, int velocity);
    void NoteOff(int channel, int key);
    /// Every note off at once, reverb tails left to ring.
    void AllNotesOff();
    /// Room size, damping, width and level of the reverb, each 0 .. 1.
    void SetReverb(double room, double damping, double width, double level);
    /// `frames` stereo frames, interleaved floats around ±1.
    void Render(float* stereo, int frames);

private:
    struct Parts;
    explicit SoundFontSynth(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> m_parts;
};

} // namespace zorbel
