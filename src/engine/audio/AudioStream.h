#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace zorbel {

/// Reads a clip's samples in order, a piece at a time: what a streamed voice refills its buffers from.
class AudioStream {
public:
    virtual ~AudioStream() = default;
    /// Up to `frames` frames into `out` (interleaved); fewer at the end, 0 once it has ended.
    virtual std::size_t Read(std::int16_t* out, std::size_t frames) = 0;
    /// Moves on up to `frames` frames without handing them over; fewer at the end, 0 once it has ended. For
    /// a backend that only keeps time, decoding what nobody hears would be most of a stream's cost.
    virtual std::size_t Skip(std::size_t frames) = 0;
    /// Back to the start (a looping stream wraps with this).
    virtual void Rewind() = 0;
    virtual int channels() const = 0;
    virtual int frequency() const = 0;

    /// A reader over samples held in memory.
    static std::unique_ptr<AudioStream> FromMemory(const std::vector<std::int16_t>& samples, int channels,
                                                   int frequency);
    /// A Vorbis reader over an Ogg file; null when it can't be opened.
    static std::unique_ptr<AudioStream> OpenOgg(const char* path);
};

} // namespace zorbel
