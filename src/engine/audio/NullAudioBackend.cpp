/*
 * Simulates sound with counters alone: a buffer is kept as a length and a rate, and a voice as a
 * state, a position in frames and a queue of buffer ids. Play, Pause and Stop change a voice's
 * state, while Advance moves time on, running the playing voices and then handing silence to the
 * sink if one is set. A caller that streams polls ProcessedBuffers, takes finished buffers back
 * with UnqueueBuffer and queues fresh ones before the voice runs dry.
 */
#include "engine/audio/NullAudioBackend.h"

#include <cmath>

namespace zorbel {

AudioBufferId NullAudioBackend::CreateBuffer(const std::int16_t* samples, std::size_t frames, int channels,
                                             int frequency) {
    if (!samples || frames == 0 || channels < 1 || channels > 2 || frequency <= 0) return 0;
    // Buffers and voices draw their ids from one counter that starts at 1, which leaves 0 free to
    // mean failure.
    const AudioBufferId id = m_next++;
    m_buffers[id] = Buffer{frames, frequency};
    return id;
}

void NullAudioBackend::DeleteBuffer(AudioBufferId buffer) {
    m_buffers.erase(buffer);
}

AudioVoiceId NullAudioBackend::CreateVoice() {
    if (static_cast<int>(m_voices.size()) >= m_maxVoices) return 0;
    const AudioVoiceId id = m_next++;
    m_voices[id] = Voice{};
    return id;
}

void NullAudioBackend::DeleteVoice(AudioVoiceId voice) {
    m_voices.erase(voice);
}

NullAudioBackend::Voice* NullAudioBackend::Find(AudioVoiceId voice) {
    auto it = m_voices.find(voice);
    return it == m_voices.end() ? nullptr : &it->second;
}

void NullAudioBackend::SetBuffer(AudioVoiceId voice, AudioBufferId buffer) {
    Voice* v = Find(voice);
    // A playing or paused voice keeps the sound it has, so Stop it before giving it another.
    if (!v || v->state != AudioVoiceState::Stopped) return;
    v->single = buffer;
    v->queue.clear();
    v->processed = 0;
    v->offset = 0.0;
}

void NullAudioBackend::QueueBuffer(AudioVoiceId voice, AudioBufferId buffer) {
    Voice* v = Find(voice);
    if (!v || !m_buffers.count(buffer)) return;
    // Run looks at `single` first, so a static buffer left here would hide the queue.
    v->single = 0;
    v->queue.push_back(buffer);
}

int NullAudioBackend::ProcessedBuffers(AudioVoiceId voice) {
    Voice* v = Find(voice);
    return v ? v->processed : 0;
}

AudioBufferId NullAudioBackend::UnqueueBuffer(AudioVoiceId voice) {
    Voice* v = Find(voice);
    if (!v || v->processed == 0 || v->queue.empty()) return 0;
    const AudioBufferId front = v->queue.front();
    v->queue.pop_front();
    // `processed` counts the played buffers at the front of the queue, so it must drop with each
    // one removed or Run would skip a buffer not yet heard.
    --v->processed;
    return front;
}

void NullAudioBackend::SetParams(AudioVoiceId voice, const AudioVoiceParams& params) {
    if (Voice* v = Find(voice)) v->params = params;
}

void NullAudioBackend::Play(AudioVoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    if (v->state == AudioVoiceState::Stopped) {
        // Playing a stopped voice starts its whole queue again from the top, as OpenAL does.
        v->offset = 0.0;
        v->processed = 0;
    }
    // With neither a static buffer nor a queue there is nothing to play, and the voice stays
    // stopped.
    if (v->single || !v->queue.empty()) v->state = AudioVoiceState::Playing;
}

void NullAudioBackend::Pause(AudioVoiceId voice) {
    Voice* v = Find(voice);
    if (v && v->state == AudioVoiceState::Playing) v->state = AudioVoiceState::Paused;
}

void NullAudioBackend::Stop(AudioVoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    v->state = AudioVoiceState::Stopped;
    v->offset = 0.0;
    // Stopping marks the whole queue as played, so the caller can unqueue all of it at once.
    v->processed = static_cast<int>(v->queue.size());
}

AudioVoiceState NullAudioBackend::State(AudioVoiceId voice) {
    Voice* v = Find(voice);
    return v ? v->state : AudioVoiceState::Stopped;
}

std::int64_t NullAudioBackend::FrameOffset(AudioVoiceId voice) {
    Voice* v = Find(voice);
    return v ? static_cast<std::int64_t>(v->offset) : 0;
}

void NullAudioBackend::SetListener(const Vector3& position, const Vector3&, const Vector3&, const Vector3&) {
    m_listener = position;
}

const AudioVoiceParams* NullAudioBackend::Params(AudioVoiceId voice) const {
    auto it = m_voices.find(voice);
    return it == m_voices.end() ? nullptr : &it->second.params;
}

void NullAudioBackend::Run(Voice& v, double seconds) {
    const double pitch = std::max(0.0f, v.params.pitch);
    if (v.single) {
        auto it = m_buffers.find(v.single);
        if (it == m_buffers.end()) {
            v.state = AudioVoiceState::Stopped;
            return;
        }
        const double length = static_cast<double>(it->second.frames);
        // Frames passed are time times rate times pitch: 0.5 s of a 22050 Hz clip at pitch 2 moves
        // 22050 frames.
        v.offset += seconds * it->second.frequency * pitch;
        if (v.offset < length) return;
        if (v.params.looping) {
            // The overshoot carries into the next round, so loops don't drift: offset 44441 in a
            // clip of 44100 frames becomes 341.
            v.offset = std::fmod(v.offset, length);
        } else {
            v.state = AudioVoiceState::Stopped;
            v.offset = 0.0;
        }
        return;
    }
    // A stream: play through the queued buffers in order, each at its own rate.
    double left = seconds;
    while (left > 0.0 && v.processed < static_cast<int>(v.queue.size())) {
        auto it = m_buffers.find(v.queue[static_cast<std::size_t>(v.processed)]);
        const double rate = (it == m_buffers.end() ? MIX_RATE : it->second.frequency) * pitch;
        // A queued buffer that has since been deleted counts as zero frames long, and the fallback
        // rate keeps the division below valid.
        const double length = it == m_buffers.end() ? 0.0 : static_cast<double>(it->second.frames);
        // At pitch 0 the stream stands still but stays playing.
        if (rate <= 0.0) return;
        const double need = (length - v.offset) / rate;
        if (left < need) {
            v.offset += left * rate;
            return;
        }
        // Time left over goes to the next buffer: 0.3 s over buffers of 0.25 s finishes the first
        // and plays 0.05 s of the second.
        left -= need;
        v.offset = 0.0;
        ++v.processed;
    }
    if (v.processed >= static_cast<int>(v.queue.size())) {
        v.state = AudioVoiceState::Stopped; // ran dry, like an OpenAL source whose queue ended
        v.offset = 0.0;
    }
}

void NullAudioBackend::Advance(double seconds) {
    if (seconds <= 0.0) return;
    for (auto& [id, voice] : m_voices)
        if (voice.state == AudioVoiceState::Playing) Run(voice, seconds);
    if (!m_sink) return;
    // Fractions of a frame wait for the next call: steps of 1/144 s are 306.25 frames, so three
    // calls give 306 and the fourth 307. The tiny addition below stops rounding error from losing
    // a whole frame.
    m_pendingFrames += seconds * MIX_RATE;
    const auto frames = static_cast<std::size_t>(m_pendingFrames + 1e-6);
    m_pendingFrames -= static_cast<double>(frames);
    if (frames == 0) return;
    m_silence.assign(frames * 2, 0);
    m_sink(m_silence.data(), frames);
}

} // namespace zorbel
