/*
 * Turns sound files or raw samples into clips and opens the readers that play them. Samples passed
 * in, .wav files and Ogg files loaded whole end up in m_data, while a streamed Ogg file leaves
 * m_data empty and keeps only its path. OpenStream picks its source by that difference and not by
 * m_streamed, so the two fields must stay consistent.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/audio/AudioStream.h"
#include "engine/audio/WavFile.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace zorbel {

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples,
                                                  int channels, int frequency, bool streamed) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->m_name = std::move(name);
    clip->m_channels = std::clamp(channels, 1, 2);
    clip->m_frequency = frequency > 0 ? frequency : 44100;
    // Counts whole frames only: 7 samples in stereo give 3 frames, and the resize below drops the
    // seventh. The channel count has to be clamped first, or a count of 0 would divide by zero
    // here.
    clip->m_frames = samples.size() / static_cast<std::size_t>(clip->m_channels);
    clip->m_data = std::move(samples);
    clip->m_data.resize(clip->m_frames * static_cast<std::size_t>(clip->m_channels));
    clip->m_streamed = streamed;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path, std::string name, bool streamed,
                                           std::string& error) {
    const std::string extension = path.extension().string();
    if (extension == ".wav") {
        WavFile::Contents contents;
        if (!WavFile::Read(path, contents, error)) return nullptr;
        if (contents.samples.empty()) {
            error = "has no samples";
            return nullptr;
        }
        return FromSamples(std::move(name), std::move(contents.samples), contents.channels,
                           contents.frequency, streamed);
    }
    if (extension != ".ogg") {
        error = "is neither .wav nor .ogg";
        return nullptr;
    }
    int code = 0;
    stb_vorbis* vorbis = stb_vorbis_open_filename(path.string().c_str(), &code, nullptr);
    if (!vorbis) {
        error = "is not a readable Ogg Vorbis file";
        return nullptr;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    const unsigned frames = stb_vorbis_stream_length_in_samples(vorbis);
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->m_name = std::move(name);
    clip->m_channels = std::clamp(info.channels, 1, 2);
    clip->m_frequency = static_cast<int>(info.sample_rate);
    clip->m_frames = frames;
    clip->m_streamed = streamed;
    clip->m_path = path;
    if (!streamed) {
        clip->m_data.resize(static_cast<std::size_t>(frames) * clip->m_channels);
        // Takes the buffer size in shorts over all channels but returns frames per channel. The
        // result replaces the length the file reported, and the buffer is cut to match when less
        // was decoded.
        const int got = stb_vorbis_get_samples_short_interleaved(
            vorbis, clip->m_channels, clip->m_data.data(), static_cast<int>(clip->m_data.size()));
        clip->m_frames = static_cast<std::size_t>(std::max(got, 0));
        clip->m_data.resize(clip->m_frames * clip->m_channels);
    }
    // Closed ahead of the empty check so that both returns below release the decoder.
    stb_vorbis_close(vorbis);
    if (clip->m_frames == 0) {
        error = "has no samples";
        return nullptr;
    }
    return clip;
}

std::unique_ptr<AudioStream> AudioClip::OpenStream() const {
    // A streamed .wav has samples but no path, so it is read from memory.
    if (!m_path.empty() && m_data.empty()) return AudioStream::OpenOgg(m_path.string().c_str());
    return AudioStream::FromMemory(m_data, m_channels, m_frequency);
}

} // namespace zorbel
