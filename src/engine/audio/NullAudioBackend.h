#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace zorbel {

/// The silent backend: no device and no OpenAL, but every voice keeps time as a real one would, so play
/// positions, clip ends and stream queues behave the same with or without sound. Used when no device opens,
/// and by tests that check what would be heard without mixing it.
class NullAudioBackend : public AudioBackend {
public:
    static constexpr int MIX_RATE = 44100;

    /// At most `maxVoices` voices at once, like a device's source limit.
    explicit NullAudioBackend(int maxVoices = 256) : m_maxVoices(maxVoices) {}

    std::string_view Name() const override { return "null"; }
    int MixRate() const override { return MIX_RATE; }
    bool HearsSamples() const override { return false; }

    AudioBufferId CreateBuffer(const std::int16_t* samples, std::size_t frames, int channels,
                               int frequency) override;
    void DeleteBuffer(AudioBufferId buffer) override;
    AudioVoiceId CreateVoice() override;
    void DeleteVoice(AudioVoiceId voice) override;
    void SetBuffer(AudioVoiceId voice, AudioBufferId buffer) override;
    void QueueBuffer(AudioVoiceId voice, AudioBufferId buffer) override;
    int ProcessedBuffers(AudioVoiceId voice) override;
    AudioBufferId UnqueueBuffer(AudioVoiceId voice) override;
    void SetParams(AudioVoiceId voice, const AudioVoiceParams& params) override;
    void Play(AudioVoiceId voice) override;
    void Pause(AudioVoiceId voice) override;
    void Stop(AudioVoiceId voice) override;
    AudioVoiceState State(AudioVoiceId voice) override;
    std::int64_t FrameOffset(AudioVoiceId voice) override;
    void SetListener(const Vector3& position, const Vector3& velocity, const Vector3& forward,
                     const Vector3& up) override;
    void Advance(double seconds) override;
    /// A sink hears silence, as much of it as time passes.
    bool SetOutputSink(AudioOutputSink sink) override {
        m_sink = std::move(sink);
        return true;
    }

    /// What a test may ask of a voice: its last parameters (null for an unknown voice).
    const AudioVoiceParams* Params(AudioVoiceId voice) const;
    int liveVoices() const { return static_cast<int>(m_voices.size()); }
    int liveBuffers() const { return static_cast<int>(m_buffers.size()); }
    const Vector3& listenerPosition() const { return m_listener; }

private:
    struct Buffer {
        std::size_t frames = 0;
        int frequency = MIX_RATE;
    };
    struct Voice {
        AudioVoiceState state = AudioVoiceState::Stopped;
        AudioBufferId single = 0;
        std::deque<AudioBufferId> queue;
        int processed = 0;
        double offset = 0.0; // frames into the static buffer or the first unplayed queued one
        AudioVoiceParams params;
    };
    Voice* Find(AudioVoiceId voice);
    void Run(Voice& voice, double seconds);

    int m_maxVoices;
    std::uint32_t m_next = 1;
    std::unordered_map<AudioBufferId, Buffer> m_buffers;
    std::unordered_map<AudioVoiceId, Voice> m_voices;
    Vector3 m_listener;
    AudioOutputSink m_sink;
    double m_pendingFrames = 0.0;
    std::vector<std::int16_t> m_silence;
};

} // namespace zorbel
