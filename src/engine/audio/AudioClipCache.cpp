/*
 * Finds clips by name in the sound folders and keeps both the loaded ones and the names that
 * failed. Get tries those two records before it touches the disk, so a failed name costs one
 * search and one warning until AddFolder or Add clears it.
 */
#include "engine/audio/AudioClipCache.h"

#include <system_error>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"

namespace zorbel {

void AudioClipCache::AddFolder(std::filesystem::path folder) {
    m_folders.push_back(std::move(folder));
    // The new folder may hold names that failed before, so they get another try.
    m_missing.clear();
}

std::filesystem::path AudioClipCache::Find(std::string_view name) const {
    std::error_code ec;
    for (const auto& folder : m_folders)
        for (const char* extension : {".wav", ".ogg"}) {
            // Appending keeps dots in the name: "hit.01" becomes "hit.01.wav", where replacing the
            // extension would lose the "01".
            std::filesystem::path path = folder / std::string(name);
            path += extension;
            if (std::filesystem::is_regular_file(path, ec)) return path;
        }
    return {};
}

std::shared_ptr<AudioClip> AudioClipCache::Get(std::string_view name) {
    if (name.empty()) return nullptr;
    const std::string key(name);
    if (auto it = m_clips.find(key); it != m_clips.end()) return it->second;
    if (m_missing.count(key)) return nullptr;
    const std::filesystem::path path = Find(name);
    std::string error = "no sound folder has it";
    std::shared_ptr<AudioClip> clip;
    if (!path.empty()) clip = AudioClip::Load(path, key, path.extension() == ".ogg", error);
    if (!clip) {
        m_missing.insert(key);
        Log::Warning(Log::Cat("Sound '", key, "' ", path.empty() ? std::string() : path.string() + " ", error,
                              ": it stays silent"));
        return nullptr;
    }
    m_clips[key] = clip;
    return clip;
}

// Looks without loading, so an unloaded name searches the folders on each call.
bool AudioClipCache::Has(std::string_view name) {
    return m_clips.count(std::string(name)) || !Find(name).empty();
}

void AudioClipCache::Add(std::shared_ptr<AudioClip> clip) {
    if (!clip) return;
    m_missing.erase(clip->name());
    m_clips[clip->name()] = std::move(clip);
}

} // namespace zorbel
