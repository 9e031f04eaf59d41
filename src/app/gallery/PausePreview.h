#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace zorbel {

class Engine;
class KeyValueStore;

/// `zorbel --scene Pause`: the pause page over a race, for looking at the page. The --level's race (else the
/// first level's) is ridden by the autopilot through its pages for a number of frames, then paused as a
/// player's Escape pauses it. It runs on a store of its own: the player's record is never read or written.
class PausePreview {
public:
    /// The preview's store: fresh, in a temporary folder removed with it.
    class ScratchStore {
    public:
        ScratchStore();
        ~ScratchStore();
        ScratchStore(const ScratchStore&) = delete;
        ScratchStore& operator=(const ScratchStore&) = delete;
        /// Null when it could not be opened (logged); the preview then runs with no store at all.
        KeyValueStore* get() const { return m_store.get(); }

    private:
        std::filesystem::path m_folder;
        std::unique_ptr<KeyValueStore> m_store;
    };

    PausePreview() = delete;

    /// Frames of racing before the pause unless --frames says otherwise: past the pre-race page and the
    /// countdown, well into the race.
    static constexpr std::int64_t DEFAULT_FRAMES = 900;
    /// Frames drawn after the pause, so the page has come in.
    static constexpr std::int64_t SETTLE_FRAMES = 30;

    /// Runs `frames` frames and pauses the race; false (said on stderr) when the race wasn't running then.
    static bool RunToPause(Engine& engine, std::int64_t frames);
};

} // namespace zorbel
