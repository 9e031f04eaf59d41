#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zorbel {

class AudioStream;

/// A sound: 16-bit samples, mono or stereo, either held whole in memory (effects) or read from its file as it
/// plays (music, so a long track never sits decoded in memory). Clips are shared and never change.
class AudioClip {
public:
    /// A clip of the given interleaved samples. `streamed` makes it play through the stream path all the same
    /// (tests use it to exercise streaming without a file).
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                  int channels, int frequency, bool streamed = false);
    /// Reads a .wav (16-bit PCM) or .ogg (Vorbis) file. A streamed Ogg file is only opened to learn its
    /// length; it is decoded as it plays. Null, with the reason in `error`, when the file can't be used.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path, std::string name, bool streamed,
                                           std::string& error);

    const std::string& name() const { return m_name; }
    int channels() const { return m_channels; }
    int frequency() const { return m_frequency; }
    /// Frames (one sample per channel).
    std::size_t samples() const { return m_frames; }
    /// Seconds.
    float length() const { return m_frequency > 0 ? static_cast<float>(m_frames) / m_frequency : 0.0f; }
    bool streamed() const { return m_streamed; }
    /// The samples of a clip held in memory (empty for a file streamed from disk).
    const std::vector<std::int16_t>& data() const { return m_data; }
    const std::filesystem::path& path() const { return m_path; }

    /// A new reader from the clip's start; null when its file can no longer be read.
    std::unique_ptr<AudioStream> OpenStream() const;

private:
    AudioClip() = default;

    std::string m_name;
    int m_channels = 1;
    int m_frequency = 44100;
    std::size_t m_frames = 0;
    bool m_streamed = false;
    std::vector<std::int16_t> m_data;
    std::filesystem::path m_path;
};

} // namespace zorbel
