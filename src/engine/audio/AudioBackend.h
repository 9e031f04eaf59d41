#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/math/Vector3.h"

namespace zorbel {

/// A buffer of samples the backend holds (0: none).
using AudioBufferId = std::uint32_t;
/// One playing voice of the backend (0: none).
using AudioVoiceId = std::uint32_t;

/// How a voice sounds this frame. Positions are in the game's world frame.
struct AudioVoiceParams {
    float gain = 1.0f;
    float pitch = 1.0f;
    /// A static buffer plays again from the top when it ends.
    bool looping = false;
    /// Placed in the world and heard from the listener; otherwise straight into both ears.
    bool spatial = false;
    Vector3 position;
    Vector3 velocity;
    /// Full volume up to minDistance, fading with distance beyond it.
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
};

enum class AudioVoiceState { Stopped, Playing, Paused };

/// Receives what a rendering backend mixed: `frames` stereo frames of 16-bit samples, interleaved.
using AudioOutputSink = std::function<void(const std::int16_t* stereo, std::size_t frames)>;

/// What turns the game's voices into sound: OpenAL Soft on a device or its loopback renderer, or the silent
/// null backend that only keeps time. The AudioSystem decides what plays; a backend only plays it, so a run
/// with no sound card behaves like one with a card in everything but the sound.
///
/// Buffers are 16-bit interleaved PCM. A voice plays either one static buffer or a queue of buffers (a
/// stream), like an OpenAL source.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// A short name for the log ("OpenAL device", "loopback", "null").
    virtual std::string_view Name() const = 0;
    /// Samples a second the backend mixes at.
    virtual int MixRate() const = 0;

    /// 0 when the backend refuses (out of memory, a bad format).
    virtual AudioBufferId CreateBuffer(const std::int16_t* samples, std::size_t frames, int channels,
                                       int frequency) = 0;
    virtual void DeleteBuffer(AudioBufferId buffer) = 0;

    /// 0 when no voice is left.
    virtual AudioVoiceId CreateVoice() = 0;
    virtual void DeleteVoice(AudioVoiceId voice) = 0;
    /// Plays one buffer (0 detaches every buffer, queued ones too). Only on a stopped voice.
    virtual void SetBuffer(AudioVoiceId voice, AudioBufferId buffer) = 0;
    /// Appends a buffer to the voice's stream.
    virtual void QueueBuffer(AudioVoiceId voice, AudioBufferId buffer) = 0;
    /// Queued buffers that have been played through.
    virtual int ProcessedBuffers(AudioVoiceId voice) = 0;
    /// Takes the oldest played buffer off the queue; 0 when none has been played.
    virtual AudioBufferId UnqueueBuffer(AudioVoiceId voice) = 0;
    virtual void SetParams(AudioVoiceId voice, const AudioVoiceParams& params) = 0;
    virtual void Play(AudioVoiceId voice) = 0;
    virtual void Pause(AudioVoiceId voice) = 0;
    /// Stops and rewinds; queued buffers all count as played.
    virtual void Stop(AudioVoiceId voice) = 0;
    virtual AudioVoiceState State(AudioVoiceId voice) = 0;
    /// Frames played of the static buffer, or of the queue's front buffer.
    virtual std::int64_t FrameOffset(AudioVoiceId voice) = 0;

    /// Where the race is heard from, and which way it faces.
    virtual void SetListener(const Vector3& position, const Vector3& velocity, const Vector3& forward,
                             const Vector3& up) = 0;

    /// Lets `seconds` of sound pass: the null backend plays its voices that far, the loopback device renders
    /// them; a real device keeps its own clock and ignores it.
    virtual void Advance(double seconds) = 0;
    /// Where a rendering backend sends what it mixes as Advance runs (an empty sink: nowhere). False for a
    /// backend that plays to a device and keeps its sound to itself.
    virtual bool SetOutputSink(AudioOutputSink sink) {
        (void)sink;
        return false;
    }
    /// False for a backend that only keeps time and never uses a buffer's samples: streams skip instead of
    /// decoding for it.
    virtual bool HearsSamples() const { return true; }
    /// Seconds from a voice starting to its first sample reaching the output, as the backend reports it.
    virtual double OutputLatency() const { return 0.0; }
};

} // namespace zorbel
