/*
 * Ties one AudioPlayback to a component's settings and its object's position. Play finds the
 * AudioSystem on first use, starts the clip and enters the source in the system's list; while it
 * is active, the system calls Params once a frame for the current gain, pitch and place. Enabling
 * can start the sound, while disabling and destruction stop it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace zorbel {

// Lists the settings by hand and leaves playback, system and tracking at their defaults; a new
// setting left out here is silently lost in copies.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), clip(other.clip), outputAudioMixerGroup(other.outputAudioMixerGroup),
      volume(other.volume), pitch(other.pitch), loop(other.loop), playOnAwake(other.playOnAwake),
      spatial(other.spatial), minDistance(other.minDistance), maxDistance(other.maxDistance) {}

AudioSource::~AudioSource() {
    if (!m_system) return;
    m_playback.Stop(*m_system);
    if (m_tracked) m_system->Untrack(this);
}

void AudioSource::Play() {
    if (!clip || !gameObject() || !isActiveAndEnabled()) return;
    AudioSystem& system = m_system ? *m_system : Engine::Current().GetSystem<AudioSystem>();
    // Forgetting the last position keeps a move made between two plays from counting as speed.
    // Version 0 makes Params look the group up again, since the mixer's count starts at 1.
    m_hasLastPosition = false;
    m_mixerVersion = 0;
    m_system = &system;
    if (!m_playback.Start(system, clip, loop, Params(0.0f))) return;
    ++m_plays;
    if (!m_tracked) system.Track(this);
}

void AudioSource::Stop() {
    if (m_system) m_playback.Stop(*m_system);
}

void AudioSource::Pause() {
    if (m_system) m_playback.Pause(*m_system);
}

void AudioSource::UnPause() {
    if (m_system) m_playback.Resume(*m_system);
}

bool AudioSource::isPlaying() const {
    return m_playback.state() == AudioPlayback::State::Playing;
}

bool AudioSource::isPaused() const {
    return m_playback.state() == AudioPlayback::State::Paused;
}

float AudioSource::time() const {
    return m_system ? static_cast<float>(m_playback.Time(*m_system)) : 0.0f;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

AudioVoiceParams AudioSource::Params(float dt) {
    AudioSystem& system = m_system ? *m_system : Engine::Current().GetSystem<AudioSystem>();
    AudioMixer& mixer = system.mixer();
    if (m_mixerVersion != mixer.version() || m_groupName != outputAudioMixerGroup) {
        m_group = mixer.FindGroup(outputAudioMixerGroup);
        if (m_group < 0) m_group = 0; // an unknown group plays through the master
        m_groupName = outputAudioMixerGroup;
        m_mixerVersion = mixer.version();
    }
    AudioVoiceParams p;
    p.gain = std::max(0.0f, volume) * mixer.Gain(m_group);
    p.pitch = pitch;
    p.looping = loop;
    p.spatial = spatial;
    if (spatial) {
        p.position = transform()->position();
        // Speed is measured from the position the previous call stored: 0.5 units in 0.02 s is 25
        // units a second. The first call after Play has none to compare with.
        if (m_hasLastPosition && dt > 0.0f)
            p.velocity = AudioSystem::Velocity(p.position - m_lastPosition, dt);
        m_lastPosition = p.position;
        m_hasLastPosition = true;
        p.minDistance = minDistance;
        p.maxDistance = maxDistance;
    }
    return p;
}

} // namespace zorbel
