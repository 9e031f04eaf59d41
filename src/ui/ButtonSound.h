#pragma once

#include <string>

#include "engine/Ref.h"

namespace zorbel {

class AudioSource;
class GameObject;

/// The one-shot sound source of a hold button: a named clip (from the engine's clip cache) routed to a named
/// mixer group, not looping, not playing at start. It plays through a sound source on the button's object.
class ButtonSound {
public:
    /// Adds the button's sound source to `owner`.
    ButtonSound(GameObject& owner, std::string clip, std::string mixer);

    const std::string& clip() const { return m_clip; }
    const std::string& mixer() const { return m_mixer; }
    bool loop() const;
    /// Some buttons hold their sound while pressed (the nitro button's loop).
    void SetLoop(bool loop);
    bool isPlaying() const;
    bool isPaused() const;
    /// Times Play was called (what a listener would have heard start).
    int playCount() const { return m_plays; }
    /// The sound source itself (null once its object is gone).
    AudioSource* source() const;

    void Play();
    void Pause();
    void Stop();

private:
    std::string m_clip;
    std::string m_mixer;
    Ref<AudioSource> m_source;
    int m_plays = 0;
};

} // namespace zorbel
