#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Composition.h"

namespace zorbel::soundgen {

/// Plays a composition's notes through the sound font and writes the result as Ogg Vorbis: a loop with its
/// end running seamlessly into its start, anything else with its last chord left to ring out. Every piece is
/// brought to the same loudness.
class MusicRenderer {
public:
    static constexpr int RATE = 44100;
    /// Loudness every piece is brought to (RMS, dB below full scale), its peak never above -1 dB.
    static constexpr double LOUDNESS = -18.0;

    static bool Render(const Composition& piece, const std::filesystem::path& soundFont,
                       const std::filesystem::path& out, std::string& error);
    /// The piece's stereo samples before compression.
    static bool Samples(const Composition& piece, const std::filesystem::path& soundFont,
                        std::vector<float>& stereo, std::string& error);
};

} // namespace zorbel::soundgen
