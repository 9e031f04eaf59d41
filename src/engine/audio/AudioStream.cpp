/*
 * Supplies interleaved 16-bit samples from two kinds of source, a vector in memory and an Ogg
 * Vorbis file decoded as it goes. Both count in frames, one sample per channel, and share one
 * position between Read and Skip, so a caller may mix the two and go on from the right frame. The
 * factories at the end build the readers and hand ownership to the caller.
 */
#include "engine/audio/AudioStream.h"

#include <algorithm>
#include <cstring>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace zorbel {

namespace {

class MemoryStream : public AudioStream {
public:
    MemoryStream(const std::vector<std::int16_t>& samples, int channels, int frequency)
        : m_samples(samples), m_channels(channels), m_frequency(frequency) {}

    std::size_t Read(std::int16_t* out, std::size_t frames) override {
        const std::size_t total = m_samples.size() / static_cast<std::size_t>(m_channels);
        // m_at stays at or below total, so the subtraction can't wrap. With 20000 stereo samples
        // total is 10000; from frame 8192 a request for 8192 yields 1808.
        const std::size_t n = std::min(frames, total - m_at);
        std::memcpy(out, m_samples.data() + m_at * m_channels, n * m_channels * sizeof(std::int16_t));
        m_at += n;
        return n;
    }
    std::size_t Skip(std::size_t frames) override {
        const std::size_t total = m_samples.size() / static_cast<std::size_t>(m_channels);
        const std::size_t n = std::min(frames, total - m_at);
        m_at += n;
        return n;
    }
    void Rewind() override { m_at = 0; }
    int channels() const override { return m_channels; }
    int frequency() const override { return m_frequency; }

private:
    const std::vector<std::int16_t>& m_samples; // the clip keeps them alive while it plays
    int m_channels;
    int m_frequency;
    std::size_t m_at = 0;
};

class OggStream : public AudioStream {
public:
    explicit OggStream(stb_vorbis* vorbis) : m_vorbis(vorbis) {
        const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
        // The decoder converts to the channel count it is asked for, so a file with six channels
        // is delivered as two.
        m_channels = std::clamp(info.channels, 1, 2);
        m_frequency = static_cast<int>(info.sample_rate);
        m_length = stb_vorbis_stream_length_in_samples(vorbis);
    }
    ~OggStream() override { stb_vorbis_close(m_vorbis); }

    std::size_t Read(std::int16_t* out, std::size_t frames) override {
        // After a skip the decoder is still where it was: catch it up first.
        if (m_seekPending) stb_vorbis_seek(m_vorbis, m_position);
        m_seekPending = false;
        // Takes its size in samples, not frames, yet returns frames: 8192 stereo frames are asked
        // for as 16384.
        const int got = stb_vorbis_get_samples_short_interleaved(m_vorbis, m_channels, out,
                                                                 static_cast<int>(frames) * m_channels);
        const std::size_t n = got > 0 ? static_cast<std::size_t>(got) : 0;
        m_position += static_cast<unsigned>(n);
        return n;
    }
    std::size_t Skip(std::size_t frames) override {
        const std::size_t n =
            std::min<std::size_t>(frames, m_length > m_position ? m_length - m_position : 0);
        m_position += static_cast<unsigned>(n);
        // The counter moves and the decoder stays put, so many skips in a row cost a single seek
        // at the next Read. A skip of 0 frames asks for none.
        m_seekPending = m_seekPending || n > 0;
        return n;
    }
    void Rewind() override {
        stb_vorbis_seek_start(m_vorbis);
        m_position = 0;
        m_seekPending = false;
    }
    int channels() const override { return m_channels; }
    int frequency() const override { return m_frequency; }

private:
    stb_vorbis* m_vorbis;
    unsigned m_length = 0;   // frames in the whole stream
    unsigned m_position = 0; // the next frame to hand over
    bool m_seekPending = false;
    int m_channels = 2;
    int m_frequency = 44100;
};

} // namespace

std::unique_ptr<AudioStream> AudioStream::FromMemory(const std::vector<std::int16_t>& samples, int channels,
                                                     int frequency) {
    // The clamp keeps the channel count from being 0, which the reader divides by. The samples are
    // referenced, not copied, and must outlive the reader.
    return std::make_unique<MemoryStream>(samples, std::clamp(channels, 1, 2), frequency);
}

std::unique_ptr<AudioStream> AudioStream::OpenOgg(const char* path) {
    int error = 0;
    stb_vorbis* vorbis = stb_vorbis_open_filename(path, &error, nullptr);
    if (!vorbis) return nullptr;
    return std::make_unique<OggStream>(vorbis);
}

} // namespace zorbel
