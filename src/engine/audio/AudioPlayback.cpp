/*
 * Plays one clip on a voice borrowed from the AudioSystem, either from a single shared buffer or,
 * for a streamed clip, through a short queue of decoded buffers. Start takes the voice and primes
 * it; Update then runs once a frame to pass on parameters, refill the queue through ServiceStream
 * and QueueOne, and notice the end. m_queued mirrors the voice's queue, oldest first, and
 * m_playedFrames counts what has left it. The destructor gives nothing back, so an owner must call
 * Stop before destroying a playing sound.
 */
#include "engine/audio/AudioPlayback.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"
#include "engine/audio/AudioSystem.h"

namespace zorbel {

AudioPlayback::~AudioPlayback() = default;

bool AudioPlayback::Start(AudioSystem& system, std::shared_ptr<AudioClip> clip, bool loop,
                          const AudioVoiceParams& params) {
    // Runs before the checks below, so a null or empty clip still silences the previous sound. The
    // clip parameter is held by value, so restarting the clip already in m_clip survives the reset
    // in Stop.
    Stop(system);
    if (!clip || clip->samples() == 0) return false;
    m_voice = system.AcquireVoice();
    if (!m_voice) return false;
    AudioBackend& backend = system.backend();
    m_clip = std::move(clip);
    m_loop = loop;
    m_playedFrames = 0;
    m_streamEnded = false;
    AudioVoiceParams first = params;
    if (m_clip->streamed()) {
        m_stream = m_clip->OpenStream();
        if (!m_stream) {
            Release(system);
            return false;
        }
        first.looping = false; // a stream loops by rewinding its reader
        backend.SetParams(m_voice, first);
        // Fills up to four buffers, 32768 frames, before the voice starts. A one-shot clip of
        // 10000 frames queues 8192 and 1808, then QueueOne reports the end and the loop leaves
        // early.
        for (int i = 0; i < STREAM_BUFFERS && QueueOne(system); ++i) {
        }
        if (m_queued.empty()) {
            Release(system);
            return false;
        }
    } else {
        const AudioBufferId buffer = system.BufferFor(m_clip);
        if (!buffer) {
            Release(system);
            return false;
        }
        first.looping = loop;
        backend.SetParams(m_voice, first);
        backend.SetBuffer(m_voice, buffer);
    }
    backend.Play(m_voice);
    m_state = State::Playing;
    return true;
}

bool AudioPlayback::QueueOne(AudioSystem& system) {
    if (!m_stream || m_streamEnded) return false;
    const int channels = m_stream->channels();
    std::vector<std::int16_t>& scratch = system.scratch();
    scratch.resize(STREAM_FRAMES * static_cast<std::size_t>(channels));
    // A backend that only keeps time gets buffers of the right length whose samples nobody reads.
    const bool decode = system.backend().HearsSamples();
    const auto take = [&](std::int16_t* out, std::size_t frames) {
        return decode ? m_stream->Read(out, frames) : m_stream->Skip(frames);
    };
    std::size_t got = take(scratch.data(), STREAM_FRAMES);
    // With 10000 looping frames, the second buffer gets 1808, rewinds and takes 6384 more to reach
    // 8192. A clip shorter than a buffer may wrap several times, and a read of 0 right after a
    // rewind breaks out instead of spinning forever.
    while (got < STREAM_FRAMES && m_loop) {
        // A looping stream goes on from its start within the same buffer, so the seam has no gap.
        m_stream->Rewind();
        const std::size_t more = take(scratch.data() + got * channels, STREAM_FRAMES - got);
        if (more == 0) break;
        got += more;
    }
    if (got == 0) {
        m_streamEnded = true;
        return false;
    }
    AudioBackend& backend = system.backend();
    const AudioBufferId buffer = backend.CreateBuffer(scratch.data(), got, channels, m_stream->frequency());
    if (!buffer) {
        m_streamEnded = true;
        return false;
    }
    backend.QueueBuffer(m_voice, buffer);
    m_queued.emplace_back(buffer, got);
    // A short buffer already shows the end. A clip of exactly 16384 frames fills two buffers, so
    // its end shows on the third call, where got is 0.
    if (got < STREAM_FRAMES && !m_loop) m_streamEnded = true;
    return true;
}

void AudioPlayback::ServiceStream(AudioSystem& system) {
    AudioBackend& backend = system.backend();
    for (int processed = backend.ProcessedBuffers(m_voice); processed > 0; --processed) {
        const AudioBufferId done = backend.UnqueueBuffer(m_voice);
        if (!done) break;
        if (!m_queued.empty()) {
            m_playedFrames += static_cast<std::int64_t>(m_queued.front().second);
            m_queued.pop_front();
        }
        backend.DeleteBuffer(done);
        QueueOne(system);
    }
    // A voice reports Stopped both at the end of the sound and when its queue ran out too early;
    // buffers left in m_queued after the refill tell the two apart.
    if (m_state != State::Playing || backend.State(m_voice) != AudioVoiceState::Stopped) return;
    if (m_queued.empty()) {
        Stop(system); // played to its end
        return;
    }
    // The voice ran dry with sound still to come: the buffers were not refilled in time.
    system.CountUnderrun();
    backend.Play(m_voice);
}

void AudioPlayback::Update(AudioSystem& system, const AudioVoiceParams& params) {
    if (m_state == State::Stopped || !m_voice) return;
    AudioBackend& backend = system.backend();
    AudioVoiceParams now = params;
    now.looping = m_stream ? false : m_loop;
    backend.SetParams(m_voice, now);
    if (m_stream) {
        ServiceStream(system);
        return;
    }
    if (m_state == State::Playing && backend.State(m_voice) == AudioVoiceState::Stopped) Stop(system);
}

void AudioPlayback::Pause(AudioSystem& system) {
    if (m_state != State::Playing) return;
    system.backend().Pause(m_voice);
    m_state = State::Paused;
}

void AudioPlayback::Resume(AudioSystem& system) {
    if (m_state != State::Paused) return;
    system.backend().Play(m_voice);
    m_state = State::Playing;
}

void AudioPlayback::Stop(AudioSystem& system) {
    if (m_voice) Release(system);
    m_state = State::Stopped;
    m_stream.reset();
    m_clip.reset();
    m_playedFrames = 0;
}

void AudioPlayback::Release(AudioSystem& system) {
    AudioBackend& backend = system.backend();
    backend.Stop(m_voice);
    while (const AudioBufferId done = backend.UnqueueBuffer(m_voice))
        backend.DeleteBuffer(done);
    backend.SetBuffer(m_voice, 0);
    for (auto& [buffer, frames] : m_queued)
        backend.DeleteBuffer(buffer);
    m_queued.clear();
    system.ReleaseVoice(m_voice);
    m_voice = 0;
    m_state = State::Stopped;
}

void AudioPlayback::Forget() {
    m_voice = 0;
    m_queued.clear();
    m_stream.reset();
    m_clip.reset();
    m_state = State::Stopped;
}

double AudioPlayback::Time(AudioSystem& system) const {
    if (m_state == State::Stopped || !m_voice || !m_clip) return 0.0;
    const std::int64_t offset = system.backend().FrameOffset(m_voice);
    std::int64_t frame = m_stream ? m_playedFrames + offset : offset;
    const auto length = static_cast<std::int64_t>(m_clip->samples());
    // A looping stream keeps counting past the clip's length, hence the remainder: 49152 frames
    // taken off plus an offset of 1000 in a 44100-frame clip give frame 6052, about 0.137 s.
    if (length > 0) frame %= length;
    return static_cast<double>(frame) / m_clip->frequency();
}

} // namespace zorbel
