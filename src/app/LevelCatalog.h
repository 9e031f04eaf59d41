#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/level/LevelDefinition.h"
#include "core/Level.h"

namespace zorbel {

/// The game's levels: the ordered list in <content>/levels.json and one file per level in
/// <content>/levels/<levelName>.json, all read and checked at start.
class LevelCatalog {
public:
    static constexpr const char* LIST_FILE = "levels.json";
    static constexpr const char* LEVEL_FOLDER = "levels";

    /// Reads the list and every level it names. Each problem is kept in errors() (naming its file, field and
    /// reason) and the broken level is left out; unknown keys are logged as warnings.
    static LevelCatalog Load(const std::filesystem::path& contentDir);

    /// True when the list and every level in it read cleanly.
    bool ok() const { return m_errors.empty() && !m_levels.empty(); }
    const std::vector<std::string>& errors() const { return m_errors; }

    /// The descriptors, in level order.
    const std::vector<Level>& levels() const { return m_levels; }
    /// The level with that exact name, or nothing.
    std::optional<Level> Find(std::string_view levelName) const;
    /// The whole level file with that exact name, or null.
    std::shared_ptr<const LevelDefinition> FindDefinition(std::string_view levelName) const;

    /// Registers one scene per level, named by its levelName, that builds the level from its file; with
    /// `withRace`, the race as the progress record sets it up too.
    void RegisterScenes(bool withRace = false) const;

private:
    std::vector<Level> m_levels;
    std::vector<std::shared_ptr<const LevelDefinition>> m_definitions;
    std::vector<std::string> m_errors;
};

} // namespace zorbel
