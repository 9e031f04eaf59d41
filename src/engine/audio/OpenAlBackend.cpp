/*
 * Plays voices through OpenAL, either on the default sound device or into memory through the
 * loopback renderer. The two open functions create a device and a context and hand both to an
 * output object, which maps the engine's ids to OpenAL's sources and buffers and makes its own
 * context current before using them. Where the library supports deferred updates, changes are held
 * back from one Advance to the next and then released together. On a loopback output Advance also
 * mixes the frames for the time that passed and gives them to the sink.
 */
#include "engine/audio/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "engine/Log.h"

namespace zorbel {

namespace {

// Updates refresh 100 times a second: a sound starts within a period of being asked for.
constexpr ALCint DEVICE_REFRESH = 100;
// How far a spatial sound fades with distance beyond its minimum distance.
constexpr float ROLLOFF = 1.0f;
// OpenAL refuses a pitch of 0; a frozen engine still plays this slowly.
constexpr float MIN_PITCH = 0.01f;
// SetParams clamps to this range, so a voice asked to play at pitch 6 plays at 4.
constexpr float MAX_PITCH = 4.0f;

// The game's world is left-handed (z forward); OpenAL's is right-handed (-z forward).
void ToAl(const Vector3& v, ALfloat out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    // Flipping z alone turns (1, 2, 3) into (1, 2, -3). Positions, velocities and the listener's
    // directions all have to pass through here, or they would disagree about front and back.
    out[2] = -v.z;
}

// Any count but 2 is taken as mono, which relies on CreateBuffer having refused everything except
// 1 and 2.
ALenum FormatOf(int channels) {
    return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

// One open output, owning its device and context until the destructor closes them. Voices and
// buffers are known outside by ids from a shared counter, with 0 for none, and an unknown id is
// ignored or answered with a neutral value.
class OpenAlOutput : public AudioBackend {
public:
    // The context is made current first because the AL calls that follow act on the current
    // context. Extension functions are looked up at run time and stay null where they are missing,
    // so their callers test them before use.
    OpenAlOutput(ALCdevice* device, ALCcontext* context, bool loopback, int rate)
        : m_device(device), m_context(context), m_loopback(loopback), m_rate(rate) {
        alcMakeContextCurrent(m_context);
        // Gain falls as minimum distance over distance while the rolloff is 1: with a minimum of
        // 5, a source at 10 is heard at 5 / (5 + (10 - 5)) = 0.5. The distance is clamped to the
        // minimum and maximum first, so a sound gets no louder inside the one and fades no further
        // beyond the other.
        alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
        alDopplerFactor(1.0f);
        // Metres per second, so positions and velocities must be in metres for pitch shifts to
        // come out right.
        alSpeedOfSound(343.3f);
        if (alIsExtensionPresent("AL_SOFT_deferred_updates")) {
            m_defer = reinterpret_cast<LPALDEFERUPDATESSOFT>(alGetProcAddress("alDeferUpdatesSOFT"));
            m_process = reinterpret_cast<LPALPROCESSUPDATESSOFT>(alGetProcAddress("alProcessUpdatesSOFT"));
        }
        if (m_loopback)
            m_render =
                reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(m_device, "alcRenderSamplesSOFT"));
        // The device's own hint for mono sources limits the voices; 64 stands in when it reports
        // none.
        ALCint mono = 0;
        alcGetIntegerv(m_device, ALC_MONO_SOURCES, 1, &mono);
        m_maxVoices = mono > 0 ? mono : 64;
        if (!m_loopback && alcIsExtensionPresent(m_device, "ALC_SOFT_device_clock")) {
            auto getInt64 =
                reinterpret_cast<LPALCGETINTEGER64VSOFT>(alcGetProcAddress(m_device, "alcGetInteger64vSOFT"));
            ALCint64SOFT latency = 0;
            if (getInt64) getInt64(m_device, ALC_DEVICE_LATENCY_SOFT, 1, &latency);
            // The latency is reported in nanoseconds, so 20000000 becomes 0.02 s.
            m_latency = static_cast<double>(latency) * 1e-9;
        }
        ALCint refresh = 0;
        alcGetIntegerv(m_device, ALC_REFRESH, 1, &refresh);
        // A change may wait up to one update period before it is mixed, so a period is added: at
        // 100 updates a second, 0.02 s becomes 0.03 s.
        if (refresh > 0) m_latency += 1.0 / refresh;
        // Clears any error left by the setup, so that it isn't blamed on a later call.
        alGetError();
    }

    // Order matters: sources go before buffers, since OpenAL won't delete a buffer that a source
    // still holds, and the context goes before the device it belongs to.
    ~OpenAlOutput() override {
        ALCcontext* previous = alcGetCurrentContext();
        alcMakeContextCurrent(m_context);
        for (auto& [id, voice] : m_voices) {
            alSourceStop(voice.source);
            alSourcei(voice.source, AL_BUFFER, 0);
            alDeleteSources(1, &voice.source);
        }
        for (auto& [id, buffer] : m_buffers)
            alDeleteBuffers(1, &buffer);
        // Another output made meanwhile (the one replacing this) stays current.
        alcMakeContextCurrent(previous != m_context ? previous : nullptr);
        // By now this context is no longer the current one, as it must be before it is destroyed.
        alcDestroyContext(m_context);
        alcCloseDevice(m_device);
    }

    std::string_view Name() const override { return m_loopback ? "loopback" : "OpenAL device"; }
    int MixRate() const override { return m_rate; }

    AudioBufferId CreateBuffer(const std::int16_t* samples, std::size_t frames, int channels,
                               int frequency) override {
        Use();
        if (!samples || frames == 0 || channels < 1 || channels > 2 || frequency <= 0) return 0;
        ALuint buffer = 0;
        // OpenAL keeps the first error until it is read, so the old one is cleared here and the
        // checks below see only what these calls did.
        alGetError();
        alGenBuffers(1, &buffer);
        if (alGetError() != AL_NO_ERROR) return 0;
        // The size is in bytes: 441 stereo frames are 441 * 2 * 2 = 1764. OpenAL copies the
        // samples, so the caller may reuse its memory afterwards.
        alBufferData(buffer, FormatOf(channels), samples,
                     static_cast<ALsizei>(frames * static_cast<std::size_t>(channels) * sizeof(std::int16_t)),
                     frequency);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &buffer);
            return 0;
        }
        const AudioBufferId id = m_next++;
        m_buffers[id] = buffer;
        // The reverse entry lets UnqueueBuffer turn the name OpenAL gives back into the engine's
        // id.
        m_bufferIds[buffer] = id;
        return id;
    }

