#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioStream.h"

namespace zorbel {

class AudioClip;
class AudioSystem;

/// One sound being played, whoever asked for it (a source, a posted event): it holds a backend voice only
/// while it plays, feeds a streamed clip's buffer queue, and notices the clip's end. The AudioSystem drives
/// it once a frame.
class AudioPlayback {
public:
    enum class State { Stopped, Playing, Paused };

    /// Stream buffers kept queued, and frames in each: about three quarters of a second ahead at 44.1 kHz,
    /// enough to ride out a long frame.
    static constexpr int STREAM_BUFFERS = 4;
    static constexpr std::size_t STREAM_FRAMES = 8192;

    AudioPlayback() = default;
    ~AudioPlayback();
    AudioPlayback(const AudioPlayback&) = delete;
    AudioPlayback& operator=(const AudioPlayback&) = delete;

    /// Plays the clip from its start (restarting whatever played before); false when no voice is free or the
    /// clip can't be played.
    bool Start(AudioSystem& system, std::shared_ptr<AudioClip> clip, bool loop,
               const AudioVoiceParams& params);
    /// Stops and gives the voice back.
    void Stop(AudioSystem& system);
    /// Holds a playing sound where it is.
    void Pause(AudioSystem& system);
    /// Goes on from where a pause held it; a sound that is not paused (stopped, finished) is left alone.
    void Resume(AudioSystem& system);
    /// Once a frame: the voice's new parameters, the stream refilled, the end noticed.
    void Update(AudioSystem& system, const AudioVoiceParams& params);

    State state() const { return m_state; }
    bool active() const { return m_state != State::Stopped; }
    /// Seconds into the clip (0 when stopped).
    double Time(AudioSystem& system) const;
    const std::shared_ptr<AudioClip>& clip() const { return m_clip; }
    AudioVoiceId voice() const { return m_voice; }
    bool loop() const { return m_loop; }

    /// Called by the system when its backend goes: the sound stops without touching it.
    void Forget();

private:
    void Release(AudioSystem& system);
    /// Decodes and queues one buffer; false when the stream has nothing more.
    bool QueueOne(AudioSystem& system);
    void ServiceStream(AudioSystem& system);

    std::shared_ptr<AudioClip> m_clip;
    std::unique_ptr<AudioStream> m_stream;
    AudioVoiceId m_voice = 0;
    State m_state = State::Stopped;
    bool m_loop = false;
    bool m_streamEnded = false;
    std::deque<std::pair<AudioBufferId, std::size_t>> m_queued; // stream buffers and their frames
    std::int64_t m_playedFrames = 0; // frames of the stream's buffers already played and taken off
};

} // namespace zorbel
