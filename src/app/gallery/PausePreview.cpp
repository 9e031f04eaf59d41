/*
 * Brings a race to its pause page for a preview, with a key-value store in a temporary folder that
 * lasts as long as the ScratchStore object. The race is run for a given number of fixed frames and
 * must be in play at that point.
 */
#include "app/gallery/PausePreview.h"

#include <cstdio>
#include <string>
#include <system_error>
#include <unistd.h>

#include "core/Game.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "flow/FlowScenes.h"
#include "flow/LevelManager.h"
#include "platform/KeyValueStore.h"

namespace zorbel {

PausePreview::ScratchStore::ScratchStore()
    : m_folder(std::filesystem::temp_directory_path() /
               ("zorbel-pause-preview-" + std::to_string(::getpid()))) {
    // Process ids are reused, so a folder left by an earlier run is emptied first. The error code
    // keeps a missing folder from throwing.
    std::error_code ec;
    std::filesystem::remove_all(m_folder, ec);
    m_store = KeyValueStore::Open(m_folder / KeyValueStore::DEFAULT_FILE_NAME);
}

PausePreview::ScratchStore::~ScratchStore() {
    // The store is let go before its folder is deleted, so it isn't still in use when its file
    // disappears.
    m_store.reset();
    std::error_code ec;
    std::filesystem::remove_all(m_folder, ec);
}

bool PausePreview::RunToPause(Engine& engine, std::int64_t frames) {
    for (std::int64_t i = 0; i < frames; ++i)
        engine.Frame(TimeState::FIXED_DELTA_TIME);
    if (!Game::isPlaying()) {
        std::fprintf(stderr,
                     "zorbel: the race isn't running after %lld frames, so there is nothing to pause (give "
                     "--frames a count past the countdown and before the end)\n",
                     static_cast<long long>(frames));
        return false;
    }
    LevelManager::LoadPause();
    engine.Frame(TimeState::FIXED_DELTA_TIME); // the page comes in
    return SceneManager::IsLoaded(FlowScenes::PAUSE);
}

} // namespace zorbel
