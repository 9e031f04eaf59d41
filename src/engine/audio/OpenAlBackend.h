#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace zorbel {

/// OpenAL Soft as the game's sound output; its headers stay in OpenAlBackend.cpp.
class OpenAlBackend {
public:
    OpenAlBackend() = delete;

    /// OpenAL Soft's settings file for the game (its buffering), read once, when the first device opens: call
    /// before that. A file the person running the game named already (ALSOFT_CONF) is left in place.
    static void UseSettingsFile(const std::filesystem::path& path);
    /// The default output device; null (with the reason in `error`) when there is none, as on a machine with
    /// no sound card.
    static std::unique_ptr<AudioBackend> OpenDevice(std::string& error);
    /// OpenAL Soft's loopback renderer: no device at all, stereo 16-bit at `rate` mixed as Advance runs and
    /// handed to the output sink. Null (with the reason) when the library lacks ALC_SOFT_loopback.
    static std::unique_ptr<AudioBackend> OpenLoopback(int rate, std::string& error);
};

} // namespace zorbel
