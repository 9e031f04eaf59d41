#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/GameAudio.h"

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

/// What the pages ask of the sound (core/GameAudio), played by the sound managers: the effects' mutes, the
/// music events by their names ("Level" is the race's own music), the race music paused, the rider held.
class GameAudioBridge final : public GameAudio {
public:
    /// Makes it the running engine's (AppAudio::Start does; the engine's context holds it, so it ends with
    /// the engine).
    void Install();

    void MuteSFX() override;
    void UnMuteSFX() override;
    void UpdateMute() override;
    void PlayMusicEvent(std::string_view event) override;
    void StopMusic() override;
    void PauseLevelMusic(bool paused) override;
    void PauseRiderSounds(bool paused) override;
};

} // namespace zorbel
