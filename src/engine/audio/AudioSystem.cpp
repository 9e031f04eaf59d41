/*
 * Runs the engine's sound: it owns the backend, lends out its voices, shares one buffer among the
 * players of an unstreamed clip, and brings sources and posted events up to date. Render drives a
 * frame: first the listener, then sources, then events, then the backend. Voices pass between
 * m_freeVoices and the playbacks through AcquireVoice and ReleaseVoice. Voice and buffer ids
 * belong to the backend that made them, so SetBackend stops the sounds and deletes both before it
 * swaps.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/OpenAlBackend.h"

namespace zorbel {

AudioSystem::AudioSystem() : m_backend(std::make_unique<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() {
    std::string ignored;
    // The sink calls back into this object, so the recording ends first. StopAll then returns the
    // voices to m_freeVoices, where the loop below can delete them.
    if (m_recording.isOpen()) StopRecording(ignored);
    StopAll();
    for (auto& [clip, entry] : m_buffers)
        m_backend->DeleteBuffer(entry.second);
    for (AudioVoiceId voice : m_freeVoices)
        m_backend->DeleteVoice(voice);
    for (AudioSource* source : m_sources)
        source->m_tracked = false;
}

bool AudioSystem::UseOutput(AudioOutput output) {
    std::string error;
    std::unique_ptr<AudioBackend> backend;
    if (output == AudioOutput::Device)
        backend = OpenAlBackend::OpenDevice(error);
    else if (output == AudioOutput::Loopback)
        backend = OpenAlBackend::OpenLoopback(LOOPBACK_RATE, error);
    if (output != AudioOutput::Null && !backend) {
        Log::Warning(Log::Cat("No sound (", error, "): the game runs silent"));
        SetBackend(nullptr);
        return false;
    }
    SetBackend(std::move(backend));
    return true;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    StopAll();
    for (auto& [clip, entry] : m_buffers)
        m_backend->DeleteBuffer(entry.second);
    m_buffers.clear();
    for (AudioVoiceId voice : m_freeVoices)
        m_backend->DeleteVoice(voice);
    m_freeVoices.clear();
    m_voicesInUse = 0;
    m_backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

void AudioSystem::StopAll() {
    for (AudioSource* source : m_sources) {
        source->m_playback.Stop(*this);
        // Must be cleared along with the list, or Track would take the source for listed at its
        // next Play and it would get no more updates.
        source->m_tracked = false;
    }
    m_sources.clear();
    for (EventVoice& voice : m_eventVoices)
        voice.playback->Stop(*this);
    m_eventVoices.clear();
}

AudioVoiceId AudioSystem::AcquireVoice() {
    AudioVoiceId voice = 0;
    if (!m_freeVoices.empty()) {
        voice = m_freeVoices.back();
        m_freeVoices.pop_back();
    } else {
        voice = m_backend->CreateVoice();
    }
    if (!voice) {
        ++m_stats.voicesRefused;
        return 0;
    }
    ++m_voicesInUse;
    m_stats.peakVoices = std::max(m_stats.peakVoices, m_voicesInUse);
    return voice;
}

// Expects the voice stopped and emptied, as AudioPlayback::Release leaves it, and given back once:
// a second time would lend one voice to two sounds.
void AudioSystem::ReleaseVoice(AudioVoiceId voice) {
    if (!voice) return;
    --m_voicesInUse;
    m_freeVoices.push_back(voice);
}

AudioBufferId AudioSystem::BufferFor(const std::shared_ptr<AudioClip>& clip) {
    if (!clip || clip->data().empty()) return 0;
    if (auto it = m_buffers.find(clip.get()); it != m_buffers.end()) return it->second.second;
    const AudioBufferId buffer =
        m_backend->CreateBuffer(clip->data().data(), clip->samples(), clip->channels(), clip->frequency());
    // The entry holds the clip itself, so its address, the key, can't be taken by another clip
    // while the entry exists. A failed buffer isn't stored, and the next call tries again.
    if (buffer) m_buffers[clip.get()] = {clip, buffer};
    return buffer;
}

void AudioSystem::Track(AudioSource* source) {
    if (source->m_tracked) return;
    source->m_tracked = true;
    m_sources.push_back(source);
}

void AudioSystem::Untrack(AudioSource* source) {
    if (!source->m_tracked) return;
    source->m_tracked = false;
    m_sources.erase(std::remove(m_sources.begin(), m_sources.end(), source), m_sources.end());
}

void AudioSystem::ListenerOn(AudioListener* listener) {
    // Moves a listener already in the list to the back, where activeListener looks. With A then B
    // on, B is the active one; when B goes off, A takes over again.
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
    m_listeners.push_back(listener);
}

void AudioSystem::ListenerOff(AudioListener* listener) {
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

AudioListener* AudioSystem::activeListener() const {
    return m_listeners.empty() ? nullptr : m_listeners.back();
}

// Returns the new voice's id, or 0 when nothing was started: an unknown name, a stop event, a
// failed chance, a missing clip or a failed start. onPosted fires as soon as the name is known, so
// it also reports posts that stay silent.
std::uint64_t AudioSystem::PostEvent(std::string_view name, GameObject* object) {
    const int index = m_events.Find(name);
    if (index < 0) {
        if (m_unknownEvents.insert(std::string(name)).second)
            Log::Warning(Log::Cat("Unknown audio event '", name, "': ignored"));
        return 0;
    }
    ++m_stats.eventsPosted;
    const AudioEventBank::Event& event = m_events.At(index);
    onPosted.Invoke(event.name, object);
    if (!event.stop.empty()) {
        StopEvent(event.stop, object);
        return 0;
    }
    if (event.chance < 1.0f && m_random.Value() > event.chance) return 0;
    const std::string& clipName = m_events.PickClip(index, m_random);
    std::shared_ptr<AudioClip> clip = m_clips.Get(clipName);
    if (!clip) return 0;
    if (event.maxInstances > 0) {
        int sounding = 0;
        std::size_t oldest = m_eventVoices.size();
        // The list is in posting order, so the first active match is the oldest. With a limit of 2
        // and two sounding, that one stops and the new voice makes two again; stopped voices still
        // in the list don't count.
        for (std::size_t i = 0; i < m_eventVoices.size(); ++i)
            if (m_eventVoices[i].event == index && m_eventVoices[i].playback->active()) {
                if (++sounding == 1) oldest = i;
            }
        if (sounding >= event.maxInstances && oldest < m_eventVoices.size())
            m_eventVoices[oldest].playback->Stop(*this);
    }
    EventVoice voice;
    voice.id = m_nextEventId++;
    voice.event = index;
    voice.follow = object;
    // Remembers that an object was given even after it is gone, so the voice stays spatial at its
    // last position instead of switching to both ears.
    voice.followed = object != nullptr;
    if (object) voice.position = object->transform()->position();
    voice.volume = event.volumeMin == event.volumeMax ? event.volumeMin
                                                      : m_random.Range(event.volumeMin, event.volumeMax);
    voice.pitch =
        event.pitchMin == event.pitchMax ? event.pitchMin : m_random.Range(event.pitchMin, event.pitchMax);
    voice.group = std::max(0, m_mixer.FindGroup(event.group));
    voice.groupVersion = m_mixer.version();
    voice.groupGain = m_mixer.Gain(voice.group);
    voice.playback = std::make_unique<AudioPlayback>();
    if (!voice.playback->Start(*this, std::move(clip), event.loop, ParamsOf(voice))) return 0;
    m_eventVoices.push_back(std::move(voice));
    return m_eventVoices.back().id;
}

void AudioSystem::StopEvent(std::string_view name, GameObject* object) {
    const int index = m_events.Find(name);
    if (index < 0) return;
    // A null object matches every voice of the event. Stopped entries stay in the list until
    // UpdateEvents removes them, so the iteration holds.
    for (EventVoice& voice : m_eventVoices)
        if (voice.event == index && (!object || voice.follow.Get() == object)) voice.playback->Stop(*this);
}

void AudioSystem::StopVoice(std::uint64_t id) {
    for (EventVoice& voice : m_eventVoices)
        if (voice.id == id) voice.playback->Stop(*this);
}

void AudioSystem::PauseEvents(bool paused) {
    for (EventVoice& voice : m_eventVoices) {
        if (paused)
            voice.playback->Pause(*this);
        else
            voice.playback->Resume(*this);
    }
}

int AudioSystem::eventVoices() const {
    return static_cast<int>(std::count_if(m_eventVoices.begin(), m_eventVoices.end(),
                                          [](const EventVoice& v) { return v.playback->active(); }));
}

void AudioSystem::WarmUpEvents() {
    for (int i = 0; i < m_events.count(); ++i)
        for (const std::string& clip : m_events.At(i).clips)
            m_clips.Get(clip);
}

bool AudioSystem::StartRecording(const std::filesystem::path& path, std::string& error) {
    if (m_recording.isOpen()) {
        error = "a recording is already under way";
        return false;
    }
    // The file is opened before the sink is set, because the sink writes into it. If the backend
    // refuses the sink, the file just created is closed and removed.
    if (!m_recording.Open(path, 2, m_backend->MixRate(), error)) return false;
    if (!m_backend->SetOutputSink(
            [this](const std::int16_t* stereo, std::size_t frames) { m_recording.Append(stereo, frames); })) {
        std::string ignored;
        m_recording.Finish(ignored);
        std::error_code ec;
        std::filesystem::remove(path, ec);
        error = "the sound device plays what it mixes and can't record it";
        return false;
    }
    return true;
}

bool AudioSystem::StopRecording(std::string& error) {
    m_backend->SetOutputSink(nullptr);
    return m_recording.Finish(error);
}

AudioVoiceParams AudioSystem::ParamsOf(const EventVoice& voice) const {
    const AudioEventBank::Event& event = m_events.At(voice.event);
    AudioVoiceParams p;
    p.gain = voice.volume * voice.groupGain;
    p.pitch = voice.pitch;
    p.looping = event.loop;
    p.spatial = event.spatial && voice.followed;
    p.position = voice.position;
    p.minDistance = event.minDistance;
    p.maxDistance = event.maxDistance;
    return p;
}

void AudioSystem::UpdateListener(float dt) {
    AudioListener* listener = activeListener();
    if (!listener || !listener->gameObject()) {
        m_listenerPosition = Vector3::zero;
        m_hasListenerPosition = false;
        m_backend->SetListener(Vector3::zero, Vector3::zero, Vector3::forward, Vector3::up);
        return;
    }
    const Transform* t = listener->transform();
    const Vector3 position = t->position();
    // The listener's own speed counts for the Doppler shift of what passes it.
    Vector3 velocity;
    // Changing to another listener isn't movement, so the first frame on it counts as standing
    // still.
    if (m_hasListenerPosition && listener == m_lastListener && dt > 0.0f)
        velocity = Velocity(position - m_listenerPosition, dt);
    m_listenerPosition = position;
    m_hasListenerPosition = true;
    m_lastListener = listener;
    m_backend->SetListener(position, velocity, t->forward(), t->up());
}

Vector3 AudioSystem::Velocity(const Vector3& moved, float dt) {
    const Vector3 v = moved / dt;
    // A jump (a teleport, a respawn) is no speed: beyond what anything in a race reaches, the move is not
    // heard as a Doppler shift.
    return v.sqrMagnitude() > MAX_DOPPLER_SPEED * MAX_DOPPLER_SPEED ? Vector3::zero : v;
}

// Measures from the position UpdateListener stored. With maxDistance 500, a sound at an offset of
// (300, 400, 0) is still heard, and one at (300, 400, 1) is cut, as 250001 exceeds 250000. The
// voice plays on at gain 0, so it comes back in step.
void AudioSystem::Audible(AudioVoiceParams& params) const {
    // Past its reach a spatial sound is not heard at all, rather than at the clamped far level.
    if (params.spatial &&
        (params.position - m_listenerPosition).sqrMagnitude() > params.maxDistance * params.maxDistance)
        params.gain = 0.0f;
}

void AudioSystem::UpdateSources(float dt) {
    // A source's update may stop it: walk a copy of the list's length, dropping stopped ones after.
    for (std::size_t i = 0; i < m_sources.size(); ++i) {
        AudioSource* source = m_sources[i];
        if (!source->m_playback.active()) continue;
        AudioVoiceParams params = source->Params(dt);
        Audible(params);
        source->m_playback.Update(*this, params);
    }
    // Paused sources count as active and stay listed. The flag is cleared here so that the next
    // Play can list the source again.
    auto stopped = std::remove_if(m_sources.begin(), m_sources.end(), [](AudioSource* s) {
        if (s->m_playback.active()) return false;
        s->m_tracked = false;
        return true;
    });
    m_sources.erase(stopped, m_sources.end());
}

void AudioSystem::UpdateEvents() {
    for (EventVoice& voice : m_eventVoices) {
        if (!voice.playback->active()) continue;
        if (GameObject* object = voice.follow.Get()) voice.position = object->transform()->position();
        if (voice.groupVersion != m_mixer.version()) {
            voice.groupGain = m_mixer.Gain(voice.group);
            voice.groupVersion = m_mixer.version();
        }
        AudioVoiceParams params = ParamsOf(voice);
        Audible(params);
        voice.playback->Update(*this, params);
    }
    // Removal waits until the loop is done and keeps the order PostEvent relies on to find the
    // oldest. An inactive playback has already given its voice back, so destroying it loses none.
    m_eventVoices.erase(std::remove_if(m_eventVoices.begin(), m_eventVoices.end(),
                                       [](const EventVoice& v) { return !v.playback->active(); }),
                        m_eventVoices.end());
}

void AudioSystem::Render() {
    const float dt = Engine::Current().time().unscaledDeltaTime;
    // The listener goes first because Audible measures against its new position. The voice count
    // is taken after both updates, so sounds found to have ended this frame are not in it.
    UpdateListener(dt);
    UpdateSources(dt);
    UpdateEvents();
    m_stats.voices = m_voicesInUse;
    m_backend->Advance(dt);
}

} // namespace zorbel
