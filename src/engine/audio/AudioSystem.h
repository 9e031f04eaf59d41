#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioEventBank.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayback.h"
#include "engine/audio/WavFile.h"
#include "engine/math/RandomGenerator.h"

namespace zorbel {

class AudioListener;
class AudioSource;
class GameObject;

/// Which output the game's sound goes to.
enum class AudioOutput {
    /// The machine's sound device (windowed play).
    Device,
    /// OpenAL Soft's loopback renderer: real mixing, no device (headless runs, recordings, tests that
    /// listen).
    Loopback,
    /// Silence that still keeps time.
    Null,
};

/// The engine's sound: the backend, the mixer, the clip cache, the named audio events and every voice. Once a
/// frame, after LateUpdate, it hears the race from the active listener, brings every playing source and event
/// voice up to date (position, mixer gain, pitch, stream buffers) and lets the frame's time of sound pass.
/// Reach it with `Engine::Current().GetSystem<AudioSystem>()`. It starts on the silent null backend; the
/// program picks the real output with UseOutput. No sound device never fails the game: it runs silent.
class AudioSystem : public EngineSystem {
public:
    /// The loopback renderer's rate.
    static constexpr int LOOPBACK_RATE = 44100;
    /// The events' random choices (clips, volumes, pitches) have a generator of their own, so sound never
    /// changes the race's random numbers.
    static constexpr std::uint64_t RANDOM_SEED = 0x5eed50f7;
    /// Metres a second past which a move counts as a jump, not a speed to shift pitches by.
    static constexpr float MAX_DOPPLER_SPEED = 150.0f;
    /// The speed of a voice or listener that moved by `moved` in `dt` seconds (zero for a jump).
    static Vector3 Velocity(const Vector3& moved, float dt);

    AudioSystem();
    ~AudioSystem() override;

    /// Switches the output; a backend that can't open is logged once and replaced by the null backend.
    /// Whatever played stops. False when the output asked for could not be had.
    bool UseOutput(AudioOutput output);
    /// Puts a backend of the caller's in place (a test's own); null goes back to the null backend.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *m_backend; }

    AudioMixer& mixer() { return m_mixer; }
    AudioClipCache& clips() { return m_clips; }
    AudioEventBank& events() { return m_events; }

    /// Plays the named event's sound on `object` (null: where the listener is): the clip, volume, pitch,
    /// group and placement its table entry gives. An unknown name is logged once and ignored. Returns an id
    /// for StopEvent, or 0 when nothing plays.
    std::uint64_t PostEvent(std::string_view event, GameObject* object);
    /// Stops the voices of that event on that object (null: everywhere).
    void StopEvent(std::string_view event, GameObject* object);
    /// Stops one posted voice.
    void StopVoice(std::uint64_t id);
    /// Pauses or resumes every event voice (a pause page holds the race's sounds).
    void PauseEvents(bool paused);
    /// Event voices still sounding.
    int eventVoices() const;
    /// Loads every clip the events name, so none stalls the race when first heard.
    void WarmUpEvents();

    /// Records everything the output mixes from now on into a 16-bit stereo WAV at `path` (through a
    /// temporary file). Only the loopback and null backends render what they play; false otherwise.
    bool StartRecording(const std::filesystem::path& path, std::string& error);
    /// Completes the recording; false (with the reason) if it could not be written.
    bool StopRecording(std::string& error);
    bool recording() const { return m_recording.isOpen(); }

    struct Stats {
        /// Voices the backend is playing, and the most at once.
        int voices = 0;
        int peakVoices = 0;
        /// Times a stream ran dry before its sound ended.
        int underruns = 0;
        /// Sounds refused because no voice was free.
        int voicesRefused = 0;
        std::uint64_t eventsPosted = 0;
    };
    const Stats& stats() const { return m_stats; }
    /// Every post of a known event, before it plays: the event's name and the object it was posted on.
    Event<const std::string&, GameObject*> onPosted;

    // For the playbacks and components of this folder.
    AudioVoiceId AcquireVoice();
    void ReleaseVoice(AudioVoiceId voice);
    /// The backend buffer of a clip held in memory, uploaded on first use.
    AudioBufferId BufferFor(const std::shared_ptr<AudioClip>& clip);
    std::vector<std::int16_t>& scratch() { return m_scratch; }
    void CountUnderrun() { ++m_stats.underruns; }
    void Track(AudioSource* source);
    void Untrack(AudioSource* source);
    void ListenerOn(AudioListener* listener);
    void ListenerOff(AudioListener* listener);
    /// The listener the race is heard through: the last one switched on that still is; null for none.
    AudioListener* activeListener() const;

    void Render() override;

private:
    struct EventVoice {
        std::uint64_t id = 0;
        int event = -1;
        Ref<GameObject> follow;
        bool followed = false; // posted on an object (which may since have gone)
        Vector3 position;
        float volume = 1.0f;
        float pitch = 1.0f;
        int group = 0;
        std::uint64_t groupVersion = 0;
        float groupGain = 1.0f;
        std::unique_ptr<AudioPlayback> playback;
    };
    void StopAll();
    void UpdateListener(float dt);
    void Audible(AudioVoiceParams& params) const;
    void UpdateSources(float dt);
    void UpdateEvents();
    AudioVoiceParams ParamsOf(const EventVoice& voice) const;

    std::unique_ptr<AudioBackend> m_backend;
    AudioMixer m_mixer;
    AudioClipCache m_clips;
    AudioEventBank m_events;
    RandomGenerator m_random{RANDOM_SEED};
    std::vector<AudioVoiceId> m_freeVoices;
    std::unordered_map<const AudioClip*, std::pair<std::shared_ptr<AudioClip>, AudioBufferId>> m_buffers;
    std::vector<AudioSource*> m_sources;     // playing or paused
    std::vector<AudioListener*> m_listeners; // switched on, oldest first
    std::vector<EventVoice> m_eventVoices;
    std::unordered_set<std::string> m_unknownEvents;
    std::uint64_t m_nextEventId = 1;
    std::vector<std::int16_t> m_scratch;
    WavFile m_recording;
    Stats m_stats;
    int m_voicesInUse = 0;
    Vector3 m_listenerPosition;
    bool m_hasListenerPosition = false;
    const AudioListener* m_lastListener = nullptr;
};

} // namespace zorbel