    // Take the buffer off its voices before this call, because OpenAL refuses to delete one that
    // is still attached or queued.
    void DeleteBuffer(AudioBufferId buffer) override {
        Use();
        auto it = m_buffers.find(buffer);
        if (it == m_buffers.end()) return;
        m_bufferIds.erase(it->second);
        alDeleteBuffers(1, &it->second);
        m_buffers.erase(it);
    }

    AudioVoiceId CreateVoice() override {
        Use();
        if (static_cast<int>(m_voices.size()) >= m_maxVoices) return 0;
        ALuint source = 0;
        alGetError();
        alGenSources(1, &source);
        // The library may run out of sources before the limit above is reached; the caller gets 0
        // in both cases.
        if (alGetError() != AL_NO_ERROR) return 0;
        alSourcef(source, AL_ROLLOFF_FACTOR, ROLLOFF);
        const AudioVoiceId id = m_next++;
        m_voices[id] = Voice{source, {}, false};
        return id;
    }

    void DeleteVoice(AudioVoiceId voice) override {
        Use();
        auto it = m_voices.find(voice);
        if (it == m_voices.end()) return;
        alSourceStop(it->second.source);
        // Detaching the buffer also empties the queue, which frees those buffers to be deleted or
        // queued elsewhere.
        alSourcei(it->second.source, AL_BUFFER, 0);
        alDeleteSources(1, &it->second.source);
        m_voices.erase(it);
    }

    void SetBuffer(AudioVoiceId voice, AudioBufferId buffer) override {
        Use();
        Voice* v = Find(voice);
        if (!v) return;
        // An id of 0 or an unknown one becomes OpenAL's null buffer, which detaches whatever the
        // source held. OpenAL refuses the change while the source is playing or paused.
        alSourcei(v->source, AL_BUFFER, static_cast<ALint>(AlBuffer(buffer)));
    }

    void QueueBuffer(AudioVoiceId voice, AudioBufferId buffer) override {
        Use();
        Voice* v = Find(voice);
        const ALuint al = AlBuffer(buffer);
        if (!v || !al) return;
        alSourceQueueBuffers(v->source, 1, &al);
    }

    int ProcessedBuffers(AudioVoiceId voice) override {
        Use();
        Voice* v = Find(voice);
        if (!v) return 0;
        ALint processed = 0;
        alGetSourcei(v->source, AL_BUFFERS_PROCESSED, &processed);
        return processed;
    }

    AudioBufferId UnqueueBuffer(AudioVoiceId voice) override {
        Use();
        Voice* v = Find(voice);
        // Unqueueing is an error in OpenAL while no buffer has been played through, so the count
        // is checked first.
        if (!v || ProcessedBuffers(voice) <= 0) return 0;
        ALuint al = 0;
        alSourceUnqueueBuffers(v->source, 1, &al);
        auto it = m_bufferIds.find(al);
        return it == m_bufferIds.end() ? 0 : it->second;
    }

