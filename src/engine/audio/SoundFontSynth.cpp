/*
 * Turns note and controller events into audio through FluidSynth. Open builds the settings, the
 * synthesiser and the loaded font in that order and hands out an object only when all three
 * succeed, so the event methods and Render use the synthesiser without checking it. Events act on
 * its state straight away, while time passes only in Render: a caller places a note by first
 * rendering the frames that come before it.
 */
#include "engine/audio/SoundFontSynth.h"

#include <fluidsynth.h>

#include <system_error>

namespace zorbel {

struct SoundFontSynth::Parts {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    // The synthesiser goes before the settings it was built from. The null checks let Open drop a
    // half-built Parts on any early return.
    ~Parts() {
        if (synth) delete_fluid_synth(synth);
        if (settings) delete_fluid_settings(settings);
    }
};

std::unique_ptr<SoundFontSynth> SoundFontSynth::Open(const std::filesystem::path& soundFont, int rate,
                                                     float gain, std::string& error) {
    // With an error code, a path that can't be examined counts as no file instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(soundFont, ec)) {
        error = "no sound font at " + soundFont.string();
        return nullptr;
    }
    // FluidSynth reports through its own log; the tools report failures themselves.
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
    auto parts = std::make_unique<Parts>();
    parts->settings = new_fluid_settings();
    if (!parts->settings) {
        error = "FluidSynth has no settings";
        return nullptr;
    }
    // The settings must be in place before new_fluid_synth, which builds the synthesiser from
    // them.
    fluid_settings_setnum(parts->settings, "synth.sample-rate", rate);
    fluid_settings_setnum(parts->settings, "synth.gain", gain);
    fluid_settings_setint(parts->settings, "synth.cpu-cores", 1); // one thread: the same samples every run
    fluid_settings_setint(parts->settings, "synth.polyphony", 256);
    fluid_settings_setint(parts->settings, "synth.reverb.active", 1);
    fluid_settings_setint(parts->settings, "synth.chorus.active", 1);
    parts->synth = new_fluid_synth(parts->settings);
    if (!parts->synth) {
        error = "FluidSynth could not make a synthesiser";
        return nullptr;
    }
    // The final 1 makes the channels take their presets from the newly loaded font.
    if (fluid_synth_sfload(parts->synth, soundFont.string().c_str(), 1) == FLUID_FAILED) {
        error = "FluidSynth could not read " + soundFont.string();
        return nullptr;
    }
    // The constructor is private, so std::make_unique can't call it.
    return std::unique_ptr<SoundFontSynth>(new SoundFontSynth(std::move(parts)));
}

SoundFontSynth::SoundFontSynth(std::unique_ptr<Parts> parts) : m_parts(std::move(parts)) {}
// Defined here, where Parts is complete, because unique_ptr needs its destructor.
SoundFontSynth::~SoundFontSynth() = default;

void SoundFontSynth::ProgramChange(int channel, int program) {
    fluid_synth_program_change(m_parts->synth, channel, program);
}
void SoundFontSynth::ControlChange(int channel, int controller, int value) {
    fluid_synth_cc(m_parts->synth, channel, controller, value);
}
void SoundFontSynth::PitchBend(int channel, int value) {
    fluid_synth_pitch_bend(m_parts->synth, channel, value);
}
void SoundFontSynth::NoteOn(int channel, int key, int velocity) {
    fluid_synth_noteon(m_parts->synth, channel, key, velocity);
}
void SoundFontSynth::NoteOff(int channel, int key) {
    fluid_synth_noteoff(m_parts->synth, channel, key);
}
void SoundFontSynth::AllNotesOff() {
    for (int channel = 0; channel < 16; ++channel)
        fluid_synth_all_notes_off(m_parts->synth, channel);
}
void SoundFontSynth::SetReverb(double room, double damping, double width, double level) {
    // Group -1 applies the value to all effects groups.
    fluid_synth_set_reverb_group_roomsize(m_parts->synth, -1, room);
    fluid_synth_set_reverb_group_damp(m_parts->synth, -1, damping);
    // FluidSynth's width runs to 100, so 0.5 becomes 50.
    fluid_synth_set_reverb_group_width(m_parts->synth, -1, width * 100.0);
    fluid_synth_set_reverb_group_level(m_parts->synth, -1, level);
}
void SoundFontSynth::Render(float* stereo, int frames) {
    // Both channels share one buffer: left fills indices 0, 2, 4 and right 1, 3, 5, so `stereo`
    // needs room for 2 * frames floats.
    fluid_synth_write_float(m_parts->synth, frames, stereo, 0, 2, stereo, 1, 2);
}

} // namespace zorbel
