/*
 * Reads 16-bit PCM WAV data from memory or disk and writes it as a stream. Reading walks the RIFF
 * chunks until the samples turn up. Writing goes Open, any number of Append calls, then Finish: a
 * header for zero frames holds the place, samples follow it, and the real header is written over
 * it at the end. Write errors along the way collect in m_failed, and Finish reports them.
 */
#include "engine/audio/WavFile.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace zorbel {

namespace {

// 12 bytes of RIFF header, 8 + 16 for the format chunk and 8 for the head of the data chunk.
constexpr std::size_t HEADER_BYTES = 44;

// Built byte by byte, so neither the machine's byte order nor alignment matters. The casts come
// before the shifts because a high byte of 128 or more, shifted by 24 as an int, would reach the
// sign bit.
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
void Put32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
void Put16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

// Fills all HEADER_BYTES of `h`. For 100 stereo frames at 44100 Hz, dataBytes is 400, the RIFF
// size 436, the byte rate 176400 and the frame size 4.
void Header(std::uint8_t* h, int channels, int frequency, std::size_t frames) {
    const std::uint32_t dataBytes =
        static_cast<std::uint32_t>(frames * static_cast<std::size_t>(channels) * 2);
    std::memcpy(h, "RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples.
    Put32(h + 4, 36 + dataBytes);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    Put32(h + 16, 16);
    Put16(h + 20, 1); // PCM
    Put16(h + 22, static_cast<std::uint16_t>(channels));
    Put32(h + 24, static_cast<std::uint32_t>(frequency));
    Put32(h + 28, static_cast<std::uint32_t>(frequency * channels * 2));
    Put16(h + 32, static_cast<std::uint16_t>(channels * 2));
    Put16(h + 34, 16);
    std::memcpy(h + 36, "data", 4);
    Put32(h + 40, dataBytes);
}

// += adds to the name without a separator: race.wav becomes race.wav.part in the same directory,
// so the final rename stays within one file system.
std::filesystem::path TemporaryFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".part";
    return temporary;
}

} // namespace

// Chunks of other kinds are skipped, and the first data chunk ends the walk. `out` may already
// hold a new channel count and rate when this returns false.
bool WavFile::Parse(const std::vector<std::uint8_t>& bytes, Contents& out, std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return false;
    }
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::size_t size = U32(chunk + 4);
        const std::size_t body = at + 8;
        // Subtracting can't wrap, since the loop condition keeps body within the file, whereas
        // adding a huge size to body could on a 32-bit size_t.
        if (size > bytes.size() - body) {
            error = "a chunk runs past the end of the file";
            return false;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The fields read below reach up to byte 15; a longer chunk is accepted and its extra
            // bytes are skipped.
            if (size < 16) {
                error = "the format chunk is too short";
                return false;
            }
            const std::uint8_t* f = bytes.data() + body;
            if (U16(f) != 1 || U16(f + 14) != 16) {
                error = "only 16-bit PCM is read";
                return false;
            }
            out.channels = U16(f + 2);
            out.frequency = static_cast<int>(U32(f + 4));
            // A rate too big for int turns negative in the cast and is refused here too.
            if (out.channels < 1 || out.channels > 2 || out.frequency <= 0) {
                error = "only mono or stereo at a positive rate is read";
                return false;
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The channel count is needed to cut the samples into whole frames.
            if (!haveFormat) {
                error = "the samples come before their format";
                return false;
            }
            // Rounds down to whole frames: 10 bytes of stereo are 5 samples, so 2 frames, so 4
            // samples kept.
            const std::size_t count = size / 2 / static_cast<std::size_t>(out.channels) * out.channels;
            out.samples.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                out.samples[i] = static_cast<std::int16_t>(U16(bytes.data() + body + 2 * i));
            return true;
        }
        // Chunks start at even offsets: a 5-byte body is followed by one padding byte that its
        // size doesn't count.
        at = body + size + (size & 1);
    }
    error = "no samples in the file";
    return false;
}