    void SetParams(AudioVoiceId voice, const AudioVoiceParams& p) override {
        Use();
        Voice* v = Find(voice);
        if (!v) return;
        // Only what changed goes to the mixer: most voices change a value or two a frame.
        const AudioVoiceParams& o = v->params;
        // Until the first call the stored parameters are just defaults that OpenAL was never told,
        // so comparing against them would prove nothing.
        const bool first = !v->set;
        // OpenAL rejects a negative gain, so it is raised to 0.
        if (first || o.gain != p.gain) alSourcef(v->source, AL_GAIN, std::max(0.0f, p.gain));
        if (first || o.pitch != p.pitch)
            alSourcef(v->source, AL_PITCH, std::clamp(p.pitch, MIN_PITCH, MAX_PITCH));
        if (first || o.looping != p.looping) alSourcei(v->source, AL_LOOPING, p.looping ? AL_TRUE : AL_FALSE);
        if (first || o.spatial != p.spatial) {
            // A voice that isn't spatial is placed relative to the listener at distance zero, so
            // it neither fades nor shifts in pitch as the listener moves.
            alSourcei(v->source, AL_SOURCE_RELATIVE, p.spatial ? AL_FALSE : AL_TRUE);
            if (!p.spatial) {
                alSource3f(v->source, AL_POSITION, 0.0f, 0.0f, 0.0f);
                alSource3f(v->source, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
            }
        }
        if (p.spatial) {
            ALfloat a[3];
            // Turning spatial off zeroed the source's position and velocity, so turning it on
            // again sends both even if the values match the stored ones.
            if (first || !o.spatial || !(o.position == p.position)) {
                ToAl(p.position, a);
                alSourcefv(v->source, AL_POSITION, a);
            }
            if (first || !o.spatial || !(o.velocity == p.velocity)) {
                ToAl(p.velocity, a);
                alSourcefv(v->source, AL_VELOCITY, a);
            }
            if (first || o.minDistance != p.minDistance)
                alSourcef(v->source, AL_REFERENCE_DISTANCE, p.minDistance);
            if (first || o.maxDistance != p.maxDistance) alSourcef(v->source, AL_MAX_DISTANCE, p.maxDistance);
        }
        v->params = p;
        v->set = true;
    }

    void Play(AudioVoiceId voice) override {
        Use();
        // Resumes a paused source and starts a stopped one at the front of its queue; OpenAL
        // restarts a source that is already playing.
        if (Voice* v = Find(voice)) alSourcePlay(v->source);
    }
    void Pause(AudioVoiceId voice) override {
        Use();
        if (Voice* v = Find(voice)) alSourcePause(v->source);
    }
    void Stop(AudioVoiceId voice) override {
        Use();
        if (Voice* v = Find(voice)) alSourceStop(v->source);
    }

    AudioVoiceState State(AudioVoiceId voice) override {
        Use();
        Voice* v = Find(voice);
        if (!v) return AudioVoiceState::Stopped;
        ALint state = AL_STOPPED;
        alGetSourcei(v->source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) return AudioVoiceState::Playing;
        if (state == AL_PAUSED) return AudioVoiceState::Paused;
        // A source that has not been played yet is in OpenAL's initial state, which counts as
        // stopped here.
        return AudioVoiceState::Stopped;
    }

    std::int64_t FrameOffset(AudioVoiceId voice) override {
        Use();
        Voice* v = Find(voice);
        if (!v) return 0;
        ALint offset = 0;
        alGetSourcei(v->source, AL_SAMPLE_OFFSET, &offset);
        return offset;
    }

    void SetListener(const Vector3& position, const Vector3& velocity, const Vector3& forward,
                     const Vector3& up) override {
        Use();
        ALfloat a[3];
        ToAl(position, a);
        alListenerfv(AL_POSITION, a);
        ToAl(velocity, a);
        alListenerfv(AL_VELOCITY, a);
        ALfloat orientation[6];
        ToAl(forward, orientation);
        // OpenAL takes the orientation as six numbers, forward in the first three and up in the
        // last three.
        ToAl(up, orientation + 3);
        alListenerfv(AL_ORIENTATION, orientation);
    }

    // Call once a frame, after the frame's changes. Held changes are released before mixing so
    // that the new frames include them, and holding starts again afterwards for the next frame. A
    // device output mixes by itself, so for it the time passed makes no difference.
    void Advance(double seconds) override {
        Use();
        // Everything set since the last frame reaches the mixer together.
        if (m_process) m_process();
        if (m_loopback && m_render && seconds > 0.0) {
            m_pending += seconds * m_rate;
            // Whole frames are mixed and the fraction is kept: at 44100 Hz, 1/144 s is 306.25
            // frames, so 306 are rendered and 0.25 waits. The small addition absorbs rounding just
            // below a whole number.
            const auto frames = static_cast<std::size_t>(m_pending + 1e-6);
            m_pending -= static_cast<double>(frames);
            if (frames > 0) {
                // Two samples for each frame, left and right interleaved, matching the stereo
                // format OpenLoopback asks for.
                m_mix.resize(frames * 2);
                m_render(m_device, m_mix.data(), static_cast<ALCsizei>(frames));
                // The sink is given a pointer into a buffer that the next Advance overwrites, so
                // it must use or copy the samples during the call.
                if (m_sink) m_sink(m_mix.data(), frames);
            }
        }
        if (m_defer) m_defer();
    }

    bool SetOutputSink(AudioOutputSink sink) override {
        // On a real device the mix goes straight to the hardware and can't be handed over.
        if (!m_loopback) return false;
        m_sink = std::move(sink);
        return true;
    }

    double OutputLatency() const override { return m_latency; }

    // Starts holding changes for the first frame, as Advance does for later ones. Both open
    // functions call it once the output is built.
    void BeginFrame() {
        Use();
        if (m_defer) m_defer();
    }

private:
    // Several outputs may live at once (one replacing another, an engine per test): each makes its own
    // context current before it speaks to OpenAL.
    void Use() const {
        // The current context is shared by the whole process, so another output may have changed
        // it since the last call.
        if (alcGetCurrentContext() != m_context) alcMakeContextCurrent(m_context);
    }

    struct Voice {
        ALuint source = 0;
        AudioVoiceParams params;
        // False until SetParams has run once.
        bool set = false;
    };
    Voice* Find(AudioVoiceId voice) {
        auto it = m_voices.find(voice);
        return it == m_voices.end() ? nullptr : &it->second;
    }
    ALuint AlBuffer(AudioBufferId buffer) const {
        auto it = m_buffers.find(buffer);
        return it == m_buffers.end() ? 0 : it->second;
    }

    ALCdevice* m_device;
    ALCcontext* m_context;
    bool m_loopback;
    int m_rate;
    int m_maxVoices = 64;
    double m_latency = 0.0;
    // Fraction of a frame still owed to the loopback mix, carried between calls to Advance.
    double m_pending = 0.0;
    std::uint32_t m_next = 1;
    std::unordered_map<AudioBufferId, ALuint> m_buffers;
    std::unordered_map<ALuint, AudioBufferId> m_bufferIds;
    std::unordered_map<AudioVoiceId, Voice> m_voices;
    std::vector<ALshort> m_mix;
    AudioOutputSink m_sink;
    LPALDEFERUPDATESSOFT m_defer = nullptr;
    LPALPROCESSUPDATESSOFT m_process = nullptr;
    LPALCRENDERSAMPLESSOFT m_render = nullptr;
};

} // namespace

