#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace zorbel {

/// 16-bit PCM WAV files: reading one whole, and writing one as it grows (a recorded race) into a temporary
/// file that takes the final name only once it is complete, so a reader never sees half a file.
class WavFile {
public:
    struct Contents {
        int channels = 1;
        int frequency = 44100;
        std::vector<std::int16_t> samples; // interleaved
    };

    /// Reads a whole 16-bit PCM file; false, with the reason in `error`, for anything else.
    static bool Read(const std::filesystem::path& path, Contents& out, std::string& error);
    /// Parses the bytes of a file (the same rules as Read).
    static bool Parse(const std::vector<std::uint8_t>& bytes, Contents& out, std::string& error);
    /// Writes a whole file at once, through a temporary file.
    static bool Write(const std::filesystem::path& path, const Contents& contents, std::string& error);

    WavFile() = default;
    ~WavFile();
    WavFile(const WavFile&) = delete;
    WavFile& operator=(const WavFile&) = delete;

    /// Starts a file for `path`: samples go to a temporary file beside it until Finish.
    bool Open(const std::filesystem::path& path, int channels, int frequency, std::string& error);
    /// Appends interleaved frames.
    void Append(const std::int16_t* samples, std::size_t frames);
    /// Completes the header and gives the file its name; false (with the reason) if any write failed. A file
    /// never finished is removed.
    bool Finish(std::string& error);
    bool isOpen() const { return m_file != nullptr; }
    std::size_t framesWritten() const { return m_frames; }

private:
    std::FILE* m_file = nullptr;
    std::filesystem::path m_path;
    std::filesystem::path m_temporary;
    int m_channels = 2;
    int m_frequency = 44100;
    std::size_t m_frames = 0;
    bool m_failed = false;
};

} // namespace zorbel