bool WavFile::Read(const std::filesystem::path& path, Contents& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "can't be opened";
        return false;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(bytes, out, error);
}

// Needs at least one channel, as the sample count is divided by it. Append returns nothing, so a
// failed write shows up in Finish.
bool WavFile::Write(const std::filesystem::path& path, const Contents& contents, std::string& error) {
    WavFile file;
    if (!file.Open(path, contents.channels, contents.frequency, error)) return false;
    file.Append(contents.samples.data(),
                contents.samples.size() / static_cast<std::size_t>(contents.channels));
    return file.Finish(error);
}

// Finish clears m_file, so only a recording that was never finished is thrown away here.
WavFile::~WavFile() {
    if (!m_file) return;
    std::fclose(m_file);
    std::error_code ignored;
    std::filesystem::remove(m_temporary, ignored);
}

bool WavFile::Open(const std::filesystem::path& path, int channels, int frequency, std::string& error) {
    if (m_file) {
        error = "a file is already being written";
        return false;
    }
    m_path = path;
    m_temporary = TemporaryFor(path);
    m_channels = channels;
    m_frequency = frequency;
    m_frames = 0;
    m_failed = false;
    m_file = std::fopen(m_temporary.string().c_str(), "wb");
    if (!m_file) {
        error = "can't write " + m_temporary.string();
        return false;
    }
    std::uint8_t header[HEADER_BYTES];
    Header(header, channels, frequency, 0);
    // A short write doesn't fail Open; the flag makes Finish fail instead.
    m_failed = std::fwrite(header, 1, HEADER_BYTES, m_file) != HEADER_BYTES;
    return true;
}

void WavFile::Append(const std::int16_t* samples, std::size_t frames) {
    if (!m_file || frames == 0) return;
    const std::size_t count = frames * static_cast<std::size_t>(m_channels);
    // Little-endian on disk whatever the machine.
    std::uint8_t bytes[4096];
    std::size_t done = 0;
    while (done < count) {
        // At most 2048 samples go through the buffer at a time: 5000 are written as 2048, 2048 and
        // 904.
        const std::size_t n = std::min<std::size_t>(count - done, sizeof(bytes) / 2);
        for (std::size_t i = 0; i < n; ++i)
            Put16(bytes + 2 * i, static_cast<std::uint16_t>(samples[done + i]));
        // The flag stays set until the next Open, so a later successful write can't hide the loss.
        if (std::fwrite(bytes, 2, n, m_file) != n) m_failed = true;
        done += n;
    }
    m_frames += frames;
}

bool WavFile::Finish(std::string& error) {
    if (!m_file) {
        error = "no file is being written";
        return false;
    }
    std::uint8_t header[HEADER_BYTES];
    Header(header, m_channels, m_frequency, m_frames);
    // The header has the same size as the placeholder, so writing it at the start leaves the
    // samples untouched.
    if (std::fseek(m_file, 0, SEEK_SET) != 0 || std::fwrite(header, 1, HEADER_BYTES, m_file) != HEADER_BYTES)
        m_failed = true;
    // Closing flushes what stdio still buffers, so a full disk may show only now. It has to come
    // before the rename, as Windows may refuse to rename an open file.
    if (std::fclose(m_file) != 0) m_failed = true;
    m_file = nullptr;
    std::error_code ec;
    if (m_failed) {
        std::filesystem::remove(m_temporary, ec);
        error = "writing " + m_path.string() + " failed";
        return false;
    }
    // An existing file of the final name is replaced only at this point, so a failed recording
    // leaves it as it was.
    std::filesystem::rename(m_temporary, m_path, ec);
    if (ec) {
        std::filesystem::remove(m_temporary, ec);
        error = "can't rename the recording to " + m_path.string();
        return false;
    }
    return true;
}

} // namespace zorbel
