#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zorbel {

class AudioClip;

/// The clips by name, each loaded once from the first sound folder that has it: `<folder>/<name>.wav`
/// (held in memory) or `<folder>/<name>.ogg` (streamed as it plays). A name that no folder has is logged
/// once and reads as null, so a missing sound stays silent rather than stopping anything.
class AudioClipCache {
public:
    /// Adds a folder to look in, after those already given.
    void AddFolder(std::filesystem::path folder);
    const std::vector<std::filesystem::path>& folders() const { return m_folders; }

    /// The clip of that name, loaded on first use; null (logged once) when there is none.
    std::shared_ptr<AudioClip> Get(std::string_view name);
    /// True when the clip is loaded or a folder has its file.
    bool Has(std::string_view name);
    /// Puts a clip in under its name (a clip made in code, a test's own); it replaces any of that name.
    void Add(std::shared_ptr<AudioClip> clip);
    std::size_t loaded() const { return m_clips.size(); }

private:
    std::filesystem::path Find(std::string_view name) const;

    std::vector<std::filesystem::path> m_folders;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> m_clips;
    std::unordered_set<std::string> m_missing;
};

} // namespace zorbel
