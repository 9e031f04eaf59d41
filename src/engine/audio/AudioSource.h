#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/math/Vector3.h"

namespace zorbel {

class AudioClip;
class AudioSystem;

/// A sound source on an object: one clip, played into a mixer group at the source's volume and pitch, once
/// or looping, either in the world where its object is (`spatial`) or straight to both ears.
///
/// `playOnAwake` starts it whenever it is switched on; switching it off stops it. Play restarts the clip from
/// its start; Pause holds it, UnPause goes on from there and leaves a stopped or finished sound alone.
/// Changes to the fields are heard from the next frame on.
class AudioSource : public Component {
public:
    AudioSource() = default;
    /// Copies the settings (for templates), not what is playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    /// The mixer group it plays into, by name (empty: the master group).
    std::string outputAudioMixerGroup;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    bool spatial = false;
    /// Full volume up to minDistance, fading beyond it, silent past maxDistance.
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    /// Starts the clip from its start; ignored while the source is switched off or has no clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Sounding now (not paused, not finished).
    bool isPlaying() const;
    bool isPaused() const;
    /// Seconds into the clip; 0 when stopped.
    float time() const;
    /// Times it has started playing (what a listener heard begin).
    std::uint64_t playCount() const { return m_plays; }
    /// The backend voice it holds while it plays (0 otherwise): what tests and tools ask the backend about.
    AudioVoiceId voice() const { return m_playback.voice(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    AudioVoiceParams Params(float dt);

    AudioPlayback m_playback;
    AudioSystem* m_system = nullptr; // the system it has played through
    bool m_tracked = false;          // in the system's list of sources to bring up to date
    int m_group = 0;
    std::uint64_t m_mixerVersion = 0;
    std::string m_groupName;
    Vector3 m_lastPosition;
    bool m_hasLastPosition = false;
    std::uint64_t m_plays = 0;
};

} // namespace zorbel
