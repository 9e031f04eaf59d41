#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Level.h"

namespace zorbel {

/// The ordered list of levels, read from content/levels.json.
class LevelCatalog {
public:
    /// Reads the list; a missing or damaged file, or a bad entry, is logged and left out, and an empty result
    /// falls back to one built-in level so the game still starts.
    static LevelCatalog Load(const std::filesystem::path& file);

    const std::vector<Level>& levels() const { return m_levels; }
    /// The level with that exact name, or nothing.
    std::optional<Level> Find(std::string_view levelName) const;

private:
    std::vector<Level> m_levels;
};

} // namespace zorbel
