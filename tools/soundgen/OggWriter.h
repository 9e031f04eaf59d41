#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zorbel::soundgen {

/// Compresses stereo float samples into an Ogg Vorbis file (through a temporary file), the same bytes for
/// the same samples: the stream's serial number comes from the file's name.
class OggWriter {
public:
    /// `quality` is Vorbis's -0.1 .. 1 scale.
    static bool Write(const std::filesystem::path& path, const std::vector<float>& stereo, int rate,
                      float quality, std::string& error);
};

} // namespace zorbel::soundgen