// Points OpenAL Soft to a settings file through its environment variable, so call it before the
// library first reads its settings. A missing file changes nothing, and a value already set in the
// environment wins, because setenv is told not to overwrite.
void OpenAlBackend::UseSettingsFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return;
    setenv("ALSOFT_CONF", path.string().c_str(), 0);
}

// Opens the default device. On failure the reason goes into `error`, whatever was opened is closed
// again and null is returned; on success the output object takes over the device and the context.
std::unique_ptr<AudioBackend> OpenAlBackend::OpenDevice(std::string& error) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "no sound device could be opened";
        return nullptr;
    }
    const ALCint attributes[] = {ALC_REFRESH, DEVICE_REFRESH, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        error = "the sound device refused a context";
        alcCloseDevice(device);
        return nullptr;
    }
    ALCint rate = 0;
    // The device picks its own rate, so it is read back, with 44100 used if none is reported.
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    auto backend = std::make_unique<OpenAlOutput>(device, context, false, rate > 0 ? rate : 44100);
    backend->BeginFrame();
    return backend;
}

std::unique_ptr<AudioBackend> OpenAlBackend::OpenLoopback(int rate, std::string& error) {
    // A null device asks about the library itself, since no device is open at this point.
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        error = "OpenAL has no loopback renderer (ALC_SOFT_loopback)";
        return nullptr;
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    // The loopback functions are extensions too, so a failed lookup ends in the same error as a
    // device that won't open.
    ALCdevice* device = open ? open(nullptr) : nullptr;
    if (!device) {
        error = "the OpenAL loopback device could not be opened";
        return nullptr;
    }
    // Plain stereo, no head-related filtering: the same mix on every machine.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 rate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    // A loopback device gets its format from these pairs, which end with a 0. The format must stay
    // 16-bit stereo, because Advance sizes its buffer for exactly that.
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        error = "the OpenAL loopback device refused 16-bit stereo";
        alcCloseDevice(device);
        return nullptr;
    }
    auto backend = std::make_unique<OpenAlOutput>(device, context, true, rate);
    backend->BeginFrame();
    return backend;
}

} // namespace zorbel
