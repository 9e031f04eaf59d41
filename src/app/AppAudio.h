#pragma once

#include <filesystem>
#include <optional>

namespace zorbel {

struct CommandLine;

/// The program's sound: the output (the sound card when playing in a window, OpenAL Soft's loopback
/// renderer when recording, the silent backend headless otherwise), the sound content and the persistent
/// sound managers, and the recording asked for with --record-audio. No sound device never stops the game:
/// it says so once and plays on silently.
class AppAudio {
public:
    /// Sets the engine's sound up; call with the engine running and the progress record loaded.
    static void Start(const CommandLine& options, bool headless, const std::filesystem::path& contentDir);
    /// Completes the recording, if there is one; false (with the reason printed) when it could not be
    /// written.
    static bool Finish(const CommandLine& options);
    /// Where the generated sounds and music are.
    static std::filesystem::path SoundDir();
};

} // namespace zorbel
