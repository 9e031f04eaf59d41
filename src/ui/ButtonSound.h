#pragma once

#include <string>

namespace zorbel {

/// The sound source of a hold button: a named clip routed to a named mixer group, one-shot unless told to
/// loop, not playing at start. It keeps the play state; the audio subsystem plays the clip by name.
class ButtonSound {
public:
    ButtonSound(std::string clip, std::string mixer) : m_clip(std::move(clip)), m_mixer(std::move(mixer)) {}

    const std::string& clip() const { return m_clip; }
    const std::string& mixer() const { return m_mixer; }
    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    bool isPlaying() const { return m_playing && !m_paused; }
    bool isPaused() const { return m_paused; }
    /// Times Play was called (what a listener would have heard start).
    int playCount() const { return m_plays; }

    void Play() {
        m_playing = true;
        m_paused = false;
        ++m_plays;
    }
    void Pause() { m_paused = m_playing; }
    void Stop() { m_playing = m_paused = false; }

private:
    std::string m_clip;
    std::string m_mixer;
    bool m_loop = false;
    bool m_playing = false;
    bool m_paused = false;
    int m_plays = 0;
};

} // namespace zorbel
